/*
 * Registers the supplier list and editor with the command table under "Lieferant".
 */
#include "LieferantWindows.h"

#include "families/RecordCommands.h"

void registerLieferantWindows(CommandTable& table)
{
    registerPlainRecord<TLieferantForm, TLieferantNeuForm>(table, QStringLiteral("Lieferant"), lieferantContext());
}
