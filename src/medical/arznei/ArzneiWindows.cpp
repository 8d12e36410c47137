/*
 * Builds the medication editor and the medication overview, and registers both under "Arznei". The
 * editor adds details buttons to the supplier and manufacturer boxes and new-entry buttons for the
 * supplier, the manufacturer and three lookup tables, then finishes creation. The overview reacts
 * to clicks on the picture column by showing the stored file, and to clicks on three text columns
 * by opening the memo viewer. Both use the shared arzneiContext(), whose id is set to the clicked
 * or edited record before a viewer opens.
 */
#include "ArzneiWindows.h"

#include "core/types/HerstellerType.h"
#include "core/types/LieferantType.h"
#include "evaluation/kurzinfo/DetailsButton.h"
#include "families/binder/FieldKinds.h"
#include "families/ListButtons.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/StoredFileViewers.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "records/hersteller/HerstellerWindows.h"
#include "records/lieferant/LieferantWindows.h"
#include "records/lookups/LookupTables.h"
#include "records/lookups/LookupWindows.h"
#include "widgets/Modal.h"

#include <QToolButton>

namespace {

// Grid columns whose cells show a text of the medication (the key names the column) and
// the one whose cell shows its stored file.
constexpr int verwendungColumn = 4;
constexpr int warnungenColumn = 7;
constexpr int nebenwirkungenColumn = 8;
// The picture column is checked before the text columns in cellClicked, so a click on it never
// reaches the text lookup.
constexpr int bildColumn = 21;

} // namespace

TArzneiNeuForm::TArzneiNeuForm(QWidget* parent)
    : EditorWindow(arzneiType(), parent)
{
    setObjectName(QStringLiteral("ArzneiNeuForm"));
    // These failure texts go only to the supplier and manufacturer buttons; the three lookup
    // buttons are added without one.
    const QString lieferantFailure = QStringLiteral("Die Lieferantauswahlbox konnte nicht gefüllt werden!");
    const QString herstellerFailure = QStringLiteral("Die Herstellerauswahlbox konnte nicht gefüllt werden!");
    addDetailsButton(*this, QStringLiteral("ComboBox3"), "SpeedButton3", KurzinfoKind::Lieferant);
    addDetailsButton(*this, QStringLiteral("ComboBox4"), "SpeedButton5", KurzinfoKind::Hersteller);
    // The buttons are kept in a vector so their visibility can be set once creation is finished.
    const std::vector<QToolButton*> newButtons {
        listbuttons::addNew(*this, QStringLiteral("ComboBox3"), "SpeedButton4", QStringLiteral("Neuen Lieferanten erfassen"),
                            listbuttons::newRecord<TLieferantNeuForm>(this, lieferantContext()), lieferantFailure),
        listbuttons::addNew(*this, QStringLiteral("ComboBox4"), "SpeedButton6", QStringLiteral("Neuen Hersteller erfassen"),
                            listbuttons::newRecord<THerstellerNeuForm>(this, herstellerContext()), herstellerFailure),
        listbuttons::addNew(*this, QStringLiteral("ComboBox1"), "SpeedButton7", QStringLiteral("Neuen Wirkstoff erfassen"),
                            listbuttons::newLookupValue<TWirkstoffForm>(this, lookups::wirkstoff())),
        listbuttons::addNew(*this, QStringLiteral("ComboBox5"), "SpeedButton8",
                            QStringLiteral("Neuen Körperbereich erfassen"),
                            listbuttons::newLookupValue<TKBereichForm>(this, lookups::kbereich())),
        listbuttons::addNew(*this, QStringLiteral("ComboBox2"), "SpeedButton9",
                            QStringLiteral("Neuen Verpackungsart erfassen"),
                            listbuttons::newLookupValue<TVerpackungForm>(this, lookups::verpackung())),
    };
    // The cast relies on Memo5 being bound as a file field; the lambda reads context().id when
    // clicked, so it shows the file of whatever record is loaded then.
    static_cast<FileBinding*>(binding(QStringLiteral("Memo5")))->showStoredWith([this](int kind) {
        storedfile::show(this, viewersource::ArzneiEditor, context().id, kind);
    });
    finishCreation();
    // The new-entry buttons are hidden only when modus() is 2; in every other mode they stay
    // visible.
    for (QToolButton* button : newButtons)
        button->setVisible(modus() != 2);
}

void TArzneiNeuForm::fieldLeft(const QString& name)
{
    // The base handling runs first, so the value is already taken from the field before it is
    // reformatted.
    EditorWindow::fieldLeft(name);
    // The price is shown as an amount once the medication has a name.
    if (name == QLatin1String("Edit6") && !text(QStringLiteral("Edit1")).isEmpty())
        static_cast<HundredthsBinding*>(binding(name))->showAsStored();
}

void TArzneiForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    // Rows below 1 are skipped, so no key is read for them.
    if (row < 1)
        return;
    RecordContext& context = arzneiContext();
    const QString table = QStringLiteral("ARZNEI");
    const QString key = QStringLiteral("ANIDNR");
    if (column == bildColumn) {
        // The id is written into the shared context before the lookup, so the viewer and any later
        // window see the clicked record.
        context.id = keyAt(row);
        const int kind = recordtexts::storedFileKind(this, table, key, QStringLiteral("BILD"),
                                                     QStringLiteral("BILDTYP"), context.id);
        // A negative kind means there is no stored file to show, so nothing opens.
        if (kind >= 0)
            storedfile::show(this, viewersource::Arznei, context.id, kind);
        return;
    }
    if (column != verwendungColumn && column != warnungenColumn && column != nebenwirkungenColumn)
        return;
    context.id = keyAt(row);
    // The same three columns are checked whichever of the three text columns was clicked; the
    // viewer opens only if at least one holds text.
    if (!recordtexts::anyText(this, table, key,
                              { QStringLiteral("VERWENDUNG"), QStringLiteral("NEBENWIRKE"), QStringLiteral("NEBENWIRKH") },
                              context.id))
        return;
    TMemoForm memo(this);
    // The text key is "Arznei" followed by the grid column, e.g. a click in column 7 asks for
    // "Arznei7".
    memo.LoadMemoText(viewersource::Arznei, QString::number(context.id), QStringLiteral("Arznei%1").arg(column));
    modal::exec(memo);
}

void registerArzneiWindows(CommandTable& table)
{
    registerPlainRecord<TArzneiForm, TArzneiNeuForm>(table, QStringLiteral("Arznei"), arzneiContext());
}
