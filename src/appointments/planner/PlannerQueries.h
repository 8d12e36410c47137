#pragma once

#include "TerminDruck.h"
#include "appointments/store/AppointmentStore.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Transaction;
}

// The appointments the planner and its print list show: every one of the patient that
// overlaps the days, also those across midnight or beginning at 00:00. The days go to the
// store as typed date-times, never as text in the system's date format. A patient text that
// is no number has no appointments. A failing read throws db::Error.
namespace plannerqueries {

std::vector<appointments::Appointment> Datenabfrage(db::Transaction& transaction, const QDate& day,
                                                    const QString& patient);
std::vector<appointments::Appointment> DatenabfrageWeek(db::Transaction& transaction, const QDate& first,
                                                        const QDate& last, const QString& patient);
// The day for view 1, the range for the week and the month.
std::vector<appointments::Appointment> forPrint(db::Transaction& transaction, const TerminDruck& druck);

} // namespace plannerqueries
