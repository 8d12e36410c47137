#include "RecordWindows.h"

#include "arzt/ArztWindows.h"

void registerRecordWindows(CommandTable& table)
{
    registerArztWindows(table);
}
