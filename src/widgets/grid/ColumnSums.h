#pragma once

#include "core/GridColumn.h"

#include "data/firebird/Value.h"

#include <QList>
#include <vector>

namespace db {
class Query;
}

// The footer values of a list whose columns ask for sums (ColumnFooter::Sum): one aggregate
// over the list's own select with the same bound values, so the sums cover every row,
// whether the grid has read it yet or not. One value per column, NULL where no sum is asked;
// empty when no column asks for one. Throws db::Error when the aggregate fails.
std::vector<db::Value> columnSums(const db::Query& list, const QList<db::Value>& values,
                                  const std::vector<GridColumn>& columns);
