#pragma once

class CommandTable;

// Enters every record window that is built into the command table of the menus and panels.
void registerRecordWindows(CommandTable& table);
