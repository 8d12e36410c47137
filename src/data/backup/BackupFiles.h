#pragma once

#include "data/firebird/Location.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db::backup {

// The folder "Sicherungen" beside the database file, as the engine holding the database
// names it: for a server database that is a folder on the server.
QString defaultBackupFolder(const Location& database);

// "salvoria-2026-12-13-0930.fbk" in the folder; for a local folder the first name not
// taken yet ("...-0930-2.fbk" for a second backup within the same minute).
QString newBackupFile(const QString& folder, const QDateTime& when, bool localFolder);

// The program's own backup files of a local folder, oldest first by the time each was written;
// other files are not listed.
QStringList backupFilesOldestFirst(const QString& folder);

// Deletes the oldest of the program's backup files so that at most keep remain, never the one
// just written; returns the files it could not delete.
QStringList keepNewestBackups(const QString& folder, int keep, const QString& justWritten = {});

} // namespace db::backup
