#pragma once

#include "LookupTable.h"

#include <QString>

// The field of a value column as the entry dialog captions it ("PLZ"); empty for a column
// that is no value of the table.
QString lookupFieldName(const LookupTable& table, const QString& column);

// Why a text cannot be stored in a column of a lookup table, or an empty text when it can.
QString lookupRefusal(const LookupTable& table, const QString& column, const QString& text);
