#include "ExitBackup.h"

#include "ServiceProgress.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/firebird/DbError.h"
#include "data/settings/Settings.h"
#include "widgets/Dialogs.h"

#include <QDir>

void backupOnExit(QWidget* parent, const QString& programDir, const db::ConnectionParams& database,
                  const QDateTime& now)
{
    const db::Location location = db::parseLocation(database.location);
    const BackupPreferences preferences = GbIni(programDir).readBackupPreferences();
    if (!preferences.beimBeenden || !location.embedded)
        return;

    const QString failed = QStringLiteral("Die automatische Datensicherung beim Beenden ist nicht gelungen. ");
    const QString folder = db::backup::defaultBackupFolder(location);
    if (!QDir().mkpath(folder)) {
        dialogs::message(parent, failed + QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    try {
        ServiceProgress progress(parent, QStringLiteral("Datensicherung beim Beenden"));
        db::backup::backupDatabase(database, db::backup::newBackupFile(folder, now, true), progress.callback());
    } catch (const db::Error& error) {
        dialogs::message(parent, failed + error.message());
        return;
    }
    const QStringList kept = db::backup::keepNewestBackups(folder, preferences.anzahl);
    if (!kept.isEmpty())
        dialogs::message(parent, QStringLiteral("Diese älteren Datensicherungen konnten nicht gelöscht werden: %1")
                                     .arg(kept.join(QStringLiteral(", "))));
}
