/*
 * Maps a type's transaction owner to a data module's transaction. It also derives from a type's
 * description the columns allowed after "order by" and the columns its lists read, each once, in
 * the order first named.
 */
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
    // Module1 lands here through its break, and so does any value outside the enum.
    return modules.module1().IBTransaction1;
}

QStringList RecordType::orderColumns() const
{
    QStringList columns { defaultOrder, defaultSearchOrder };
    for (const SortChoice& sort : sorts)
        columns << sort.orderBy;
    for (const Criterion& criterion : criteria) {
        columns << criterion.orderColumn;
        if (criterion.orderByChosenEntry)
            columns << criterion.entryColumns;
    }
    // Unset orders and empty entries leave empty strings, which are dropped here; duplicates keep
    // their first position.
    columns.removeAll(QString());
    columns.removeDuplicates();
    return columns;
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
        // A print column "NAME VORNAME" adds NAME and VORNAME separately; the key, already first,
        // is never repeated.
        for (const QString& field : column.fields.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            add(field);
    }
    return columns;
}
