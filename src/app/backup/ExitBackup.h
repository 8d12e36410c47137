#pragma once

#include "data/firebird/Connection.h"

#include <QDateTime>

class QWidget;

// The automatic backup when the program ends, when the preferences ask for it: a dated file
// in "Sicherungen" beside a local database, keeping the newest files up to the set number.
// A failure is told and never stops the program from ending. A server database is left to
// "Datensicherung erstellen…", since the program cannot see the server's folder to tidy it.
void backupOnExit(QWidget* parent, const QString& programDir, const db::ConnectionParams& database,
                  const QDateTime& now);
