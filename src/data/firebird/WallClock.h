#pragma once

#include <QDateTime>

namespace db {

// A stored TIMESTAMP is a wall-clock value without a zone. Local time has no 02:30 on the day the
// clocks go forward, so such values are held as UTC date-times: every hour of the year exists
// there, and no conversion through the local zone ever shifts them.
inline QDateTime wallClock(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

// The date and time parts a moment shows, in whatever zone it is held; a local moment inside the skipped
// hour is invalid but still holds the parts that were typed.
inline QDateTime wallClock(const QDateTime& moment) { return wallClock(moment.date(), moment.time()); }

} // namespace db
