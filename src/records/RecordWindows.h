#pragma once

#include <QCoreApplication>
#include <QString>

class CommandTable;

// Enters every record window that is built into the command table of the menus and panels,
// and the windows the shell opens by name (the measurement charts, the appointment list).
// programDir: the folder of GB.INI, which the appointment list reads and writes.
void registerRecordWindows(CommandTable& table, const QString& programDir = QCoreApplication::applicationDirPath());
