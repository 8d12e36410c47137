/*
 * Provides the event list window and the two ways the event editor opens it for one patient.
 * openFor saves the shared event context and inputs, sets them to mode 2, the given patient and a
 * purpose, runs the list modally and restores the saved values on return. The purpose decides what
 * the list shows first and what a double-click does: edit through the base window, pick an event
 * as the follow-up and close, or do nothing while showing one marked event. Registration resets
 * the inputs for the signed-in user and passes on his right to capture patients.
 */
#include "EreignisListe.h"

#include "TEreignisNeuForm.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Modal.h"

namespace {

// Keeps the event windows' inputs while the editor shows the list for its own purpose.
class KeptInputs {
public:
    // Copies are taken here and written back in the destructor, so the opener's values return even
    // when the list is left by an exception.
    KeptInputs()
        : m_context(ereignisContext())
        , m_inputs(ereignisInputs())
    {
    }
    ~KeptInputs()
    {
        ereignisContext() = m_context;
        ereignisInputs() = m_inputs;
    }
    KeptInputs(const KeptInputs&) = delete;
    KeptInputs& operator=(const KeptInputs&) = delete;

private:
    const RecordContext m_context;
    const EreignisInputs m_inputs;
};

// Shows the list for the patient alone, whatever the user's right; returns the picked event.
QString openFor(QWidget* parent, const QString& pidnr, EreignisListeZweck zweck, const QString& nummern)
{
    const KeptInputs kept;
    RecordContext& context = ereignisContext();
    context.modus = 2;
    context.listePIDNR = pidnr;
    // listeAlle is set false so the list holds only this patient's events, whatever the user's
    // right.
    context.listeAlle = false;
    EreignisInputs& inputs = ereignisInputs();
    inputs.zweck = zweck;
    inputs.nummern = nummern;
    // Cleared first, so an empty result means the user picked nothing in this run.
    inputs.folgeEreignisWahl.clear();
    TEreignisForm list(parent);
    modal::exec(list);
    // The return value is copied before the destructor of kept restores the inputs, so the pick
    // survives the restore.
    return inputs.folgeEreignisWahl;
}

} // namespace

TEreignisForm::TEreignisForm(QWidget* parent)
    : OverviewWindow(ereignisType(), parent)
{
    setObjectName(QStringLiteral("EreignisForm"));
    finishCreation();
}

void TEreignisForm::showFirstList()
{
    if (ereignisInputs().zweck != EreignisListeZweck::Markiert) {
        OverviewWindow::showFirstList();
        return;
    }
    // keepShownRows is called before the number check, so it also applies when the grid is only
    // cleared.
    keepShownRows();
    bool isNumber = false;
    // Surrounding blanks are dropped, e.g. " 42 " loads event 42; a text such as "42,43" is no
    // number and leaves the grid empty.
    const qint64 number = ereignisInputs().nummern.trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        grid()->clear();
        return;
    }
    SearchCondition marked;
    marked.add(QStringLiteral("E.ERIDNR = ?"), { number });
    loadWhere(marked);
}

void TEreignisForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    // The column is looked up by field name on each click, so the check follows the grid's current
    // column order.
    if (row < 1 || column != gridColumnOf(QStringLiteral("BEMERKUNGEN")))
        return;
    const qint32 id = keyAt(row);
    if (!recordtexts::anyText(this, type().table, type().key, { QStringLiteral("BEMERKUNGEN") }, id))
        return;
    TMemoForm memo(this);
    memo.LoadMemoText(viewersource::Ereignis, QString::number(id), QStringLiteral("Ereignis16"));
    modal::exec(memo);
}

void TEreignisForm::openEditorAt(int row, int column)
{
    switch (ereignisInputs().zweck) {
    case EreignisListeZweck::Bearbeiten:
        OverviewWindow::openEditorAt(row, column);
        return;
    case EreignisListeZweck::FolgeWahl:
        // Rows below 1 hold no event, so no number is stored for them.
        if (row < 1)
            return;
        // The key is stored as text for openFor to return; accept closes the list modally run by
        // openFor.
        ereignisInputs().folgeEreignisWahl = QString::number(keyAt(row));
        accept();
        return;
    case EreignisListeZweck::Markiert:
        // With the marked event shown, a double-click does nothing.
        return;
    }
}

QDialog* TEreignisForm::createEditor()
{
    return new TEreignisNeuForm(this);
}

std::unique_ptr<PrintList> TEreignisForm::printList() const
{
    return std::make_unique<TPRN_EreigUebsFrm>();
}

bool TEreignisForm::deleteConfirmed()
{
    return dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?"));
}

namespace ereignisliste {

QString pick(QWidget* parent, const QString& pidnr)
{
    return openFor(parent, pidnr, EreignisListeZweck::FolgeWahl, {});
}

void showMarked(QWidget* parent, const QString& pidnr, const QString& nummern)
{
    openFor(parent, pidnr, EreignisListeZweck::Markiert, nummern);
}

} // namespace ereignisliste

void registerEreignisWindows(CommandTable& table)
{
    // Besides the user's patient and right over the others' events, the windows learn
    // whether he may capture patients on the way.
    registerPatientBoundRecord<TEreignisForm, TEreignisNeuForm>(
        table, QStringLiteral("Ereignis"), ereignisContext(), &SignedInUser::RechtEreignis,
        [](const SignedInUser& user) {
            // The inputs are reset before the right is set, so no purpose or pick of an earlier
            // run carries over.
            ereignisInputs() = {};
            ereignisInputs().mayCreatePatients = user.RechtPatient;
        });
}
