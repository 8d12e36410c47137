#pragma once

#include "LookupTable.h"

#include <QString>

// Why a text cannot be stored in a column of a lookup table, or an empty text when it can.
// The message names the field as the entry dialog captions it.
QString lookupRefusal(const LookupTable& table, const QString& column, const QString& text);
