#pragma once

#include "core/GridColumn.h"

#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

#include "data/firebird/Connection.h"
#include "data/firebird/Value.h"

// What the benchmarks share: realistic doctor and medication tables and the figures they print.
namespace benchsupport {

// Inserts the rows a select makes from `numbers`, 0 to COUNT - 1 (at most 99,999), on the
// server; `values` binds the select's further named parameters.
void fill(db::Connection& connection, const QString& insertInto, const QString& rowsFromNumbers, int count,
          const std::vector<std::pair<QString, db::Value>>& values = {});
// Adds two patients, Lena Berger and Max Lorenz, for the patient-bound lists: the measured
// one and another whose records the list must leave out.
void fillTwoPatients(db::Connection& connection);
// Fills ARZT with `count` doctors, every column of the doctor list set; generated on the
// server, so 100,000 rows take seconds.
void fillDoctors(db::Connection& connection, int count);
// Fills ARZNEI with `count` medications: varied names, memo texts on some, prices as
// hundredths, no pictures; generated on the server like the doctors.
void fillMedications(db::Connection& connection, int count);
// A new database file at the path with `count` doctors or medications; its connection parameters.
db::ConnectionParams doctorDatabase(const QString& path, int count);
db::ConnectionParams medicationDatabase(const QString& path, int count);
// The doctor overview's column list: the hidden key and the doctor's data columns.
std::vector<GridColumn> doctorColumns();

// The windows are drawn offscreen unless a platform is asked for; before QApplication.
void offscreenUnlessAsked();
// The rounds asked for as the first argument; `otherwise` without one.
int roundsAsked(int argc, char* argv[], int otherwise = 9);
// How long the work takes, in milliseconds.
double timed(const std::function<void()>& work);
double median(std::vector<double> values);

// The process's peak resident memory in KiB.
long peakMemoryKiB();
// The process's resident memory now, in KiB.
long residentMemoryKiB();

} // namespace benchsupport
