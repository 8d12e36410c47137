/*
 * Implements the list window shared by record types. The constructor only builds widgets. Reading
 * data waits for the first show, in finishCreation, where the virtual calls reach a subclass's
 * overrides and a server failure only produces a message. Sort, reload, search and a patient
 * choice each build a ListStatement from the record type, an order and scope(). Each statement is
 * run through load(), which keeps it in m_statement so printing and export use the same rows. The
 * RecordContext carries state shared with other windows: the mode, the chosen record id, the
 * search condition and sort, and the open editor.
 */
#include "OverviewWindow.h"

#include "FieldControls.h"
#include "ListExportButton.h"
#include "ListFrame.h"
#include "core/SearchConditions.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/ColumnSums.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QPushButton* pushButton(const char* name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    // Not auto-default, so pressing Enter in the dialog does not trigger Change or Delete.
    button->setAutoDefault(false);
    button->setMinimumHeight(44);
    return button;
}

} // namespace

OverviewWindow::OverviewWindow(const RecordType& type, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_type(type)
    , m_context(*type.context)
    , m_mode(listModeOf(type.context->modus))
{
    setWindowTitle(type.overviewCaption);
    buildWindow();
    openMaximised(this);
}

void OverviewWindow::buildWindow()
{
    // The frame is a local struct. Its widgets are parented to this window, so keeping their
    // pointers is enough.
    const ListFrame frame(this, m_type.grid, m_type.pictureHint);
    m_panel = frame.panel;
    m_grid = frame.grid;
    m_grid->setObjectName(m_type.gridName);
    m_navigator = frame.navigator;
    QHBoxLayout* bar = frame.bar;
    m_bar = bar;
    QToolButton* close = frame.close;
    m_change = pushButton("BitBtn4", QStringLiteral("Ändern"), QStringLiteral("Ändert einen ausgewählten Datensatz"),
                          m_panel);
    m_delete = pushButton("BitBtn3", QStringLiteral("Löschen"), QStringLiteral("Löscht einen ausgewählten Datensatz"),
                          m_panel);
    m_change->setObjectName(m_type.changeButton);
    m_delete->setObjectName(m_type.deleteButton);
    bar->addWidget(m_change);
    bar->addWidget(m_delete);
    bar->addSpacing(4);
    m_sortLabel = new QLabel(QStringLiteral("Sortieren nach:"), m_panel);
    m_sortLabel->setObjectName(QStringLiteral("Label1"));
    bar->addWidget(m_sortLabel);
    m_sort = new QComboBox(m_panel);
    m_sort->setObjectName(QStringLiteral("ComboBox1"));
    m_sort->setMinimumWidth(140);
    for (const SortChoice& sort : m_type.sorts)
        m_sort->addItem(sort.label);
    bar->addWidget(m_sort);
    bar->addSpacing(4);
    // m_patients stays nullptr without this row; scope() and finishCreation test for that.
    if (m_type.patientBinding.isBound() && m_type.patientBinding.offersPatients) {
        // A row of its own: beside the buttons the bar would be wider than the screen.
        auto* patientRow = new QHBoxLayout;
        frame.rows->addLayout(patientRow);
        auto* label = new QLabel(QStringLiteral("Patient:"), m_panel);
        label->setObjectName(QStringLiteral("Label2"));
        patientRow->addWidget(label);
        m_patients = new QComboBox(m_panel);
        m_patients->setObjectName(QStringLiteral("ComboBox2"));
        m_patients->setMinimumWidth(200);
        patientRow->addWidget(m_patients);
        patientRow->addStretch();
    }
    m_search = pushButton("BitBtn2", QStringLiteral("&Suchen nach:"), QString(), m_panel);
    m_search->setObjectName(m_type.searchButton);
    m_reload = pushButton("BitBtn1", QString(), QStringLiteral("Alle Daten neu zeichnen"), m_panel);
    bar->addWidget(m_search);
    bar->addWidget(m_reload);
    m_print = makeToolButton("SpeedButton2", QStringLiteral("Druckvorschau"), QStyle::SP_FileDialogDetailedView, m_panel);
    bar->addWidget(m_print);
    // The lambda runs at each press, so the export takes the statement shown at that moment. The
    // unique print list becomes a shared_ptr so the copyable std::function for PDF can hold it.
    bar->addWidget(makeExportButton(m_panel, this, [this] {
        ListExport list { &transactionOf(DataModules::current(), m_type.transaction), m_statement, m_type.grid,
                          windowTitle().trimmed() };
        if (std::shared_ptr<PrintList> print = printList())
            list.pdf = [print, statement = m_statement](const QString& path) { return print->saveAsPdf(statement, path); };
        return list;
    }));
    bar->addStretch();

    connect(close, &QToolButton::clicked, this, &QDialog::close);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &OverviewWindow::applyChosenSort);
    connect(m_reload, &QPushButton::clicked, this, &OverviewWindow::showAll);
    connect(m_search, &QPushButton::clicked, this, &OverviewWindow::openSearch);
    connect(m_delete, &QPushButton::clicked, this, &OverviewWindow::deleteChosen);
    connect(m_change, &QPushButton::clicked, this, [this] { changePressed(); });
    connect(m_print, &QToolButton::clicked, this, &OverviewWindow::printCurrentList);
    connect(m_grid, &DataGrid::cellClicked, this, &OverviewWindow::cellClicked);
    connect(m_grid, &DataGrid::cellDoubleClicked, this, &OverviewWindow::openEditorAt);
    // Entering the grid recolours every row, and a navigator click recolours the row it moved to.
    if (m_type.colouredRows) {
        connect(m_grid, &DataGrid::focusEntered, m_grid, &DataGrid::colourAllRows);
        connect(m_navigator, &DbNavigator::clicked, m_grid, [this] { m_grid->colourClickedRow(m_grid->currentRow()); });
    }
    // A list offers only what its description gives: a sort list, a search, a print list,
    // and the reload that undoes a sort or a search.
    m_sort->setVisible(!m_type.sorts.empty());
    m_sortLabel->setVisible(!m_type.sorts.empty());
    m_search->setVisible(!m_type.criteria.empty());
    // Reload exists only to undo a sort or a search, so it is shown only when one of them is
    // offered.
    m_reload->setVisible(!m_type.sorts.empty() || !m_type.criteria.empty());
    m_print->setVisible(!m_type.printTitle.isEmpty());
}

PatientScope OverviewWindow::scope() const
{
    // The year filter applies only when the binding names a year column; otherwise it is 0.
    const int year = m_type.patientBinding.yearColumn.isEmpty() ? 0 : m_context.listeJahr;
    // Without the right the list never leaves the signed-in user's own patient.
    if (!m_context.listeAlle)
        return { false, m_context.listePIDNR, year };
    // With the right and allWithRight set, the scope covers every patient and has no PIDNR.
    // Otherwise it uses the chosen patient, or the own patient when there is no patient list.
    if (m_type.patientBinding.allWithRight)
        return { true, {}, year };
    return { false, m_patients ? fieldcontrols::chosenKey(*m_patients) : m_context.listePIDNR, year };
}

void OverviewWindow::fillPatients()
{
    fieldcontrols::fillPatients(m_patients); // a failure keeps the patients read so far
    // The own patient's entry is chosen; when it is missing (-1), the first entry is chosen, and
    // -1 is used only for an empty list.
    const int chosen = fieldcontrols::lastEntryWithKey(*m_patients, m_context.listePIDNR);
    m_patients->setCurrentIndex(m_patients->count() > 0 ? qMax(chosen, 0) : -1);
    // Without the right the list is shown but cannot be changed.
    m_patients->setEnabled(m_context.listeAlle);
    // Connected only after the initial choice, so that setCurrentIndex call does not run showAll
    // before showFirstList loads the list.
    connect(m_patients, &QComboBox::currentIndexChanged, this, &OverviewWindow::patientChosen);
}

void OverviewWindow::patientChosen()
{
    showAll();
}

void OverviewWindow::finishCreation()
{
    // Later shows after a hide skip the building and the first load.
    if (m_created)
        return;
    m_created = true;
    // With the server away the window still opens, says so, and reads its list once it is back.
    try {
        transactionOf(DataModules::current(), m_type.transaction).ensureActive();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
    if (m_patients)
        fillPatients();
    // Sort, reload and search go away unless the type lets such a user search his own records.
    if (m_type.patientBinding.isBound() && !m_context.listeAlle && !m_type.patientBinding.searchesOwnRecords) {
        // A user without the right sees and searches nothing but his own records.
        m_sort->hide();
        m_sortLabel->hide();
        m_reload->hide();
        m_search->hide();
    }
    const bool review = m_mode == ListMode::Review;
    const QColor reviewColour = m_type.reviewColour ? look::fromTColor(*m_type.reviewColour) : look::reviewMode();
    look::paintBackground(m_panel, review ? reviewColour : look::editMode());
    // In review mode the buttons stay only when the subclass's reviewHidesChanges returns false.
    m_delete->setVisible(!review || !reviewHidesChanges());
    m_change->setVisible(!review || !reviewHidesChanges());
    m_reload->setText(m_type.reloadCaption);
    showFirstList();
}

void OverviewWindow::showFirstList()
{
    if (m_type.opensInDefaultOrder) {
        showAll();
        return;
    }
    // The sort handler loads the list again in its first order; when that is the default
    // order the first load would only be read and thrown away.
    if (m_type.sorts.empty() || m_type.sorts.front().orderBy != m_type.defaultOrder)
        load(listStatement(m_type, {}, m_type.defaultOrder, scope()));
    // Signals are blocked so the index change does not load the list. The explicit applyChosenSort
    // loads it even when the index was already 0 and no signal would fire.
    m_sort->blockSignals(true);
    m_sort->setCurrentIndex(0);
    m_sort->blockSignals(false);
    applyChosenSort();
}

bool OverviewWindow::loadWhere(const SearchCondition& condition)
{
    return load(listStatement(m_type, condition, m_type.defaultOrder, scope()));
}

void OverviewWindow::keepShownRows()
{
    for (QWidget* offer : std::initializer_list<QWidget*> { m_reload, m_search, m_change, m_delete })
        offer->hide();
    // The sort list stays visible but disabled; showAll enables it again.
    m_sort->setEnabled(false);
}

void OverviewWindow::addBarButton(QPushButton* button)
{
    // Each button goes just before print, so repeated calls keep the order in which buttons were
    // added.
    m_bar->insertWidget(m_bar->indexOf(m_print), button);
}

bool OverviewWindow::load(const ListStatement& statement)
{
    // On failure the statement is reset to empty, which printCurrentList uses to refuse printing.
    m_statement = statement;
    try {
        auto query = std::make_unique<db::Query>(transactionOf(DataModules::current(), m_type.transaction),
                                                 statement.sql);
        query->bindAll(statement.values);
        query->execute();
        // The sums are taken from the query before the grid takes ownership of it, using the same
        // bound values.
        const std::vector<db::Value> sums = columnSums(*query, statement.values, m_type.grid);
        m_grid->setQuery(std::move(query));
        m_grid->setFooter(sums);
        // After a new list no row counts as chosen, so deleteChosen cannot act on a row from the
        // previous list.
        m_grid->forgetClickedRow();
        return true;
    } catch (const db::Error& error) {
        m_grid->clear();
        m_statement = {};
        dialogs::message(this, m_type.listError + QStringLiteral("\n\n") + databaseFailureMessage(error));
        return false;
    }
}

void OverviewWindow::colourForActivation()
{
    if (m_type.colouredRows)
        m_grid->colourEvenRows();
}

void OverviewWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        colourForActivation();
}

void OverviewWindow::applyChosenSort()
{
    const int index = m_sort->currentIndex();
    // The index is -1 when the sort list is empty.
    if (index < 0 || index >= int(m_type.sorts.size()))
        return;
    if (load(listStatement(m_type, {}, m_type.sorts[size_t(index)].orderBy, scope())))
        colourForActivation();
}

void OverviewWindow::showAll()
{
    // The list is coloured and sort and print are enabled again even when the load failed. The
    // sort list is reset to its first entry with signals blocked, so this does not trigger a
    // second load.
    load(listStatement(m_type, {}, m_type.defaultOrder, scope()));
    colourForActivation();
    m_sort->setEnabled(true);
    m_print->setEnabled(true);
    m_sort->blockSignals(true);
    m_sort->setCurrentIndex(0);
    m_sort->blockSignals(false);
}

void OverviewWindow::openSearch()
{
    if (m_type.patientBinding.isBound())
        m_context.suchPIDNR = scope().pidnr;
    {
        std::unique_ptr<QDialog> search(createSearch());
        if (!search)
            return;
        modal::exec(*search);
    }
    // An empty condition means the user closed the search without choosing anything.
    if (m_context.suchBedingung.isEmpty()) {
        dialogs::message(this, QStringLiteral("Es wurde nichts ausgewählt, daher wird die Suche beendet!"));
        return;
    }
    // The search's own sort wins; otherwise the type's default search order is used.
    const QString order = m_context.suchSortierung.isEmpty() ? m_type.defaultSearchOrder : m_context.suchSortierung;
    if (!load(listStatement(m_type, m_context.suchBedingung, order, scope())))
        return;
    colourForActivation();
    if (m_grid->rowCount() == 0)
        dialogs::message(this, QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
}

void OverviewWindow::deleteChosen()
{
    // Only a row the user chose in the list as it stands; the second click of a
    // double-click would otherwise take the row the reload left current.
    const int row = m_grid->chosenRow();
    // Data rows count from 1; a lower value means no row was chosen in this list.
    if (row < 1)
        return;
    if (const QString refusal = deleteRefusal(); !refusal.isEmpty()) {
        dialogs::message(this, refusal);
        return;
    }
    if (!deleteConfirmed())
        return;
    // The key is read from the first grid column. toLongLong gives 0 when the text is not a
    // number.
    const QString key = m_grid->cellText(row, 1);
    try {
        db::Transaction& transaction = transactionOf(DataModules::current(), m_type.transaction);
        db::WriteUnit unit(transaction);
        // A soft delete: the row stays in the table with GELOESCHT set to J. Table and key names
        // come from the record type, and the values are bound.
        db::Query update(transaction, QStringLiteral("update %1 set GELOESCHT= :geloescht where %2= :key")
                                          .arg(m_type.table, m_type.key));
        update.bind(0, QStringLiteral("J"));
        update.bind(1, key.toLongLong());
        update.execute();
        unit.commit();
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return;
    }
    // The list is read again without the deleted row, and the current cell returns to the start.
    showAll();
    m_grid->setCurrentCell(0, 0);
}

void OverviewWindow::explainChanging()
{
    dialogs::message(this, m_type.changeHint);
}

void OverviewWindow::cellClicked(int row, int)
{
    if (m_type.colouredRows)
        m_grid->colourClickedRow(row);
}

int OverviewWindow::gridColumnOf(const QString& field) const
{
    // Example: grid fields {ID, NAME} give 2 for NAME.
    for (size_t i = 0; i < m_type.grid.size(); ++i)
        if (m_type.grid[i].field == field)
            return int(i) + 1;
    return -1;
}

qint32 OverviewWindow::keyAt(int row) const
{
    // toInt gives 0 when the first column does not hold a number.
    return m_grid->cellText(row, 1).toInt();
}

void OverviewWindow::openEditorAt(int row, int column)
{
    // A set neuFenster means an editor opened from a list is still open, so a further double-click
    // does nothing.
    if (row < 1 || column < 1 || m_context.neuFenster)
        return;
    // Otherwise the context's modus is left as it was.
    if (m_type.doubleClickEdits)
        m_context.modus = 1;
    m_context.id = keyAt(row);
    if (m_type.patientBinding.isBound()) {
        // The editor gets the list's current patient, and patientWahl is cleared.
        m_context.patientPIDNR = scope().pidnr;
        m_context.patientWahl = false;
    }
    std::unique_ptr<QDialog> editor(createEditor());
    // The editor is kept in the context only while it runs. It is destroyed before the pointer is
    // cleared and before editorClosed runs.
    m_context.neuFenster = editor.get();
    modal::exec(*editor);
    editor.reset();
    m_context.neuFenster = nullptr;
    editorClosed();
}

void OverviewWindow::showPrintList()
{
    // The print list is created for each preview and freed when the preview returns.
    if (const std::unique_ptr<PrintList> list = printList())
        list->preview(m_statement, this);
}

void OverviewWindow::printCurrentList()
{
    if (m_statement.sql.isEmpty())
        return; // the list could not be loaded; there is nothing to print
    showPrintList();
}

void OverviewWindow::showEvent(QShowEvent* event)
{
    // finishCreation runs before the base handler, so the window is built and loaded before it is
    // first shown.
    finishCreation();
    QDialog::showEvent(event);
}
