#pragma once

#include <QString>

namespace db {

class Transaction;

// "SELECT GEN_ID(name, increment) FROM RDB$DATABASE" for the datasets that fetch their
// key themselves. The name must be a plain identifier; it is never taken from input.
qint64 nextGeneratorValue(Transaction& transaction, const QString& generator, int increment = 1);

} // namespace db
