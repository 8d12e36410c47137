#pragma once

#include "PlannerItem.h"

#include <QDate>
#include <QList>
#include <QRect>

// Where the planner's items lie, apart from painting so the placing can be checked alone.
// Rectangles are in content coordinates: x from 0 to the width of the day columns, y from 0
// at the first row, before scrolling.
namespace planner {

enum class Mode { Day, Week, Month };

// The day view and the week view have 48 rows of half an hour.
inline constexpr int slotsPerDay = 48;
inline constexpr int secondsPerSlot = 1800;

struct Placement {
    int item = -1; // index into the items given
    QDate day;     // the day (column or row) this part of the item is drawn in
    QRect rect;
};

struct Frame {
    Mode mode = Mode::Day;
    QDate firstDay;
    int dayCount = 1; // columns in the day and week views, rows in the month view
    int rowHeight = 30;
    int width = 0;    // of all day columns together
};

// Each item is drawn in every day it overlaps, clipped to that day. In the day and week views
// an item covers the half-hour rows it touches and items overlapping each other share their
// column side by side; in the month view a day's items share its row side by side.
QList<Placement> place(const Frame& frame, const QList<PlannerItem>& items);

} // namespace planner
