#pragma once

namespace db {
class Connection;
struct ConnectionParams;
}

// Before anything reads the database at start: a database of an older version of the program
// is backed up and brought up to this program's schema, and the user is told; one of a newer
// version is refused. False when the start has to end; the user has been told why.
bool bringSchemaUpToDate(db::Connection& connection, const db::ConnectionParams& account);
