#pragma once

#include "data/firebird/Connection.h"

#include <QString>

// A family's health events as the event windows meet them: every event links a doctor, a
// therapist, a therapy, a medication, a home remedy and a diagnosis.
namespace benchsupport {

constexpr int eventsPerPatient = 1000;

// A new database file at the path with 2,000 doctors, 2,000 medications (a sixth of them
// home remedies), 500 diagnoses, 40 therapists, 60 therapies and `events` events, 1,000 for
// each of events / 1,000 patients, spread over them in turn as if entered over the years.
db::ConnectionParams eventDatabase(const QString& path, int events);
// The same with `perPatient` events for each of events / perPatient patients.
db::ConnectionParams eventDatabaseFor(const QString& path, int events, int perPatient);

// How eventDatabase spreads `events` events, as printed.
QString eventSpread(int events);

// The patient whose lists are measured: the first of the filled ones; needs an open database.
QString measuredPatient();

} // namespace benchsupport
