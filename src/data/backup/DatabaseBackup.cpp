#include "DatabaseBackup.h"

#include "DetachedInput.h"

#include "data/PrivateFiles.h"
#include "data/firebird/DbError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <ibase.h>
#include <optional>

namespace db::backup {
namespace {

QByteArray backupBlock(const QString& database, const QString& backupFile)
{
    fb::Status status;
    fb::Ref<Firebird::IXpbBuilder> spb(fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::SPB_START, nullptr, 0));
    status.check(QStringLiteral("Dienstparameter"));
    spb->insertTag(&status, isc_action_svc_backup);
    spb->insertString(&status, isc_spb_dbname, database.toUtf8().constData());
    spb->insertString(&status, isc_spb_bkp_file, backupFile.toUtf8().constData());
    // A backup runs none of the database's own triggers (ON CONNECT and the like).
    spb->insertInt(&status, isc_spb_options, isc_spb_bkp_no_triggers);
    spb->insertTag(&status, isc_spb_verbose);
    status.check(QStringLiteral("Dienstparameter"));
    return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(&status)), int(spb->getBufferLength(&status)));
}

} // namespace

BackupOutcome backupDatabase(const ConnectionParams& database, const QString& backupFile, const ProgressLine& progress)
{
    const QString failure = QStringLiteral("Die Datensicherung „%1“ konnte nicht erstellt werden").arg(backupFile);
    const bool local = parseLocation(database.location).embedded;
    if (local && QFileInfo::exists(backupFile))
        throw Error(QStringLiteral("Die Datei „%1“ gibt es bereits; sie wird nicht überschrieben.").arg(backupFile));

    QElapsedTimer clock;
    clock.start();
    try {
        ServiceManager service(database);
        // A full disk makes the embedded engine ask for another volume on the console.
        std::optional<DetachedInput> console;
        if (local)
            console.emplace();
        service.run(backupBlock(service.address().databasePath, backupFile), ServiceManager::Output::Pieces, progress,
                    failure);
    } catch (const Error&) {
        if (local)
            QFile::remove(backupFile);
        throw;
    }
    if (local)
        privatefiles::restrictToOwner(backupFile);
    BackupOutcome outcome;
    outcome.file = backupFile;
    outcome.milliseconds = clock.elapsed();
    // A server on this machine writes where we can look; a remote one does not.
    const QFileInfo written(backupFile);
    if (written.exists())
        outcome.bytes = written.size();
    return outcome;
}

} // namespace db::backup
