#pragma once

#include <QString>
#include <functional>

namespace db {

class Connection;

// The version of the schema this program works with; db/schema.sql creates databases at it.
// A step that changes the schema adds its upgrade script to the list in SchemaUpgrade.cpp
// and raises this number, and db/schema.sql's SCHEMAVERSION row with it.
inline constexpr int currentSchemaVersion = 5;

// The version the database holds in SCHEMAVERSION: 0 for a database from before versions
// were kept (the documented database, or one upgraded by hand with the scripts).
int storedSchemaVersion(Connection& connection);

// Brings the database from its stored version up to currentSchemaVersion: each upgrade script
// of db/ from the next version on is run whole, in order, and the stored version is raised
// to its number once it has. The scripts change structure, which Firebird commits statement
// by statement; each script can be run again, so a step cut short (a lost connection, a full
// disk) is run whole again at the next upgrade. The progress callback hears each step.
void upgradeSchema(Connection& connection, const std::function<void(const QString& step)>& progress = {});

} // namespace db
