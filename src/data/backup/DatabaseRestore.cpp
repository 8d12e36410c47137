#include "DatabaseRestore.h"

#include "DetachedInput.h"
#include "RestoreReport.h"
#include "data/PrivateFiles.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/SchemaUpgrade.h"
#include "data/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <ibase.h>
#include <optional>

namespace db::backup {
namespace {

QByteArray restoreBlock(const QString& backupFile, const QString& database)
{
    fb::Status status;
    fb::Ref<Firebird::IXpbBuilder> spb(fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::SPB_START, nullptr, 0));
    status.check(QStringLiteral("Dienstparameter"));
    spb->insertTag(&status, isc_action_svc_restore);
    spb->insertString(&status, isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertString(&status, isc_spb_dbname, database.toUtf8().constData());
    // Create only: the restore itself refuses a database that is already there.
    spb->insertInt(&status, isc_spb_options, isc_spb_res_create);
    spb->insertTag(&status, isc_spb_verbose);
    status.check(QStringLiteral("Dienstparameter"));
    return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(&status)), int(spb->getBufferLength(&status)));
}

QString restoreFailure(const QString& backupFile)
{
    return QStringLiteral("Die Datensicherung „%1“ konnte nicht zurückgespielt werden").arg(backupFile);
}

bool databaseExists(const ConnectionParams& target)
{
    if (parseLocation(target.location).embedded)
        return QFileInfo::exists(target.location);
    try {
        // Whatever is there: none of its own code runs for the look.
        Connection probe = Connection::withoutDatabaseTriggers(target);
        return true;
    } catch (const Error& error) {
        // Only "no such database" means free; anything else (server down, no rights) is not
        // a reason to go on and perhaps remove a stranger's database afterwards.
        if (error.hasCode(isc_io_error))
            return false;
        throw;
    }
}

// Removes what a failed restore left; the location was free before it started.
void removeHalfRestored(const ConnectionParams& target)
{
    try {
        Connection::withoutDatabaseTriggers(target).dropDatabase();
    } catch (const Error&) {
        // Not a database yet (the restore stopped early): only a local file can remain.
    }
    if (parseLocation(target.location).embedded)
        QFile::remove(target.location);
}

struct Relations {
    QStringList tables;
    QStringList views;
};

Relations userRelations(Transaction& transaction)
{
    Query query(transaction, QStringLiteral("select trim(RDB$RELATION_NAME), iif(RDB$VIEW_BLR is null, 0, 1) "
                                            "from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1"));
    query.execute();
    Relations relations;
    while (query.next())
        (query.integer(1) ? relations.views : relations.tables) << query.text(0);
    return relations;
}

qint64 rowCount(Transaction& transaction, const QString& table)
{
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    // The name comes from the database's own catalogue, never from input.
    Query query(transaction, QStringLiteral("select count(*) from \"%1\"").arg(quoted));
    query.execute();
    query.next();
    return query.integer(0);
}

// The tables of this program's schema with their columns, read from db/schema.sql as built
// into the program. Older databases of the program hold the same tables, some columns narrower.
QMap<QString, QSet<QString>> programTables()
{
    QFile file(QStringLiteral(":/db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Das Datenbankschema ist im Programm nicht enthalten."));
    static const QRegularExpression table(QStringLiteral(R"(CREATE TABLE (\w+) \((.*?)\n\);)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"(^\s+(\w+)\s)"), QRegularExpression::MultilineOption);
    QMap<QString, QSet<QString>> tables;
    const QString schema = QString::fromLatin1(file.readAll());
    for (auto found = table.globalMatch(schema); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        QSet<QString>& columns = tables[match.captured(1)];
        for (auto line = column.globalMatch(match.captured(2)); line.hasNext();)
            columns << line.next().captured(1);
    }
    return tables;
}

qint64 countOf(Transaction& transaction, const QString& sql)
{
    Query query(transaction, sql);
    query.execute();
    query.next();
    return query.integer(0);
}

// A backup of another database, or one made to look like this program's, is refused before
// anyone could switch to it: only the program's tables and columns, no code of its own beyond
// the tables' triggers, none of which reaches outside the database, and no newer schema.
void checkIsProgramDatabase(Transaction& transaction, const QStringList& tables, const QString& failure)
{
    const QMap<QString, QSet<QString>> known = programTables();
    for (const QString& name : tables) {
        if (!known.contains(name))
            throw Error(failure + QStringLiteral(":\nDie Datensicherung stammt nicht aus diesem Programm "
                                                 "(fremde Tabelle %1).").arg(name));
        Query columns(transaction, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                  "where RDB$RELATION_NAME = :TABELLE"));
        columns.bind(QStringLiteral("TABELLE"), name).execute();
        while (columns.next())
            if (!known.value(name).contains(columns.text(0)))
                throw Error(failure + QStringLiteral(":\nDie Datensicherung stammt nicht aus diesem Programm "
                                                     "(fremde Spalte %1.%2).").arg(name, columns.text(0)));
    }
    const qint64 foreignCode =
        countOf(transaction, QStringLiteral("select count(*) from RDB$TRIGGERS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                            "and (RDB$RELATION_NAME is null or RDB$TRIGGER_TYPE >= 8192 "
                                            "or upper(RDB$TRIGGER_SOURCE) containing 'EXTERNAL')"))
        + countOf(transaction, QStringLiteral("select count(*) from RDB$PROCEDURES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"))
        + countOf(transaction, QStringLiteral("select count(*) from RDB$FUNCTIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"))
        + countOf(transaction, QStringLiteral("select count(*) from RDB$PACKAGES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
    if (foreignCode > 0)
        throw Error(failure + QStringLiteral(":\nDie Datensicherung enthält Programmcode, den dieses Programm nicht "
                                             "anlegt; sie wird nicht verwendet."));
    if (tables.contains(QStringLiteral("SCHEMAVERSION"))
        && countOf(transaction, QStringLiteral("select coalesce(max(VERSION), 0) from SCHEMAVERSION")) > currentSchemaVersion)
        throw Error(failure + QStringLiteral(":\nDie Datensicherung stammt von einer neueren Version dieses Programms."));
}

RestoreOutcome check(const ConnectionParams& target, const QString& backupFile, const RestoreReport& report)
{
    const QString failure = restoreFailure(backupFile);
    if (!report.isComplete())
        throw Error(failure + QStringLiteral(":\nDie Datensicherung ist unvollständig oder beschädigt."));
    if (report.rowsPerTable().isEmpty())
        throw Error(failure + QStringLiteral(":\nDie Datensicherung enthält keine Tabellen."));
    // Checked without the restored database's own triggers: an ON CONNECT trigger of a crafted
    // backup would otherwise run here, inside the program.
    Connection connection = Connection::withoutDatabaseTriggers(target);
    Transaction transaction(connection);
    const Relations relations = userRelations(transaction);
    const QStringList& tables = relations.tables;
    checkIsProgramDatabase(transaction, tables, failure);
    RestoreOutcome outcome;
    for (auto it = report.rowsPerTable().cbegin(); it != report.rowsPerTable().cend(); ++it) {
        // A view holds no rows of its own; the tables it reads are checked.
        if (relations.views.contains(it.key()))
            continue;
        if (!tables.contains(it.key()))
            throw Error(failure + QStringLiteral(":\nDie Tabelle %1 fehlt.").arg(it.key()));
        const qint64 rows = rowCount(transaction, it.key());
        if (rows != it.value())
            throw Error(failure + QStringLiteral(":\nDie Tabelle %1 enthält %2 statt %3 Datensätze.")
                                      .arg(it.key()).arg(rows).arg(it.value()));
        outcome.rows += rows;
    }
    for (const QString& table : tables) {
        if (!report.rowsPerTable().contains(table))
            throw Error(failure + QStringLiteral(":\nDie Tabelle %1 ist nicht aus der Datensicherung.").arg(table));
    }
    transaction.commit();
    outcome.tables = int(tables.size());
    return outcome;
}

} // namespace

RestoreOutcome restoreDatabase(const ConnectionParams& target, const QString& backupFile, const ProgressLine& progress)
{
    if (databaseExists(target))
        throw Error(QStringLiteral("Die Datenbank „%1“ gibt es bereits; sie wird nicht überschrieben.").arg(target.location));
    if (parseLocation(target.location).embedded && !QFileInfo(backupFile).isFile())
        throw Error(QStringLiteral("Die Datensicherung „%1“ gibt es nicht.").arg(backupFile));

    QElapsedTimer clock;
    clock.start();
    RestoreReport report;
    try {
        ServiceManager service(target);
        std::optional<DetachedInput> console;
        if (parseLocation(target.location).embedded)
            console.emplace();
        service.run(restoreBlock(backupFile, service.address().databasePath), ServiceManager::Output::Lines,
                    [&](const QString& line) {
                        report.addLine(line);
                        if (progress)
                            progress(line);
                    },
                    restoreFailure(backupFile));
        if (parseLocation(target.location).embedded)
            privatefiles::restrictToOwner(target.location);
        RestoreOutcome outcome = check(target, backupFile, report);
        outcome.database = target.location;
        outcome.milliseconds = clock.elapsed();
        return outcome;
    } catch (const Error&) {
        removeHalfRestored(target);
        throw;
    }
}

} // namespace db::backup
