#pragma once

#include "ServiceManager.h"

namespace db::backup {

struct BackupOutcome {
    QString file;
    // -1 when the file lies on a server and cannot be seen from here.
    qint64 bytes = -1;
    qint64 milliseconds = 0;
};

// Writes a Firebird backup of the database through its services manager. For a server
// database the file name is one on the server, which writes the file. An existing local file
// is never overwritten; a failed backup leaves no local file behind. Throws db::Error.
BackupOutcome backupDatabase(const ConnectionParams& database, const QString& backupFile,
                             const ProgressLine& progress = {});

} // namespace db::backup
