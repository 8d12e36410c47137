/*
 * Brings a database's schema up to currentSchemaVersion by running upgrade scripts that are built
 * into the program, in version order. storedSchemaVersion reads the highest number in
 * SCHEMAVERSION, or 0 when the table is missing or empty. upgradeSchema first creates and seeds
 * that table if it is absent. It then runs each step above the stored version through runScript
 * and records the step's number in its own committed transaction, but only after the script has
 * finished. A failing step stops the loop, and its error is rethrown with the step's number and
 * description while the server's codes are kept.
 */
#include "SchemaUpgrade.h"

#include "Connection.h"
#include "DbError.h"
#include "Query.h"
#include "ScriptRunner.h"
#include "Transaction.h"

#include <QFile>
#include <array>

namespace db {
namespace {

// version is the number stored once the script has run; what is passed to the progress callback
// and used in the error message.
struct Step {
    int version;
    const char* script; // in db/, built into the program
    const char* what;
};

// In the order of versions; a step may rely on those before it.
constexpr std::array steps {
    Step { 1, "upgrade-pw-column.sql", "Platz für sicher gespeicherte Kennwörter" },
    Step { 2, "upgrade-address-width.sql", "Platz für zusammengesetzte Anschriften" },
    Step { 3, "upgrade-german-collation.sql", "deutsche Sortierung der Listen" },
    Step { 4, "upgrade-list-indexes.sql", "Indizes für lange Listen" },
    Step { 5, "upgrade-change-log.sql", "Änderungsprotokoll" },
};
// Ties the list to the header's constant at compile time: raising currentSchemaVersion without
// adding a matching last step fails to build.
static_assert(steps.back().version == currentSchemaVersion);

// A missing resource throws instead of returning empty text, so a step can never pass by running
// nothing; the bytes are read as Latin-1.
QString script(const char* name)
{
    QFile file(QStringLiteral(":/db/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Das Aktualisierungsskript %1 ist im Programm nicht enthalten.").arg(QLatin1String(name)));
    return QString::fromLatin1(file.readAll());
}

// count(*) always yields one row, so the answer rests on the count rather than on whether next()
// finds a row.
bool hasVersionTable(Transaction& transaction)
{
    Query table(transaction, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SCHEMAVERSION'"));
    table.execute();
    return table.next() && table.integer(0) > 0;
}

// The version gets its own committed transaction, so the steps already done stay recorded even if
// a later step fails; the update has no where clause and so sets every row.
void storeVersion(Connection& connection, int version)
{
    Transaction transaction(connection);
    Query(transaction, QStringLiteral("update SCHEMAVERSION set VERSION = :VERSION")).bind(QStringLiteral("VERSION"), version).execute();
    transaction.commit();
}

} // namespace

int storedSchemaVersion(Connection& connection)
{
    Transaction transaction(connection);
    if (!hasVersionTable(transaction))
        return 0;
    Query version(transaction, QStringLiteral("select max(VERSION) from SCHEMAVERSION"));
    version.execute();
    // An empty table gives max() as NULL, which is read as 0.
    return version.next() && !version.isNull(0) ? int(version.integer(0)) : 0;
}

void upgradeSchema(Connection& connection, const std::function<void(const QString& step)>& progress)
{
    // Read before the table is created; a database without the table starts from 0, so every step
    // runs.
    const int from = storedSchemaVersion(connection);
    {
        Transaction transaction(connection);
        if (!hasVersionTable(transaction)) {
            // The create is committed before the seed row goes in through a second transaction,
            // keeping data definition and data apart as runScript does.
            Query(transaction, QStringLiteral("create table SCHEMAVERSION (VERSION integer not null)")).execute();
            transaction.commit();
            Transaction fill(connection);
            Query(fill, QStringLiteral("insert into SCHEMAVERSION (VERSION) values (0)")).execute();
            fill.commit();
        }
    }
    // Example: with stored version 2, steps 3, 4 and 5 run; if step 4 fails, 3 stays stored and
    // the next upgrade starts again at 4.
    for (const Step& step : steps) {
        if (step.version <= from)
            continue;
        if (progress)
            progress(QString::fromUtf8(step.what));
        try {
            runScript(connection, script(step.script));
        } catch (const Error& error) {
            throw Error(QStringLiteral("Schritt %1 (%2) der Aktualisierung ist nicht gelungen:\n%3")
                            .arg(step.version)
                            .arg(QString::fromUtf8(step.what), error.message()),
                        error.codes(), error.sqlState(), error.arguments(), error.systemError());
        }
        storeVersion(connection, step.version);
    }
}

} // namespace db
