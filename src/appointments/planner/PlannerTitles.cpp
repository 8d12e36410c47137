/*
 * Formats the planner's titles with one shared German locale, so month names do not depend on the
 * system locale. The week title joins the first and seventh day, each with its short day name and
 * a two-digit year.
 */
#include "PlannerTitles.h"

#include "widgets/planner/DayNames.h"

#include <QLocale>

namespace plannertitles {

namespace {

const QLocale& german()
{
    // The locale is a function-local static, built once on the first call and shared by every
    // later one.
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString weekDay(const QDate& day)
{
    return shortDayName(day) + QStringLiteral(", ") + german().toString(day, QStringLiteral("d.MMMM yy"));
}

} // namespace

QString day(const QDate& day) { return german().toString(day, QStringLiteral("d.MMMM yyyy")); }

// The caller passes the Monday, and addDays(6) gives the Sunday that ends the same week.
QString week(const QDate& monday) { return weekDay(monday) + QStringLiteral(" - ") + weekDay(monday.addDays(6)); }

QString month(const QDate& anyDay) { return german().toString(anyDay, QStringLiteral("MMMM yyyy")); }

} // namespace plannertitles
