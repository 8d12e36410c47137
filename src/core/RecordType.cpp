#include "RecordType.h"

#include "data/DataModules.h"

db::Transaction& transactionOf(DataModules& modules, TransactionOwner owner)
{
    switch (owner) {
    case TransactionOwner::Module2:
        return modules.module2().IBTransaction1;
    case TransactionOwner::Module4:
        return modules.module4().IBTransaction4;
    case TransactionOwner::Module1:
        break;
    }
    return modules.module1().IBTransaction1;
}

bool RecordType::isOrderColumn(const QString& column) const
{
    if (column == defaultOrder || column == defaultSearchOrder)
        return true;
    for (const SortChoice& sort : sorts)
        if (sort.orderBy == column)
            return true;
    for (const Criterion& criterion : criteria)
        if (criterion.orderColumn == column || (criterion.orderByChosenEntry && criterion.entryColumns.contains(column)))
            return true;
    return false;
}

QStringList RecordType::listedColumns() const
{
    QStringList columns { key };
    const auto add = [&columns](const QString& column) {
        if (!column.isEmpty() && !columns.contains(column))
            columns << column;
    };
    for (const GridColumn& column : grid)
        add(column.field);
    for (const report::ListColumn& column : printColumns) {
        for (const QString& field : column.fields.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            add(field);
    }
    return columns;
}
