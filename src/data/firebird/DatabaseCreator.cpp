/*
 * Builds a new database from the schema script shipped as a Qt resource. It refuses an existing
 * local file, creates and attaches the database, runs the script, and drops the database again if
 * the script fails.
 */
#include "DatabaseCreator.h"

#include "DbError.h"
#include "ScriptRunner.h"
#include "data/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

namespace db {

QString schemaScript()
{
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Das Datenbankschema ist im Programm nicht enthalten."));
    return QString::fromLatin1(file.readAll());
}

void createDatabase(const ConnectionParams& params)
{
    const Location location = parseLocation(params.location);
    if (location.embedded && QFileInfo::exists(params.location))
        throw Error(QStringLiteral("Die Datei „%1“ gibt es bereits; sie wird nicht überschrieben.").arg(params.location));

    // The script is read before anything is created, so a missing resource leaves no empty
    // database behind.
    const QString script = schemaScript();
    Connection connection = Connection::create(params);
    try {
        runScript(connection, script);
    } catch (const Error&) {
        // A half-built database would later fail in confusing ways; remove it.
        connection.dropDatabase();
        throw;
    }
    if (location.embedded)
        privatefiles::restrictToOwner(params.location);
}

} // namespace db
