/*
 * Compares the stored schema version with the one this program expects and handles three cases. If
 * they are equal it returns true at once. A newer database is refused with a message. An older one
 * is first backed up to a separately named file, then upgraded while a progress window shows. Any
 * db::Error from reading the version, the backup or the upgrade ends in one message, which adds a
 * hint on missing privileges and, once a backup exists, its path. Each false return has shown a
 * message ending in programEnds.
 */
#include "SchemaCheck.h"

#include "app/backup/ServiceProgress.h"
#include "data/PrivateFiles.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/SchemaUpgrade.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <ibase.h>

namespace {

const QString programEnds = QStringLiteral("\nDas Programm wird beendet.");

// The backup before an upgrade is named apart, so keeping the newest backups on exit never
// deletes it.
QString backupBeforeUpgrade(const db::ConnectionParams& account)
{
    // Only for an embedded database is the folder created here, as a private folder; other
    // locations use the folder that defaultBackupFolder gives.
    const db::Location location = db::parseLocation(account.location);
    const QString folder = db::backup::defaultBackupFolder(location);
    if (location.embedded && !privatefiles::makePrivateFolder(folder))
        throw db::Error(QStringLiteral("Der Ordner %1 für die Sicherung kann nicht angelegt werden.")
                            .arg(QDir::toNativeSeparators(folder)));
    // The time to the second in the name keeps backups from different upgrades apart.
    const QString file = folder + u'/' + QStringLiteral("salvoria-vor-aktualisierung-")
        + Clock::now().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".fbk");
    // The progress window stays open while backupDatabase runs and receives its callback.
    ServiceProgress progress(nullptr, QStringLiteral("Datensicherung vor der Aktualisierung"));
    db::backup::backupDatabase(account, file, progress.callback());
    return file;
}

} // namespace

bool bringSchemaUpToDate(db::Connection& connection, const db::ConnectionParams& account)
{
    const QString database = account.location;
    // backup stays empty until the backup has been written, so the error message names a backup
    // only when one exists.
    QString backup;
    try {
        const int stored = db::storedSchemaVersion(connection);
        if (stored == db::currentSchemaVersion)
            return true;
        if (stored > db::currentSchemaVersion) {
            dialogs::message(nullptr, QStringLiteral("Die Datenbank „%1“ hat den Stand %2 einer neueren Version dieses "
                                                     "Programms; diese Version kennt nur den Stand %3 und lässt sie "
                                                     "unverändert. Bitte verwenden Sie die neuere Version.")
                                          .arg(database)
                                          .arg(stored)
                                          .arg(db::currentSchemaVersion)
                                          + programEnds);
            return false;
        }
        // This message does not end with programEnds, because the start continues after the
        // upgrade.
        dialogs::message(nullptr, QStringLiteral("Die Datenbank „%1“ hat den Stand %2 einer älteren Version dieses "
                                                 "Programms. Sie wird jetzt gesichert und dann auf den Stand %3 "
                                                 "gebracht.")
                                      .arg(database)
                                      .arg(stored)
                                      .arg(db::currentSchemaVersion));
        // The backup comes first, so a failed upgrade leaves the state from before it on disk.
        backup = backupBeforeUpgrade(account);
        ServiceProgress progress(nullptr, QStringLiteral("Datenbank aktualisieren"));
        db::upgradeSchema(connection, progress.callback());
    } catch (const db::Error& error) {
        QString message = QStringLiteral("Die Datenbank „%1“ konnte nicht auf den Stand dieses Programms gebracht "
                                         "werden.\n%2")
                              .arg(database, error.message());
        // isc_no_priv marks missing privileges, so the hint points to the owner rights that the
        // upgrade needs.
        if (error.hasCode(isc_no_priv))
            message += QStringLiteral("\nDazu braucht das Datenbankkonto in GB.INI die Rechte des Eigentümers der "
                                      "Datenbank (zum Beispiel SYSDBA).");
        if (!backup.isEmpty())
            message += QStringLiteral("\nDie Sicherung von vorher liegt in %1.").arg(QDir::toNativeSeparators(backup));
        dialogs::message(nullptr, message + programEnds);
        return false;
    }
    // Reached only after a successful upgrade, so backup holds a path here.
    dialogs::message(nullptr, QStringLiteral("Die Datenbank ist jetzt auf dem Stand dieses Programms. Die Sicherung "
                                             "von vorher liegt in %1.")
                                  .arg(QDir::toNativeSeparators(backup)));
    return true;
}
