#pragma once

#include <QDate>

// The first and the last day of a date's month, for the planner's month view and its print.
// Pure date arithmetic: no text round trip through a locale's date format, so a system with
// another short date format gets the same days.
QDate Monatsanfang(const QDate& day);
QDate Monatsende(const QDate& day);
