#pragma once

class CommandTable;

// "Neu", "Bearbeiten" and "Übersicht" ▸ "Benutzer".
void registerBenutzerWindows(CommandTable& table);
