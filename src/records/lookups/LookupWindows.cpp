/*
 * Builds the lookup window classes and registers them as commands. Each window only hands its
 * table to the generic LookupWindow. The diagnosis window adds a modal memo view of the
 * explanation. registerLookupWindows adds two commands per table through registerLookup. Each
 * command sets the table's mode from the chosen command kind and then opens the matching window
 * modally.
 */
#include "LookupWindows.h"

#include "LookupTables.h"
#include "families/CommandTable.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Modal.h"

namespace {

// Adds one command for Bearbeiten and one for Uebersicht under the same item name, both running
// the same lambda. The lambda captures the LookupTable by reference, so the table object must
// outlive the CommandTable entries.
template <typename Window>
void registerLookup(CommandTable& table, const QString& item, const LookupTable& lookup)
{
    for (const CommandKind kind : { CommandKind::Bearbeiten, CommandKind::Uebersicht }) {
        table.add(kind, item, [&lookup](QWidget* parent, const SignedInUser&, CommandKind chosen) {
            *lookup.modus = modeFor(chosen);
            // The window lives on the stack for exactly one modal run and is destroyed when the
            // command returns.
            Window window(parent);
            modal::exec(window);
        });
    }
}

} // namespace

// Each constructor below differs only in the accessor whose table it passes to LookupWindow.
TAbteilungForm::TAbteilungForm(QWidget* parent)
    : LookupWindow(lookups::abteilung(), parent)
{
}

TAnredeForm::TAnredeForm(QWidget* parent)
    : LookupWindow(lookups::anrede(), parent)
{
}

TAnwendungForm::TAnwendungForm(QWidget* parent)
    : LookupWindow(lookups::anwendung(), parent)
{
}

TBriefAnredeForm::TBriefAnredeForm(QWidget* parent)
    : LookupWindow(lookups::briefanrede(), parent)
{
}

TEinheitenForm::TEinheitenForm(QWidget* parent)
    : LookupWindow(lookups::einheiten(), parent)
{
}

TFACHARZTFRM::TFACHARZTFRM(QWidget* parent)
    : LookupWindow(lookups::facharzt(), parent)
{
}

TFachgebietForm::TFachgebietForm(QWidget* parent)
    : LookupWindow(lookups::fachgebiet(), parent)
{
}

TFunktionForm::TFunktionForm(QWidget* parent)
    : LookupWindow(lookups::funktion(), parent)
{
}

TInformationsherkunftForm::TInformationsherkunftForm(QWidget* parent)
    : LookupWindow(lookups::informationsherkunft(), parent)
{
}

TKBereichForm::TKBereichForm(QWidget* parent)
    : LookupWindow(lookups::kbereich(), parent)
{
}

TLandForm::TLandForm(QWidget* parent)
    : LookupWindow(lookups::land(), parent)
{
}

TMWStSaetzeForm::TMWStSaetzeForm(QWidget* parent)
    : LookupWindow(lookups::mwstSaetze(), parent)
{
}

TNamenszusatzForm::TNamenszusatzForm(QWidget* parent)
    : LookupWindow(lookups::namenszusatz(), parent)
{
}

TPostleitdatenForm::TPostleitdatenForm(QWidget* parent)
    : LookupWindow(lookups::postleitdaten(), parent)
{
}

TTitelForm::TTitelForm(QWidget* parent)
    : LookupWindow(lookups::titel(), parent)
{
}

TVerpackungForm::TVerpackungForm(QWidget* parent)
    : LookupWindow(lookups::verpackung(), parent)
{
}

TWirkstoffForm::TWirkstoffForm(QWidget* parent)
    : LookupWindow(lookups::wirkstoff(), parent)
{
}

TDiagnoseForm::TDiagnoseForm(QWidget* parent)
    : LookupWindow(lookups::diagnose(), parent)
{
}

void TDiagnoseForm::cellClicked(int row, int column)
{
    // The base class handles the click first, so the current row is already updated when
    // currentValue is read below.
    LookupWindow::cellClicked(row, column);
    // Only a click in column index 4 whose ERKLAERUNG value is non-empty opens the memo. A click
    // in column 2, or on a row with no explanation, gets only the base handling.
    if (column != 4 || currentValue(QStringLiteral("ERKLAERUNG")).isEmpty())
        return;
    TMemoForm memo(this);
    // The memo text is looked up by the DIDNR of the current row, with the Diagnose viewer source.
    memo.LoadMemoText(viewersource::Diagnose, currentValue(QStringLiteral("DIDNR")), QStringLiteral("Diagnose4"));
    modal::exec(memo);
}

// Menu item names do not always match the accessor names: kbereich is listed as "Körperbereich",
// mwstSaetze as "Mehrwertsteuer" and verpackung as "Verpackungsart".
void registerLookupWindows(CommandTable& table)
{
    registerLookup<TAbteilungForm>(table, QStringLiteral("Abteilung"), lookups::abteilung());
    registerLookup<TAnredeForm>(table, QStringLiteral("Anrede"), lookups::anrede());
    registerLookup<TAnwendungForm>(table, QStringLiteral("Anwendung"), lookups::anwendung());
    registerLookup<TBriefAnredeForm>(table, QStringLiteral("Briefanrede"), lookups::briefanrede());
    registerLookup<TDiagnoseForm>(table, QStringLiteral("Diagnose"), lookups::diagnose());
    registerLookup<TEinheitenForm>(table, QStringLiteral("Einheiten"), lookups::einheiten());
    registerLookup<TFACHARZTFRM>(table, QStringLiteral("Facharzt"), lookups::facharzt());
    registerLookup<TFachgebietForm>(table, QStringLiteral("Fachgebiet"), lookups::fachgebiet());
    registerLookup<TFunktionForm>(table, QStringLiteral("Funktion"), lookups::funktion());
    registerLookup<TInformationsherkunftForm>(table, QStringLiteral("Informationsherkunft"), lookups::informationsherkunft());
    registerLookup<TKBereichForm>(table, QStringLiteral("Körperbereich"), lookups::kbereich());
    registerLookup<TLandForm>(table, QStringLiteral("Land"), lookups::land());
    registerLookup<TMWStSaetzeForm>(table, QStringLiteral("Mehrwertsteuer"), lookups::mwstSaetze());
    registerLookup<TNamenszusatzForm>(table, QStringLiteral("Namenszusatz"), lookups::namenszusatz());
    registerLookup<TPostleitdatenForm>(table, QStringLiteral("Postleitdaten"), lookups::postleitdaten());
    registerLookup<TTitelForm>(table, QStringLiteral("Titel"), lookups::titel());
    registerLookup<TVerpackungForm>(table, QStringLiteral("Verpackungsart"), lookups::verpackung());
    registerLookup<TWirkstoffForm>(table, QStringLiteral("Wirkstoff"), lookups::wirkstoff());
}
