#pragma once

#include "data/firebird/Transaction.h"

#include <QMap>
#include <QStringList>

namespace backuptest {

// The user tables of the database, by name.
QStringList userTables(db::Transaction& transaction);

// Inserts `rows` rows into every user table with a value in every column, of the column's
// type and width: umlauts in text, every byte value in binary blobs, exact decimals.
void fillEveryTable(db::Transaction& transaction, int rows);

// Every row of every table, each column as "NAME=value", the rows of a table sorted, so two
// databases compare equal only when every table holds the same rows with the same values.
QMap<QString, QStringList> tableContents(db::Transaction& transaction);

} // namespace backuptest
