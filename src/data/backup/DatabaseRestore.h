#pragma once

#include "ServiceManager.h"

namespace db::backup {

struct RestoreOutcome {
    QString database;
    int tables = 0;
    qint64 rows = 0;
    qint64 milliseconds = 0;
};

// Restores a backup into a new database at target.location (a local file or "host:path")
// and checks it: every table the restore reports is there, readable, and holds exactly the
// rows the restore reports having written, and no other table is there. An existing database
// or file is never touched; after any failure the new database is removed again.
// Throws db::Error with a German message.
RestoreOutcome restoreDatabase(const ConnectionParams& target, const QString& backupFile,
                               const ProgressLine& progress = {});

} // namespace db::backup
