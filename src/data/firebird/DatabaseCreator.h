#pragma once

#include "Connection.h"

namespace db {

// Creates a new database at the location (local file or host:path) with the
// program's whole schema and its default account. An existing database is never touched.
void createDatabase(const ConnectionParams& params);

// The schema script shipped with the program.
QString schemaScript();

} // namespace db
