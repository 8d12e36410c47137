#pragma once

#include <QDate>
#include <QString>

// The planner's titles over its day, week and month, in German whatever the system's locale.
namespace plannertitles {

QString day(const QDate& day);        // "29. Februar 2024"
QString week(const QDate& monday);    // "Mo, 26. Februar 24 - So, 3. März 24"
QString month(const QDate& anyDay);   // "Februar 2024"

} // namespace plannertitles
