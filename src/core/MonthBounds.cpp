/*
 * Builds each bound from the day's year and month only; an invalid day gives an invalid date.
 */
#include "MonthBounds.h"

QDate Monatsanfang(const QDate& day)
{
    if (!day.isValid())
        return {};
    return QDate(day.year(), day.month(), 1);
}

QDate Monatsende(const QDate& day)
{
    if (!day.isValid())
        return {};
    return QDate(day.year(), day.month(), day.daysInMonth());
}
