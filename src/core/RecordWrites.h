#pragma once

#include "data/firebird/Value.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Transaction;
}

// Each column with the value to store into it.
using StoredValues = std::vector<std::pair<QString, db::Value>>;

// The columns of stored values, in their order.
QStringList columnsOf(const StoredValues& values);

// Writing a bound record; the caller holds the write unit. No widgets.
namespace recordwrites {

// Inserts the values and returns the key the database gave the row.
qint64 insert(db::Transaction& transaction, const QString& table, const QString& key, const StoredValues& values);

// Updates the row with the key only while it still has the version it was loaded with,
// and returns its new version; none when no row was changed (deleted or changed meanwhile).
std::optional<qint64> update(db::Transaction& transaction, const QString& table, const QString& key,
                             const db::Value& id, qint64 version, const StoredValues& values);

// The record version of the row with the key as the transaction sees it; none when it is gone.
std::optional<qint64> version(db::Transaction& transaction, const QString& table, const QString& key,
                              const db::Value& id);

} // namespace recordwrites
