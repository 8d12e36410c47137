/*
 * Registers the doctor overview and editor under the record name "Arzt".
 */
#include "ArztWindows.h"

#include "families/RecordCommands.h"

void registerArztWindows(CommandTable& table)
{
    registerPlainRecord<TArztForm, TArztNeuForm>(table, QStringLiteral("Arzt"), arztContext());
}
