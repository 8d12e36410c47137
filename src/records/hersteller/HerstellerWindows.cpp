/*
 * Registers the manufacturer list and editor with the command table under "Hersteller".
 */
#include "HerstellerWindows.h"

#include "families/RecordCommands.h"

void registerHerstellerWindows(CommandTable& table)
{
    registerPlainRecord<THerstellerForm, THerstellerNeuForm>(table, QStringLiteral("Hersteller"), herstellerContext());
}
