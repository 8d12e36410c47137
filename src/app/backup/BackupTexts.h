#pragma once

#include "data/backup/DatabaseBackup.h"
#include "data/backup/DatabaseRestore.h"

#include <QString>

namespace backuptexts {

// "1,4 MB"; for a file on a remote server, which this program cannot see, says so.
QString size(qint64 bytes);
// "3,2 s"
QString duration(qint64 milliseconds);

// "Die Datensicherung wurde erstellt: <Datei>, <Größe>, <Dauer>."
QString backupDone(const db::backup::BackupOutcome& outcome);

// The question after a checked restore, whether the next start is to use the new database.
QString restoreDoneQuestion(const db::backup::RestoreOutcome& outcome);

// A line of the engine's running report of a backup or restore, in German ("Daten der
// Tabelle ARZT werden gesichert"); empty for a line of no interest to the user, and for
// one not known here, so no English engine text reaches the progress window.
QString progressLine(const QString& engineLine);

} // namespace backuptexts
