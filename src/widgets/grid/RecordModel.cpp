/*
 * Presents packed rows to Qt views, filled either from an executed query or from values given by
 * code. setQuery maps each list column to its query column and picks one reader per column from
 * the query's kind. read() then packs each fetched row through those readers, and fetchMore pulls
 * further batches for as long as the query is held. Cell text is made from the packed value and
 * the column's format only when asked for. Edits wait in m_pending, one row at a time, until
 * postRow hands them to the row handler and writes them into the packed row, or discardRow drops
 * them.
 */
#include "RecordModel.h"

#include "CellText.h"
#include "PackedRow.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "widgets/Look.h"

#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// A NULL column becomes a Null cell without calling the typed getter, so every column adds exactly
// one cell and the row keeps one cell per list column.
template <typename Append>
void readNullable(const db::Query& query, int column, QByteArray& row, Append append)
{
    if (query.isNull(column))
        packedrow::appendNull(row);
    else
        append();
}

// Text is kept as the bytes the database delivers: no conversion while a list is read.
void readText(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendLatin1(row, query.bytes(column)); });
}

void readInteger(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendInteger(row, query.integer(column)); });
}

void readDecimal(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendDecimal(row, query.decimal(column)); });
}

void readNumber(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendNumber(row, query.number(column)); });
}

void readDate(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendDate(row, query.date(column)); });
}

void readTime(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row, [&] { packedrow::appendTime(row, query.time(column)); });
}

// Date and time apart, so a stamp in the hour a clock change skips stays as stored.
void readTimestamp(const db::Query& query, int column, QByteArray& row)
{
    readNullable(query, column, row,
                 [&] { packedrow::appendTimestamp(row, query.date(column), query.time(column)); });
}

// Chosen once per column in setQuery, so reading a row makes no switch per cell. Text, and any
// kind outside the listed cases, falls through to readText.
auto readerOf(db::Query::Kind kind)
{
    switch (kind) {
    case db::Query::Kind::Integer:
        return &readInteger;
    case db::Query::Kind::Decimal:
        return &readDecimal;
    case db::Query::Kind::Number:
        return &readNumber;
    case db::Query::Kind::Date:
        return &readDate;
    case db::Query::Kind::Time:
        return &readTime;
    case db::Query::Kind::Timestamp:
        return &readTimestamp;
    case db::Query::Kind::Text:
        break;
    }
    return &readText;
}

// NULL becomes an invalid QVariant, as ValueRole documents; every other alternative is wrapped as
// its own type.
QVariant toVariant(const db::Value& value)
{
    return std::visit(
        [](const auto& v) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(v);
        },
        value.storage());
}

} // namespace

RecordModel::RecordModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_font(QStringLiteral("Arial"))
{
    m_font.setBold(true);
}

RecordModel::~RecordModel() = default;

void RecordModel::setColumns(std::vector<GridColumn> columns)
{
    // Rows packed for the old columns would hold the wrong cells, so the query, the rows and any
    // waiting edits all go inside the one reset.
    beginResetModel();
    m_query.reset();
    m_rows = {};
    m_pending = {};
    m_columns = std::move(columns);
    endResetModel();
    setFooter({});
}

void RecordModel::setQuery(std::unique_ptr<db::Query> query)
{
    if (!query) {
        clear();
        return;
    }
    setFooter({});
    beginResetModel();
    m_query.reset();
    m_rows = {};
    m_pending = {};
    // Every listed field is looked up before the query is kept, so a missing one throws with
    // nothing stored yet. The first batch is then read inside the reset, so the view starts with
    // at most batchSize rows.
    try {
        std::vector<int> queryColumns;
        std::vector<CellReader> readers;
        for (const GridColumn& column : m_columns) {
            const int index = query->columnIndex(column.field);
            if (index < 0)
                throw db::Error(QStringLiteral("Das Feld %1 ist in der Abfrage nicht enthalten.").arg(column.field));
            queryColumns.push_back(index);
            readers.push_back(readerOf(query->kind(index)));
        }
        m_queryColumns = std::move(queryColumns);
        m_readers = std::move(readers);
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

void RecordModel::setRows(const std::vector<std::vector<db::Value>>& rows)
{
    setFooter({});
    beginResetModel();
    m_query.reset();
    m_pending = {};
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const std::vector<db::Value>& values : rows) {
        QByteArray row;
        // Every row gets one cell per list column: extra values are ignored and missing ones are
        // packed as NULL. With three columns, the values {a, b} give a, b and NULL.
        // packedrow::cell relies on that count.
        for (int c = 0; c < columnsShown(); ++c)
            packedrow::appendValue(row, size_t(c) < values.size() ? values[size_t(c)] : db::Value());
        m_rows.push_back(std::move(row));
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
    setFooter({});
}

void RecordModel::read(int limit, Rows& rows)
{
    const int columns = columnsShown();
    QByteArray scratch; // keeps its room from row to row; each row is then copied at its size
    for (int n = 0; n < limit; ++n) {
        if (!m_query->next()) {
            m_query.reset(); // frees the statement; the cursor closed itself at the end
            break;
        }
        scratch.resize(0);
        for (int c = 0; c < columns; ++c)
            m_readers[size_t(c)](*m_query, m_queryColumns[size_t(c)], scratch);
        // Only whole rows are added, so a failure halfway through a row leaves no trace.
        rows.emplace_back(scratch.constData(), scratch.size());
    }
}

void RecordModel::append(Rows rows)
{
    if (rows.empty())
        return;
    // Rows go at the end: 256 rows added after 512 are announced as rows 512 to 767.
    const int first = rowCount();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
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
        // Dropping the query stops fetching. hasMoreRows and canFetchMore turn false, so the view
        // does not ask again for rows that failed.
        m_query.reset();
        const auto* error = dynamic_cast<const db::Error*>(&e);
        // A db::Error carries its own message; any other exception gives its what() text.
        failure = error ? error->message() : QString::fromLocal8Bit(e.what());
    }
    // The rows read before the failure are appended before fetchFailed is emitted, so a listener
    // sees the list as it will stay.
    append(std::move(rows));
    if (!failure.isNull())
        emit fetchFailed(failure);
}

void RecordModel::fetchAll()
{
    // With int's maximum as the limit, read() goes on until next() reports the end or a read
    // fails.
    readMore(std::numeric_limits<int>::max());
}

bool RecordModel::isCell(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columnsShown();
}

QString RecordModel::text(int row, int column) const
{
    if (!isCell(row, column))
        return {};
    return cellText(packedrow::cell(m_rows[size_t(row)], column), m_columns[size_t(column)].format);
}

db::Value RecordModel::value(int row, int column) const
{
    if (!isCell(row, column))
        return {};
    return packedrow::cell(m_rows[size_t(row)], column).value();
}

void RecordModel::setFooter(const std::vector<db::Value>& values)
{
    QByteArray footer;
    if (!values.empty()) {
        footer = QByteArray(""); // not null: a footer of empty cells is still a footer
        for (int c = 0; c < columnsShown(); ++c)
            packedrow::appendValue(footer, size_t(c) < values.size() ? values[size_t(c)] : db::Value());
    }
    m_footer = std::move(footer);
    emit footerChanged();
}

QString RecordModel::footerText(int column) const
{
    if (!hasFooter() || column < 0 || column >= columnsShown())
        return {};
    return cellText(packedrow::cell(m_footer, column), m_columns[size_t(column)].format);
}

db::Value RecordModel::footerValue(int column) const
{
    if (!hasFooter() || column < 0 || column >= columnsShown())
        return {};
    return packedrow::cell(m_footer, column).value();
}

QString RecordModel::shownText(int row, int column) const
{
    // A change still waiting in the pending row overrides the packed cell; every other cell shows
    // what was read.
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
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnsShown();
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Check-box columns show no text. Their state is Checked only when the cell's text is exactly
    // "J".
    const bool checkBox = m_columns[size_t(index.column())].format == CellFormat::CheckBox;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return checkBox ? QVariant() : QVariant(shownText(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return shownText(index.row(), index.column()) == QLatin1String("J") ? Qt::Checked : Qt::Unchecked;
    case ValueRole:
        return toVariant(value(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[size_t(index.column())].align | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        // CellColours counts from 1, so model cell (0, 0) is looked up at (1, 1).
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
    // Editing needs a row handler to store the change and a column of positive width.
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
    // Only one row holds changes at a time. An edit in another row is refused until the waiting
    // row is posted or discarded.
    if (m_pending.row >= 0 && m_pending.row != index.row())
        return false;
    const QString entered = value.toString();
    // Typing back the text as read removes that cell's change. A row left with no changed cells is
    // no longer pending, so pendingRow returns -1 again.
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
    // On refusal the changes stay pending and the row keeps showing them.
    if (!m_rowHandler(m_pending.row, m_pending.cells))
        return false;
    // Pending is emptied first, so shownText already reads the packed cells when the row is
    // repainted. Each changed cell is then rewritten in turn, and withEntered shifts the cells
    // after it as needed.
    const Pending written = std::exchange(m_pending, {});
    QByteArray& row = m_rows[size_t(written.row)];
    for (const auto& [column, text] : written.cells)
        row = packedrow::withEntered(row, column, text);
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

bool RecordModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && hasMoreRows();
}

void RecordModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        readMore(batchSize);
}
