/*
 * Shows a list's rows in a table that reads them from the database lazily and speaks to callers in
 * 1-based grid coordinates. Every public row or column argument has 1 subtracted before it reaches
 * RecordModel, and model positions have 1 added before they leave the grid. Edits wait in the
 * model as one pending row. The replaced selection model calls writePendingRow as its write
 * callback, and edit and Escape are limited to that row. m_chosen separates a row the user or
 * caller chose from the row a load makes current; startAtTop clears it after positioning.
 */
#include "DataGrid.h"

#include "FlatSelectionDelegate.h"
#include "IndicatorHeader.h"
#include "RecordModel.h"
#include "RowWritingSelection.h"

#include "data/firebird/Query.h"
#include "widgets/Look.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

QString headerStyle(const QColor& fixed)
{
    return QStringLiteral("QHeaderView::section { background-color: %1; color: black; font-weight: bold;"
                          " border: 0px; border-right: 1px solid gray; border-bottom: 1px solid gray;"
                          " padding: 0px 2px; }")
        .arg(fixed.name());
}

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new RecordModel(this))
{
    setVerticalHeader(new IndicatorHeader(this));
    setModel(m_model);
    // setSelectionModel does not delete the selection model it replaces, so the standard one is
    // kept here and deleted once the new one is installed.
    QItemSelectionModel* standard = selectionModel();
    m_selection = new RowWritingSelection(m_model, [this] { return writePendingRow(); }, this);
    setSelectionModel(m_selection);
    delete standard;
    setItemDelegate(new FlatSelectionDelegate(this));

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QPalette colours = palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        colours.setColor(group, QPalette::Highlight, Qt::yellow);
        colours.setColor(group, QPalette::HighlightedText, Qt::blue);
    }
    setPalette(colours);

    const QString fixedStyle = headerStyle(look::gridFixed());
    QHeaderView* titles = horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setStyleSheet(fixedStyle);

    QHeaderView* indicator = verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setMinimumSectionSize(1);
    indicator->setDefaultSectionSize(defaultRowHeight);
    indicator->setFixedWidth(indicatorWidth);
    indicator->setSectionsClickable(false);
    indicator->setHighlightSections(false);
    indicator->setStyleSheet(fixedStyle);

    // IndicatorHeader draws its marker only beside the current row, so the header must repaint
    // whenever that row changes.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, indicator,
            [indicator] { indicator->viewport()->update(); });
    // Any move of the current cell, whether by keys, a click or code, counts as a choice; a
    // cleared current cell un-chooses.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { m_chosen = current.isValid(); });
    // clicked also fires on the cell that is already current, where currentChanged stays silent,
    // so m_chosen is set here too.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Also the row that was current already: a click on it chooses it all the same.
        m_chosen = true;
        // Model positions are 0-based; model row 0, column 2 is reported as grid row 1, column 3.
        emit cellClicked(index.row() + 1, index.column() + 1);
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.row() + 1, index.column() + 1); });
}

DataGrid::~DataGrid()
{
    m_selection->stopWriting();
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    m_model->setColumns(std::move(columns));
    applyColumnWidths();
}

const std::vector<GridColumn>& DataGrid::columns() const
{
    return m_model->columns();
}

void DataGrid::applyColumnWidths()
{
    const auto& columns = m_model->columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        const int width = columns[size_t(c)].width;
        // A width of 0 or less hides the column, as with the key column.
        setColumnHidden(c, width <= 0);
        // A column is never narrower than its title, so no title is cut.
        if (width > 0)
            setColumnWidth(c, qMax(width, horizontalHeader()->sectionSizeHint(c)));
    }
}

void DataGrid::setQuery(std::unique_ptr<db::Query> query)
{
    m_model->setQuery(std::move(query));
    startAtTop();
}

void DataGrid::setRows(const std::vector<std::vector<db::Value>>& rows)
{
    m_model->setRows(rows);
    startAtTop();
}

void DataGrid::startAtTop()
{
    scrollToTop();
    // Row 0 gives an invalid index, which clears the current cell for an empty list.
    setCurrentCell(hasRows() ? 1 : 0, firstVisibleColumn());
    // This must come after setCurrentCell, which sets m_chosen to true: a load's starting row is
    // not a choice.
    m_chosen = false;
}

void DataGrid::clear()
{
    m_model->clear();
    m_chosen = false;
}

void DataGrid::setRowEditHandler(RowHandler handler)
{
    // The model reports 0-based positions, so each is shifted: model row 0 with cell 2 reaches the
    // handler as row 1, column 3.
    m_model->setRowHandler([handler = std::move(handler)](int row, const std::map<int, QString>& cells) {
        std::map<int, QString> columns;
        for (const auto& [column, text] : cells)
            columns.emplace(column + 1, text);
        return handler(row + 1, columns);
    });
    // Never on any key: a stray key must not start replacing a value.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

bool DataGrid::writePendingRow()
{
    // An open editor has not passed its text to the model yet, so it is committed first or postRow
    // would miss it.
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
    return m_model->postRow();
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only the row with waiting changes can be edited until they are written or dropped.
    const int pending = m_model->pendingRow();
    // A negative pendingRow means no row is waiting; otherwise every other row refuses editing.
    if (pending >= 0 && index.row() != pending)
        return false;
    return QTableView::edit(index, trigger, event);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // Escape drops the waiting row only when there is one; otherwise the table's own key handling
    // runs.
    if (event->key() == Qt::Key_Escape && m_model->pendingRow() >= 0) {
        m_model->discardRow();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::fetchAll()
{
    m_model->fetchAll();
}

bool DataGrid::hasMoreRows() const
{
    return m_model->hasMoreRows();
}

bool DataGrid::hasRows() const
{
    return m_model->rowCount() > 0;
}

int DataGrid::rowCount() const
{
    return m_model->rowCount();
}

int DataGrid::columnCount() const
{
    return m_model->columnCount();
}

int DataGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int DataGrid::currentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

void DataGrid::setCurrentCell(int row, int column)
{
    // Reads batches until the row exists or the query is exhausted; asking for row 250 with 100
    // read reads on until 250 rows are in or none are left.
    while (row > rowCount() && m_model->hasMoreRows())
        m_model->fetchMore({});
    const QModelIndex index = m_model->index(row - 1, column - 1);
    if (!index.isValid()) {
        // Clearing also drops the current index, and the currentChanged handler above then resets
        // m_chosen.
        selectionModel()->clear();
        verticalHeader()->viewport()->update();
        return;
    }
    setCurrentIndex(index);
    scrollTo(index);
    m_chosen = true;
}

int DataGrid::chosenRow() const
{
    return m_chosen ? currentRow() : 0;
}

int DataGrid::firstVisibleColumn() const
{
    // The result is 1-based. When every column is hidden, column 1 is still returned so that a row
    // can be made current.
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            return c + 1;
    return columnCount() > 0 ? 1 : 0;
}

QString DataGrid::cellText(int row, int column) const
{
    // Row 0 is the title row, and column 0 or a column past the end gives an empty text.
    if (row == 0)
        return column >= 1 && column <= columnCount() ? columns()[size_t(column - 1)].title : QString();
    return m_model->shownText(row - 1, column - 1);
}

QString DataGrid::storedText(int row, int column) const
{
    return m_model->text(row - 1, column - 1);
}

db::Value DataGrid::value(int row, int column) const
{
    return m_model->value(row - 1, column - 1);
}

void DataGrid::setFooter(const std::vector<db::Value>& values)
{
    m_model->setFooter(values);
}

QString DataGrid::footerText(int column) const
{
    return m_model->footerText(column - 1);
}

void DataGrid::setCellColor(int row, int column, const QColor& colour)
{
    // Only data cells take colours; the title row and the indicator column are ignored.
    if (row < 1 || column < 1)
        return;
    m_model->colours().setCell(row, column, colour);
    // The colour table is changed directly, so the model must be told before views repaint.
    m_model->coloursChanged();
}

QColor DataGrid::cellColor(int row, int column) const
{
    return m_model->colours().at(row, column);
}

void DataGrid::colourAllRows()
{
    if (!hasRows())
        return;
    m_model->colours().setParity(true, look::infoBackground());
    m_model->colours().setParity(false, look::windowBackground());
    m_model->coloursChanged();
}

void DataGrid::colourEvenRows()
{
    if (!hasRows())
        return;
    m_model->colours().setParity(true, look::infoBackground());
    m_model->coloursChanged();
}

void DataGrid::colourClickedRow(int row)
{
    colourAllRows();
    // Row 0 leaves the rows striped with no green row.
    if (row == 0)
        return;
    m_model->colours().setRow(row, look::moneyGreen());
    m_model->coloursChanged();
}

void DataGrid::forgetClickedRow()
{
    m_model->colours().clearRows();
    m_model->coloursChanged();
}

void DataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    emit focusEntered();
}
