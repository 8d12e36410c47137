/*
 * Writes one record inside the caller's transaction. Column names go into the SQL text, and values
 * are only bound. columnsOf fixes one column order, which is used both to build the statement and
 * to bind by name. An update succeeds only while the row's Firebird record version still matches
 * the loaded one, and it reports the row's fresh version so the next save can compare against it.
 */
#include "RecordWrites.h"

#include "BoundStatements.h"
#include "data/firebird/Query.h"

QStringList columnsOf(const StoredValues& values)
{
    QStringList columns;
    for (const auto& [column, value] : values)
        columns << column;
    return columns;
}

namespace recordwrites {
namespace {

// Binds each value to the parameter named like its column, so the statement text must name its
// parameters after the columns.
void bindAll(db::Query& statement, const StoredValues& values)
{
    for (const auto& [column, value] : values)
        statement.bind(column, value);
}

} // namespace

qint64 insert(db::Transaction& transaction, const QString& table, const QString& key, const StoredValues& values)
{
    // The database assigns the key; it is read back, never computed.
    db::Query statement(transaction, boundsql::insert(table, columnsOf(values), key));
    bindAll(statement, values);
    statement.execute();
    // The key is read from the first column of the statement's result.
    return statement.integer(0);
}

std::optional<qint64> update(db::Transaction& transaction, const QString& table, const QString& key,
                             const db::Value& id, qint64 version, const StoredValues& values)
{
    // The key and version parameters must differ from every column name, since bindAll binds the
    // values by column name.
    db::Query statement(transaction,
                        boundsql::update(table, columnsOf(values),
                                         QStringLiteral("%1 = :SALVORIA_KEY and RDB$RECORD_VERSION = :SALVORIA_VERSION").arg(key)));
    bindAll(statement, values);
    statement.bind(QStringLiteral("SALVORIA_KEY"), id);
    statement.bind(QStringLiteral("SALVORIA_VERSION"), version);
    statement.execute();
    // No row changed means the key is gone or the version no longer matches; nothing was written
    // and the caller gets none.
    if (statement.rowsAffected() == 0)
        return std::nullopt;
    // Our own update gave the row a new version; a further save compares with that.
    return recordwrites::version(transaction, table, key, id);
}

// The read runs in the same transaction, so it sees that transaction's own uncommitted update.
std::optional<qint64> version(db::Transaction& transaction, const QString& table, const QString& key, const db::Value& id)
{
    db::Query stored(transaction, QStringLiteral("select RDB$RECORD_VERSION from %1 where %2 = :SALVORIA_KEY").arg(table, key));
    stored.bind(QStringLiteral("SALVORIA_KEY"), id);
    stored.execute();
    return stored.next() ? std::optional(stored.integer(0)) : std::nullopt;
}

} // namespace recordwrites
