#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// The rules of the appointment editor's date and time fields, apart from its widgets.
// Times are the fields' "hh:mm" texts and dates their "dd.mm.yyyy" texts, with blanks
// where digits are missing.
namespace appointmententry {

// Shown whenever a date or time field is left with an entry that cannot be one.
extern const QString invalidEntryMessage;

struct Times {
    QString begin;
    QString end;
};

// The half hour a new appointment starts in and its end half an hour later. The begin
// moves on to the half hour only from minute 29 on, as users of the planner are used to.
Times proposal(const QTime& now);

// Hours present and below 24, minutes present and below 60.
bool isTimeEntry(const QString& text);
// Day present and below 32, month not above 12 once both its digits are there, all four
// year digits present. Whether the day exists in that month is decided when saving.
bool isDateEntry(const QString& text);

// The end time after a valid begin time was entered, comparing the hours as text: the half
// hour of the begin when the begin is on the full hour and lies in or after the end's hour,
// the next full hour when the begin lies inside the end's hour; none when the end stays.
std::optional<QString> endAfterBegin(const QString& begin, const QString& end);

// "00:00", "00:30", ... "23:30": the entries of the time lists.
QStringList halfHours();

} // namespace appointmententry
