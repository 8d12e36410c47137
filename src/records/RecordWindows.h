#pragma once

class CommandTable;

// Enters every record window that is built into the command table of the menus and panels,
// and the windows the shell opens by name (the measurement charts).
void registerRecordWindows(CommandTable& table);
