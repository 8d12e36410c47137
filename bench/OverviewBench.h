#pragma once

#include "core/RecordType.h"
#include "data/firebird/Connection.h"

#include <QString>
#include <functional>
#include <memory>

class OverviewWindow;

// Measures an overview window over 1,000 and over 100,000 records: opening it until its
// first screen of rows is painted (a), against reading the same first screen (and what else
// it needs, bareExtra) through the data layer alone (b), and against the floor of Qt itself
// (c), a plain window of the same size with a QTableView of the same columns, widths and
// first screen of texts, built in the same run; the three alternate round by round. Prints
// the median times, how (a) divides into creating the window and showing it, the ratios a/b
// and a/(b+c), the ratio of (a) over 100,000 records to (a) over 1,000 records, the plan of
// the list and the peak memory.
// The window reads the rest of the list lazily, so (a) should hardly grow with the table
// when the server reads the list's order from an index.
namespace benchsupport {

struct OverviewBench {
    QString windowName;  // as printed, "TArztForm"
    QString recordsName; // as printed, "doctors"
    const RecordType& (*type)();
    // A new database file at the path with that many records; its connection parameters.
    std::function<db::ConnectionParams(const QString& path, int count)> database;
    // The window in the mode it is measured in, complete but not shown yet.
    std::function<std::unique_ptr<OverviewWindow>()> open;
    // Lists of one patient's records: picks the patient, once the database is open, for the
    // window and the data layer alike. None: the list is no patient's.
    std::function<PatientScope()> choosePatient = {};
    // How the database with that many records is made up, as printed; none: just the records.
    std::function<QString(int count)> describe = {};
    // What else the window must read before its first screen, read the bare way and timed
    // with (b), such as the sums of a list's footer. None: the first screen only.
    std::function<void(db::Transaction& transaction, const ListStatement& list)> bareExtra = {};
};

// The benchmark's main: arguments [ROUNDS]; builds its databases in a temporary folder.
int runOverviewBench(int argc, char* argv[], const OverviewBench& bench);

} // namespace benchsupport
