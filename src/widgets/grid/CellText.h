#pragma once

#include "core/GridColumn.h"

#include <QString>

struct PackedCell;
namespace db {
struct Decimal;
}

// The text a cell shows under its column's format; empty for NULL. A value of another kind
// than the format expects shows as the data layer would convert it; text typed into the
// grid shows as typed.
QString cellText(const PackedCell& cell, CellFormat format);

// "12,50": the value rounded half away from zero to two decimals, with a decimal comma.
QString twoDecimals(const db::Decimal& value);
// The value rounded half away from zero to the places, with a decimal comma.
QString withDecimals(const db::Decimal& value, int places);
