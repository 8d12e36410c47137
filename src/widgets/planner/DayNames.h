#pragma once

#include <QDate>
#include <QString>

// The two-letter German day names "Mo" to "So" the planner and its titles use. Qt's German
// short names carry a dot ("Mo."), which the planner's narrow columns do without.
QString shortDayName(const QDate& day);
