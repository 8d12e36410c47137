#pragma once

#include "core/GridColumn.h"

#include <QString>

namespace db {
class Query;
struct Decimal;
}

// The text a cell shows for a column of the query's current row; empty for NULL.
QString cellText(const db::Query& query, int column, CellFormat format);

// "12,50": the value rounded half away from zero to two decimals, with a decimal comma.
QString twoDecimals(const db::Decimal& value);
