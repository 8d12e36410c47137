#include "ColumnSums.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QStringList>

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
                                                .arg(sums.join(QStringLiteral(", ")), list.sql(),
                                                     names.join(QStringLiteral(", "))));
    for (int i = 0; i < values.size(); ++i)
        aggregate.bind(i, values.at(i));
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
