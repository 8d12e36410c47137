/*
 * Turns the planner's day, week and month requests into the store's overlap query. The patient
 * text becomes a number, and the days become a half-open range of date-times from midnight of the
 * first day to midnight after the last. forPrint picks the single day or the range according to
 * the view saved for the print.
 */
#include "PlannerQueries.h"

#include "data/firebird/WallClock.h"

namespace plannerqueries {

std::vector<appointments::Appointment> Datenabfrage(db::Transaction& transaction, const QDate& day,
                                                    const QString& patient)
{
    // A single day is handled as a range whose first and last day are the same.
    return DatenabfrageWeek(transaction, day, day, patient);
}

std::vector<appointments::Appointment> DatenabfrageWeek(db::Transaction& transaction, const QDate& first,
                                                        const QDate& last, const QString& patient)
{
    bool number = false;
    const qint64 pidnr = patient.trimmed().toLongLong(&number);
    // Invalid input returns an empty result without touching the database.
    if (!number || !first.isValid() || !last.isValid())
        return {};
    // The whole of the last day: up to the start of the day after it.
    return appointments::overlapping(transaction, pidnr, db::wallClock(first, QTime(0, 0)),
                                     db::wallClock(last.addDays(1), QTime(0, 0)));
}

std::vector<appointments::Appointment> forPrint(db::Transaction& transaction, const TerminDruck& druck)
{
    // View 1 uses only TerminDruckVon. Every other view uses the range from TerminDruckVon to
    // TerminDruckBis.
    if (druck.TerminDruckAnsicht == 1)
        return Datenabfrage(transaction, druck.TerminDruckVon, druck.TerminDruckPIDNR);
    return DatenabfrageWeek(transaction, druck.TerminDruckVon, druck.TerminDruckBis, druck.TerminDruckPIDNR);
}

} // namespace plannerqueries
