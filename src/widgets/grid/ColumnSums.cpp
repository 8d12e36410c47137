#include "ColumnSums.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QStringList>

namespace {

// The list without its final order: a sum needs none, and an order read along an index
// makes the server walk every row in that order.
QString unordered(const QString& sql)
{
    const qsizetype order = sql.lastIndexOf(QLatin1String(" order by "), -1, Qt::CaseInsensitive);
    if (order < 0)
        return sql;
    int depth = 0;
    for (qsizetype i = order; i < sql.size(); ++i) {
        if (sql.at(i) == QLatin1Char('('))
            ++depth;
        else if (sql.at(i) == QLatin1Char(')') && --depth < 0)
            return sql; // the order of a nested select
        else if (sql.at(i) == QLatin1Char('\'') || sql.at(i) == QLatin1Char('?'))
            return sql; // a text or a parameter there: not a plain list of columns
    }
    return sql.left(order);
}

} // namespace

std::vector<db::Value> columnSums(const db::Query& list, const QList<db::Value>& values,
                                  const std::vector<GridColumn>& columns)
{
    // The list's columns are renamed by position: a join may deliver two columns of one name.
    QStringList names;
    for (int c = 0; c < list.columnCount(); ++c)
        names << QStringLiteral("C%1").arg(c + 1);
    QStringList sums;
    for (const GridColumn& column : columns) {
        if (column.footer != ColumnFooter::Sum)
            continue;
        const int index = list.columnIndex(column.field);
        if (index < 0)
            throw db::Error(QStringLiteral("Das Feld %1 ist in der Abfrage nicht enthalten.").arg(column.field));
        sums << QStringLiteral("sum(C%1)").arg(index + 1);
    }
    if (sums.isEmpty())
        return {};

    db::Query aggregate(list.transaction(), QStringLiteral("select %1 from (%2) LISTE (%3)")
                                                .arg(sums.join(QStringLiteral(", ")), unordered(list.sql()),
                                                     names.join(QStringLiteral(", "))));
    aggregate.bindAll(values);
    aggregate.execute();
    std::vector<db::Value> footer(columns.size());
    if (!aggregate.next())
        return footer;
    int read = 0;
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].footer == ColumnFooter::Sum)
            footer[c] = aggregate.value(read++);
    aggregate.close();
    return footer;
}
