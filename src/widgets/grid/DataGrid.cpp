#include "DataGrid.h"

#include "FlatSelectionDelegate.h"
#include "IndicatorHeader.h"
#include "RecordModel.h"

#include "data/firebird/Query.h"
#include "widgets/Look.h"

#include <QHeaderView>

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

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, indicator,
            [indicator] { indicator->viewport()->update(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { m_chosen = current.isValid(); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Also the row that was current already: a click on it chooses it all the same.
        m_chosen = true;
        emit cellClicked(index.row() + 1, index.column() + 1);
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.row() + 1, index.column() + 1); });
}

DataGrid::~DataGrid() = default;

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
        setColumnHidden(c, width <= 0);
        if (width > 0)
            setColumnWidth(c, width);
    }
}

void DataGrid::setQuery(std::unique_ptr<db::Query> query)
{
    m_model->setQuery(std::move(query));
    scrollToTop();
    setCurrentCell(hasRows() ? 1 : 0, firstVisibleColumn());
    m_chosen = false;
}

void DataGrid::clear()
{
    m_model->clear();
    m_chosen = false;
}

void DataGrid::setEditHandler(std::function<bool(int row, int column, const QString& text)> handler)
{
    if (!handler) {
        m_model->setEditHandler({});
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    m_model->setEditHandler([handler = std::move(handler)](int row, int column, const QString& text) {
        return handler(row + 1, column + 1, text);
    });
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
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
    while (row > rowCount() && m_model->hasMoreRows())
        m_model->fetchMore({});
    const QModelIndex index = m_model->index(row - 1, column - 1);
    if (!index.isValid()) {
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
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            return c + 1;
    return columnCount() > 0 ? 1 : 0;
}

QString DataGrid::cellText(int row, int column) const
{
    if (row == 0)
        return column >= 1 && column <= columnCount() ? columns()[size_t(column - 1)].title : QString();
    return m_model->text(row - 1, column - 1);
}

void DataGrid::setCellColor(int row, int column, const QColor& colour)
{
    if (row < 1 || column < 1)
        return;
    m_model->colours().setCell(row, column, colour);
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
