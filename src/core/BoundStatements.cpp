/*
 * Builds the statement text of a bound form from column names; every value becomes the named
 * parameter ":COLUMN", so values are bound under the same names the caller listed.
 */
#include "BoundStatements.h"

namespace boundsql {

QString select(const QString& table, const QStringList& items, const QString& rest)
{
    return QStringLiteral("select %1 from %2 T %3").arg(items.join(QStringLiteral(", ")), table, rest);
}

QString insert(const QString& table, const QStringList& columns, const QString& returning)
{
    QStringList parameters;
    for (const QString& column : columns)
        parameters << QLatin1Char(':') + column;
    // Columns NAME and ORT with returning AIDNR give "insert into ARZT (NAME, ORT) values (:NAME,
    // :ORT) returning AIDNR"; an empty returning leaves the clause out.
    QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")));
    if (!returning.isEmpty())
        sql += QStringLiteral(" returning ") + returning;
    return sql;
}

QString update(const QString& table, const QStringList& columns, const QString& condition)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << QStringLiteral("%1 = :%1").arg(column);
    return QStringLiteral("update %1 set %2 where %3").arg(table, assignments.join(QStringLiteral(", ")), condition);
}

} // namespace boundsql
