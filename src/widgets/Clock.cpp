/*
 * Answers now and today from a fixed moment when one is set, otherwise from the system clock, both
 * passed through db::wallClock.
 */
#include "Clock.h"

#include "data/firebird/WallClock.h"

std::optional<QDateTime> Clock::s_fixed;

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return s_fixed ? *s_fixed : db::wallClock(QDateTime::currentDateTime());
}

void Clock::setFixed(const QDateTime& moment)
{
    s_fixed = db::wallClock(moment);
}

void Clock::useSystem()
{
    s_fixed.reset();
}
