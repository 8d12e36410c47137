/*
 * Indexes a Monday-first table by weekday; invalid dates yield empty strings.
 */
#include "DayNames.h"

QString shortDayName(const QDate& day)
{
    static const char* const names[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return day.isValid() ? QString::fromLatin1(names[day.dayOfWeek() - 1]) : QString();
}
