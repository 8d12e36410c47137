/*
 * Two row sources for reports: one reads the rows of a database query that its factory executes
 * afresh, caching each field's column index on first use; the other walks rows held in memory,
 * with field names upper-cased so that lookups ignore case. Both start before the first row, and
 * text() reads the row that the last successful next() moved to.
 */
#include "RowSource.h"

#include "data/firebird/Query.h"

namespace report {

QueryRowSource::QueryRowSource(Factory factory)
    : m_factory(std::move(factory))
{
}

QueryRowSource::~QueryRowSource() = default;

void QueryRowSource::reset()
{
    // The old query is released and the column cache emptied before the factory runs again, so
    // indexes cached for one query are never used with the next.
    m_query.reset();
    m_columns.clear();
    m_query = m_factory();
}

bool QueryRowSource::next()
{
    // A source used without a prior reset() executes its query on the first next().
    if (!m_query)
        reset();
    return m_query->next();
}

QString QueryRowSource::text(const QString& field) const
{
    auto found = m_columns.constFind(field);
    if (found == m_columns.constEnd()) {
        const int column = m_query->columnIndex(field);
        // An unknown field is not cached, so every lookup of it goes back to the query by name.
        if (column < 0)
            return m_query->text(field); // reports the missing column
        found = m_columns.insert(field, column);
    }
    return m_query->text(*found);
}

TableRowSource::TableRowSource(const QStringList& columns, const QList<QStringList>& rows)
{
    m_rows.reserve(rows.size());
    for (const QStringList& values : rows) {
        QHash<QString, QString> row;
        for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
            row.insert(columns[i].toUpper(), values[i]);
        m_rows.append(row);
    }
}

TableRowSource::TableRowSource(const QList<QHash<QString, QString>>& rows)
{
    m_rows.reserve(rows.size());
    for (const auto& row : rows)
        appendRow(row);
}

void TableRowSource::appendRow(const QHash<QString, QString>& row)
{
    QHash<QString, QString> upper;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    m_rows.append(upper);
}

bool TableRowSource::next()
{
    // Once past the end, m_current stays at the row count, so later calls keep returning false
    // without moving further.
    if (m_current >= int(m_rows.size()))
        return false;
    ++m_current;
    return m_current < int(m_rows.size());
}

QString TableRowSource::text(const QString& field) const
{
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return {};
    return m_rows[m_current].value(field.toUpper());
}

} // namespace report
