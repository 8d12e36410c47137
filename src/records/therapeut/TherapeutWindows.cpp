/*
 * Registers the therapist overview and editor as a plain record over therapeutContext().
 */
#include "TherapeutWindows.h"

#include "families/RecordCommands.h"

void registerTherapeutWindows(CommandTable& table)
{
    registerPlainRecord<TTherapeutForm, TTherapeutNeuForm>(table, QStringLiteral("Therapeut"), therapeutContext());
}
