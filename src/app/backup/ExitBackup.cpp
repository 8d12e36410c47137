/*
 * Takes the backup that runs as the program ends, but only when the preferences ask for it and the
 * database is local. The engine writes into the default backup folder under the final name plus
 * ".teil", and the file is renamed to the dated name only once the engine has finished. Older
 * backups are then pruned to the number set in the preferences. Each failure on the way is shown
 * in a message and ends the function without throwing a db::Error further.
 */
#include "ExitBackup.h"

#include "ServiceProgress.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/PrivateFiles.h"
#include "data/firebird/DbError.h"
#include "data/settings/Settings.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QFile>

void backupOnExit(QWidget* parent, const QString& programDir, const db::ConnectionParams& database,
                  const QDateTime& now)
{
    const db::Location location = db::parseLocation(database.location);
    const BackupPreferences preferences = GbIni(programDir).readBackupPreferences();
    if (!preferences.beimBeenden || !location.embedded)
        return;

    const QString failed = QStringLiteral("Die automatische Datensicherung beim Beenden ist nicht gelungen. ");
    const QString folder = db::backup::defaultBackupFolder(location);
    // Nothing is written when the backup folder cannot be created as a private folder.
    if (!privatefiles::makePrivateFolder(folder)) {
        dialogs::message(parent, failed + QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // Written under another name first: a backup cut off (power failure, killed program) must
    // never count as one of the kept files while older, whole ones are deleted.
    const QString file = db::backup::newBackupFile(folder, now, true);
    const QString partial = file + QStringLiteral(".teil");
    try {
        ServiceProgress progress(parent, QStringLiteral("Datensicherung beim Beenden"));
        // The progress window lives only inside the try block, so it is gone before any error
        // message appears.
        db::backup::backupDatabase(database, partial, progress.callback());
    } catch (const db::Error& error) {
        dialogs::message(parent, failed + error.message());
        return;
    }
    // A rename fails, for one, when a file of the final name already exists; the partial copy is
    // then removed so no stray file stays in the folder.
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        dialogs::message(parent, failed + QStringLiteral("Die Datei %1 kann nicht angelegt werden.")
                                              .arg(QDir::toNativeSeparators(file)));
        return;
    }
    // keepNewestBackups returns the files it could not delete, so an empty list means the pruning
    // worked.
    const QStringList kept = db::backup::keepNewestBackups(folder, preferences.anzahl, file);
    if (!kept.isEmpty())
        dialogs::message(parent, QStringLiteral("Diese älteren Datensicherungen konnten nicht gelöscht werden: %1")
                                     .arg(kept.join(QStringLiteral(", "))));
}
