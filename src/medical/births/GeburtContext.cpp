/*
 * Hands every caller the same birth context, created on first use.
 */
#include "GeburtContext.h"

GeburtContext& geburtContext()
{
    static GeburtContext context;
    return context;
}
