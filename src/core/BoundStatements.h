#pragma once

#include <QString>
#include <QStringList>

// The statements of a bound form, built from its columns; every value is a named parameter
// of the column's name. No widgets.
namespace boundsql {

// "select A, B from TABLE T <rest>": the columns read by name, with the table as T.
QString select(const QString& table, const QStringList& items, const QString& rest);
// "insert into TABLE (A, B) values (:A, :B)", with "returning KEY" when a key is given.
QString insert(const QString& table, const QStringList& columns, const QString& returning = {});
// "update TABLE set A = :A, B = :B where <condition>".
QString update(const QString& table, const QStringList& columns, const QString& condition);

} // namespace boundsql
