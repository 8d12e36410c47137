#include "RecordModel.h"

#include "CellText.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "widgets/Look.h"

#include <iterator>
#include <limits>
#include <utility>

RecordModel::RecordModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_font(QStringLiteral("Arial"))
{
    m_font.setBold(true);
}

RecordModel::~RecordModel() = default;

void RecordModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    m_query.reset();
    m_rows = {};
    m_pending = {};
    m_columns = std::move(columns);
    endResetModel();
}

void RecordModel::setQuery(std::unique_ptr<db::Query> query)
{
    if (!query) {
        clear();
        return;
    }
    beginResetModel();
    m_query.reset();
    m_rows = {};
    m_pending = {};
    try {
        std::vector<int> queryColumns;
        for (const GridColumn& column : m_columns) {
            const int index = query->columnIndex(column.field);
            if (index < 0)
                throw db::Error(QStringLiteral("Das Feld %1 ist in der Abfrage nicht enthalten.").arg(column.field));
            queryColumns.push_back(index);
        }
        m_queryColumns = std::move(queryColumns);
        m_query = std::move(query);
        read(batchSize, m_rows);
    } catch (...) {
        m_query.reset();
        m_rows = {};
        endResetModel();
        throw;
    }
    endResetModel();
}

void RecordModel::clear()
{
    beginResetModel();
    m_query.reset();
    m_rows = {};
    m_pending = {};
    endResetModel();
}

void RecordModel::read(int limit, Rows& rows)
{
    const int columns = columnsShown();
    std::vector<quint32> starts(size_t(columns), 0);
    for (int n = 0; n < limit; ++n) {
        if (!m_query->next()) {
            m_query.reset(); // frees the statement; the cursor closed itself at the end
            break;
        }
        QString line;
        for (int c = 0; c < columns; ++c) {
            starts[size_t(c)] = quint32(line.size());
            line += cellText(*m_query, m_queryColumns[c], m_columns[c].format);
        }
        line.squeeze();
        // Only whole rows are added, so a failure halfway through a row leaves no trace.
        rows.starts.insert(rows.starts.end(), starts.begin(), starts.end());
        rows.texts.push_back(std::move(line));
    }
}

void RecordModel::append(Rows rows)
{
    if (rows.texts.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(rows.texts.size()) - 1);
    std::move(rows.texts.begin(), rows.texts.end(), std::back_inserter(m_rows.texts));
    m_rows.starts.insert(m_rows.starts.end(), rows.starts.begin(), rows.starts.end());
    endInsertRows();
}

void RecordModel::readMore(int limit)
{
    if (!m_query)
        return;
    // Rows read before a failure are kept; the view asks for more from painting and
    // scrolling, where an exception must not escape.
    Rows rows;
    QString failure;
    try {
        read(limit, rows);
    } catch (const std::exception& e) {
        m_query.reset();
        const auto* error = dynamic_cast<const db::Error*>(&e);
        failure = error ? error->message() : QString::fromLocal8Bit(e.what());
    }
    append(std::move(rows));
    if (!failure.isNull())
        emit fetchFailed(failure);
}

void RecordModel::fetchAll()
{
    readMore(std::numeric_limits<int>::max());
}

QString RecordModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnsShown())
        return {};
    const size_t cell = size_t(row) * size_t(columnsShown()) + size_t(column);
    const QString& line = m_rows.texts[size_t(row)];
    const qsizetype start = m_rows.starts[cell];
    const qsizetype end = column + 1 < columnsShown() ? qsizetype(m_rows.starts[cell + 1]) : line.size();
    return line.mid(start, end - start);
}

QString RecordModel::shownText(int row, int column) const
{
    if (row == m_pending.row) {
        const auto changed = m_pending.cells.find(column);
        if (changed != m_pending.cells.end())
            return changed->second;
    }
    return text(row, column);
}

void RecordModel::coloursChanged()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), { Qt::BackgroundRole });
}

int RecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.texts.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnsShown();
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return shownText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[size_t(index.column())].align | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor colour = m_colours.at(index.row() + 1, index.column() + 1);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::ForegroundRole:
        return look::navy();
    case Qt::FontRole:
        return m_font;
    default:
        return {};
    }
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnsShown())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[size_t(section)].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[size_t(section)].align | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const bool editable = m_rowHandler && m_columns[size_t(index.column())].width > 0;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

void RecordModel::setRowHandler(RowHandler handler)
{
    m_rowHandler = std::move(handler);
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (m_pending.row >= 0 && m_pending.row != index.row())
        return false;
    const QString entered = value.toString();
    if (entered == text(index.row(), index.column()))
        m_pending.cells.erase(index.column());
    else
        m_pending.cells[index.column()] = entered;
    m_pending.row = m_pending.cells.empty() ? -1 : index.row();
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

bool RecordModel::postRow()
{
    if (m_pending.row < 0)
        return true;
    if (!m_rowHandler(m_pending.row, m_pending.cells))
        return false;
    const Pending written = std::exchange(m_pending, {});
    for (const auto& [column, text] : written.cells)
        replaceText(written.row, column, text);
    rowChanged(written.row);
    return true;
}

void RecordModel::discardRow()
{
    const int row = std::exchange(m_pending, {}).row;
    if (row >= 0)
        rowChanged(row);
}

void RecordModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), { Qt::DisplayRole, Qt::EditRole });
}

void RecordModel::replaceText(int row, int column, const QString& replacement)
{
    const size_t first = size_t(row) * size_t(columnsShown());
    const size_t cell = first + size_t(column);
    QString& line = m_rows.texts[size_t(row)];
    const qsizetype start = m_rows.starts[cell];
    const qsizetype end = column + 1 < columnsShown() ? qsizetype(m_rows.starts[cell + 1]) : line.size();
    line.replace(start, end - start, replacement);
    const qsizetype shift = replacement.size() - (end - start);
    for (size_t later = cell + 1; later < first + size_t(columnsShown()); ++later)
        m_rows.starts[later] = quint32(qsizetype(m_rows.starts[later]) + shift);
}

bool RecordModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && hasMoreRows();
}

void RecordModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        readMore(batchSize);
}
