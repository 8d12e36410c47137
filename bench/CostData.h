#pragma once

#include "data/firebird/Connection.h"

#include <QString>

// A household's costs as the cost windows meet them.
namespace benchsupport {

// A new database file at the path with two patients: the first with `costs` costs (one in
// fifty marked as deleted), invoices spread over twenty years, the second with 1,000.
db::ConnectionParams costDatabase(const QString& path, int costs);

// How costDatabase makes up its table, as printed.
QString costSpread(int costs);

// The patient with the many costs; needs an open database.
QString costPatient();

} // namespace benchsupport
