#pragma once

#include <QString>

namespace db {

class Connection;

// Runs an isql-style script (statements ended by the current terminator, SET TERM,
// COMMIT, comments) on a connection. Every statement is committed on its own, as
// isql does for data definition, so later statements can use earlier objects.
void runScript(Connection& connection, const QString& script);

} // namespace db
