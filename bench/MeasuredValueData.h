#pragma once

#include "data/firebird/Connection.h"

#include <QString>

namespace benchsupport {

// A new database with `values` measurement sets of one patient, taken `perDay` times a day
// going back from the last day of 2026 (blood pressure, pulse, weight and temperature in every
// set, blood sugar and a few laboratory values in some), and 1,000 sets of another patient.
db::ConnectionParams measuredValueDatabase(const QString& path, int values, int perDay = 4);
// "measured values N of the measured patient, ..." as the benchmarks print it.
QString measuredValueSpread(int values);
// The measured patient's number, read through the open data modules.
QString measuredValuePatient();

} // namespace benchsupport
