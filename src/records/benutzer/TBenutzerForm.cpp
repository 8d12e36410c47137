/*
 * Lists the users who may sign in, filtered by patient, and lets the signed-in user delete one or
 * open it in TBenutzerNeuForm by double-click. Its inputs come from benutzerContext, read in the
 * constructor and again by the handlers. loadUsers replaces the grid's query on the second data
 * module's transaction whenever the patient changes, a deletion succeeds or the editor closes. A
 * deletion only sets GELOESCHT to 'J' through the first data module's transaction, so the row
 * stays in the table.
 */
#include "TBenutzerForm.h"

#include "BenutzerContext.h"
#include "TBenutzerNeuForm.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"
#include "families/FieldControls.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

std::vector<GridColumn> userColumns()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // PIDNR comes first with no caption and width 0, so it is loaded but not seen; the handlers
    // read grid columns 1 and 2 as PIDNR and LOGNAME and rely on this order.
    return { { "PIDNR", {}, 0, left },         { "LOGNAME", "Einlogname", 160, left },
             { "PW", "Passwort", 100, left },  { "RMESSWERTE", "Messwerte", 75, left },
             { "RPATIENT", "Patient", 75, left }, { "RKOSTEN", "Kosten", 75, left },
             { "REREIGNIS", "Ereignis", 75, left }, { "RPLANUNG", "Planung", 75, left },
             { "RBENUTZER", "Benutzer", 75, left } };
}

} // namespace

TBenutzerForm::TBenutzerForm(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("BenutzerForm"));
    setWindowTitle(QStringLiteral("Benutzer-Datenbank"));
    buildWindow();
    const BenutzerContext& context = benutzerContext();
    const bool review = context.BenutzerModus == 2;
    look::paintBackground(m_panel, review ? look::reviewMode() : look::editMode());
    // In review mode, BenutzerModus 2, neither Ändern nor Löschen is offered.
    m_change->setVisible(!review);
    m_delete->setVisible(!review);

    // With the server away the window still opens, says so, and reads the users once it is back.
    try {
        DataModules::current().module2().IBTransaction1.ensureActive();
    } catch (const db::Error& error) {
        // The error is only reported; the constructor goes on, and loadUsers below reports its own
        // failure.
        dialogs::message(this, databaseFailureMessage(error));
    }
    if (!fieldcontrols::fillPatients(m_patients, QStringLiteral("select distinct NAME, VORNAME, PIDNR from PATIENT "
                                                                "where GELOESCHT='N' order by NAME")))
        m_patients->clear();
    const int own = fieldcontrols::lastEntryWithKey(*m_patients, context.BenutzerListePIDNR);
    // lastEntryWithKey gives a negative index when the patient is not listed; qMax then picks the
    // first entry, so -1 with five patients gives 0, and an empty list gets -1.
    m_patients->setCurrentIndex(m_patients->count() > 0 ? qMax(own, 0) : -1);
    m_patients->setEnabled(context.BenutzerListeAlle);
    // Connected only after the start index is set, so that choice does not trigger a second load.
    connect(m_patients, &QComboBox::currentIndexChanged, this, &TBenutzerForm::ComboBox1Change);

    // An empty key lists every user; otherwise only those of the signed-in user's patient are
    // listed.
    loadUsers(context.BenutzerListeAlle ? QString() : context.BenutzerListePIDNR);
    openMaximised(this);
}

void TBenutzerForm::buildWindow()
{
    const ListFrame frame(this, userColumns());
    m_panel = frame.panel;
    m_grid = frame.grid;
    QHBoxLayout* bar = frame.bar;
    QToolButton* close = frame.close;
    DbNavigator* navigator = frame.navigator;
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Patient:"), m_panel));
    m_patients = new QComboBox(m_panel);
    m_patients->setObjectName(QStringLiteral("ComboBox1"));
    m_patients->setMinimumWidth(220);
    bar->addWidget(m_patients);
    m_change = new QPushButton(QStringLiteral("Ändern"), m_panel);
    m_change->setObjectName(QStringLiteral("BitBtn4"));
    m_change->setToolTip(QStringLiteral("Ändert einen ausgewählten Benutzer"));
    m_delete = new QPushButton(QStringLiteral("Löschen"), m_panel);
    m_delete->setObjectName(QStringLiteral("BitBtn3"));
    m_delete->setToolTip(QStringLiteral("Löscht einen ausgewählten Benutzer"));
    for (QPushButton* button : { m_change, m_delete }) {
        button->setAutoDefault(false);
        button->setMinimumHeight(44);
        bar->addWidget(button);
    }
    bar->addStretch();

    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_change, &QPushButton::clicked, this, &TBenutzerForm::BitBtn4Click);
    connect(m_delete, &QPushButton::clicked, this, &TBenutzerForm::BitBtn3Click);
    connect(m_grid, &DataGrid::focusEntered, m_grid, &DataGrid::colourAllRows);
    connect(m_grid, &DataGrid::cellClicked, m_grid, [this](int row, int) { m_grid->colourClickedRow(row); });
    connect(m_grid, &DataGrid::cellDoubleClicked, this, &TBenutzerForm::DBAdvStringGrid1DblClickCell);
    connect(navigator, &DbNavigator::clicked, m_grid, [this] { m_grid->colourClickedRow(m_grid->currentRow()); });
}

QString TBenutzerForm::chosenPatient() const
{
    return fieldcontrols::chosenKey(*m_patients);
}

void TBenutzerForm::loadUsers(const QString& pidnr)
{
    // The stored passwords never leave the database: the list shows a fixed mask.
    QString sql = QStringLiteral("select PIDNR, LOGNAME, '%1' PW, RMESSWERTE, RPATIENT, RKOSTEN, REREIGNIS, "
                                 "RPLANUNG, RBENUTZER from BENUTZER where GELOESCHT='N'")
                      .arg(passwordMask);
    // The filter is added only for a non-empty key, and the bind below makes the same test, so
    // parameter 0 exists exactly when it is bound.
    if (!pidnr.isEmpty())
        sql += QStringLiteral(" and PIDNR = :PIDNR");
    sql += QStringLiteral(" order by LOGNAME");
    try {
        auto users = std::make_unique<db::Query>(DataModules::current().module2().IBTransaction1, sql);
        if (!pidnr.isEmpty())
            users->bind(0, pidnr.toLongLong());
        users->execute();
        // The grid takes over the query; the next load gives it a new one.
        m_grid->setQuery(std::move(users));
        // Drops the last clicked row, so BitBtn3Click cannot delete a row picked in the previous
        // list.
        m_grid->forgetClickedRow();
    } catch (const db::Error& error) {
        m_grid->clear();
        dialogs::message(this, databaseFailureMessage(error));
    }
    m_grid->colourEvenRows();
}

void TBenutzerForm::ComboBox1Change()
{
    // Only a user with the user right can choose another patient; the list is disabled otherwise.
    if (!benutzerContext().BenutzerListeAlle)
        return;
    loadUsers(chosenPatient());
}

void TBenutzerForm::BitBtn4Click()
{
    // Changes go only through a double-click on the row; this button just says so.
    dialogs::message(this, QStringLiteral("Klicken Sie bitte doppelt auf denjenigen Datensatz in der Tabelle, den Sie "
                                          "ändern möchten."));
}

void TBenutzerForm::BitBtn3Click()
{
    // Only a row the user chose in the list as it stands, never the one a reload left current.
    const int row = m_grid->chosenRow();
    // Row indexes below 1 are ignored, as in the double-click handler.
    if (row < 1)
        return;
    const BenutzerContext& context = benutzerContext();
    // The right checked is the signed-in user's, whatever the list shows.
    if (!context.angemeldet.RechtBenutzer) {
        dialogs::message(this, QStringLiteral("Sie haben keine Rechte, Benutzer zu löschen - Abbruch!"));
        return;
    }
    if (!dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?")))
        return;
    db::Transaction& transaction = DataModules::current().module1().IBTransaction1;
    try {
        db::WriteUnit unit(transaction);
        // PIDNR and LOGNAME together name one row; the mark hides it from loadUsers, which lists
        // only GELOESCHT='N'.
        db::Query remove(transaction, QStringLiteral("update BENUTZER set GELOESCHT = :geloescht "
                                                     "where (PIDNR = :pidnr and LOGNAME = :logname)"));
        remove.bind(0, QStringLiteral("J"));
        remove.bind(1, m_grid->cellText(row, 1).toLongLong());
        remove.bind(2, m_grid->cellText(row, 2));
        remove.execute();
        // Only this commit makes the mark count; on a db::Error the message is shown and the list
        // is not reloaded.
        unit.commit();
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return;
    }
    loadUsers(context.BenutzerListeAlle ? QString() : context.BenutzerListePIDNR);
    m_grid->setCurrentCell(0, 0);
}

void TBenutzerForm::DBAdvStringGrid1DblClickCell(int row, int column)
{
    BenutzerContext& context = benutzerContext();
    // A live BenutzerNeuFenster means an editor is already open; the QPointer turns null when that
    // dialog is destroyed.
    if (row < 1 || column < 1 || context.BenutzerNeuFenster)
        return;
    context.BenutzerPatientVorwahl = chosenPatient();
    // BenutzerModus is left as the command set it; the editor keys its row by the PIDNR and
    // LOGNAME of the clicked row.
    context.BenutzerPatientWahl = false;
    context.BenutzerID = m_grid->cellText(row, 1);
    context.BenutzerLogname = m_grid->cellText(row, 2);
    {
        TBenutzerNeuForm editor(this);
        context.BenutzerNeuFenster = &editor;
        modal::exec(editor);
    }
    context.BenutzerNeuFenster = nullptr;
    loadUsers(context.BenutzerListeAlle ? QString() : context.BenutzerListePIDNR);
}
