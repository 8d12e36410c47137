#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

namespace db {
class Transaction;
}

// A month of the cost year: the sums of the invoiced and of the reimbursed amounts of the
// costs invoiced in it, in euros. Not read when its query failed: such a month has no sums.
struct CostMonth {
    bool read = false;
    double invoiced = 0;
    double reimbursed = 0;
};

// The twelve months of a year, January first, from the costs' invoice dates; costs marked
// as deleted and costs without invoice date do not count. onlyPatient: the sums of that
// patient's costs only, for a user who may not see the others'.
std::array<CostMonth, 12> costYear(db::Transaction& transaction, int year, std::optional<qint64> onlyPatient);
