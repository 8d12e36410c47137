#pragma once

#include <QString>

namespace db {

class Transaction;

// How many characters the schema lets a text column hold; 0 for a column without such a
// limit (numbers, dates, blobs) or one the table lacks. Read once per database and table.
int textWidth(Transaction& transaction, const QString& table, const QString& column);

} // namespace db
