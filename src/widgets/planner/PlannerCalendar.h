#pragma once

class QCalendarWidget;

// Sets up the month calendar beside the planner: weeks from Monday with their ISO numbers,
// German day and month names, Saturday and Sunday in red, today marked, and German hints on
// the buttons that page by month and by year.
void configurePlannerCalendar(QCalendarWidget* calendar);
