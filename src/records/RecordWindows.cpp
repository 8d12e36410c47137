#include "RecordWindows.h"

#include "arzt/ArztWindows.h"
#include "lookups/LookupWindows.h"

void registerRecordWindows(CommandTable& table)
{
    registerArztWindows(table);
    registerLookupWindows(table);
}
