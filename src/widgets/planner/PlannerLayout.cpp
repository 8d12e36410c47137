#include "PlannerLayout.h"

#include <algorithm>
#include <numeric>

namespace planner {

namespace {

// Date-times taken as the wall clock shows them: a day has 48 rows even when the clocks change.
qint64 wallSeconds(const QDateTime& moment)
{
    return moment.date().toJulianDay() * 86400 + moment.time().msecsSinceStartOfDay() / 1000;
}

qint64 dayStart(const QDate& day) { return day.toJulianDay() * 86400; }

// Whether the item has a part on the day: it overlaps the day, or it is a moment within it.
bool overlapsDay(const PlannerItem& item, const QDate& day)
{
    const qint64 begin = wallSeconds(item.begin);
    const qint64 end = std::max(begin, wallSeconds(item.end));
    const qint64 start = dayStart(day);
    if (begin == end)
        return begin >= start && begin < start + 86400;
    return begin < start + 86400 && end > start;
}

struct Segment {
    int item;
    int top;    // first row
    int bottom; // row after the last
    int lane = 0;
    int lanes = 1;
};

// Rows of the item's part on the day; a part shorter than a row still gets one.
Segment segmentOn(int index, const PlannerItem& item, const QDate& day)
{
    const qint64 start = dayStart(day);
    const qint64 from = std::max(wallSeconds(item.begin), start) - start;
    const qint64 to = std::min(wallSeconds(item.end), start + 86400) - start;
    const int top = int(std::min<qint64>(from / secondsPerSlot, slotsPerDay - 1));
    const int bottom = int((to + secondsPerSlot - 1) / secondsPerSlot);
    return {index, top, std::max(bottom, top + 1)};
}

// Overlapping segments take lanes; each group of segments linked by overlaps shares its
// column among as many lanes as it needed at once.
void assignLanes(std::vector<Segment>& segments)
{
    std::sort(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
        return a.top != b.top ? a.top < b.top : a.bottom > b.bottom;
    });
    std::size_t groupBegin = 0;
    std::vector<int> laneEnds;
    int groupEnd = 0;
    auto closeGroup = [&](std::size_t end) {
        for (std::size_t i = groupBegin; i < end; ++i)
            segments[i].lanes = int(laneEnds.size());
        laneEnds.clear();
        groupBegin = end;
    };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Segment& segment = segments[i];
        if (i > groupBegin && segment.top >= groupEnd)
            closeGroup(i);
        auto free = std::find_if(laneEnds.begin(), laneEnds.end(), [&](int end) { return end <= segment.top; });
        if (free == laneEnds.end()) {
            segment.lane = int(laneEnds.size());
            laneEnds.push_back(segment.bottom);
        } else {
            segment.lane = int(free - laneEnds.begin());
            *free = segment.bottom;
        }
        groupEnd = (i == groupBegin) ? segment.bottom : std::max(groupEnd, segment.bottom);
    }
    closeGroup(segments.size());
}

// Splits `width` into `parts` so that the parts fill it without gaps.
int edge(int width, int part, int parts) { return int(qint64(width) * part / parts); }

QList<Placement> placeTimed(const Frame& frame, const QList<PlannerItem>& items)
{
    QList<Placement> placements;
    for (int column = 0; column < frame.dayCount; ++column) {
        const QDate day = frame.firstDay.addDays(column);
        std::vector<Segment> segments;
        for (int i = 0; i < items.size(); ++i)
            if (overlapsDay(items[i], day))
                segments.push_back(segmentOn(i, items[i], day));
        assignLanes(segments);
        const int left = edge(frame.width, column, frame.dayCount);
        const int columnWidth = edge(frame.width, column + 1, frame.dayCount) - left;
        for (const Segment& segment : segments) {
            const int x = left + edge(columnWidth, segment.lane, segment.lanes);
            const int w = left + edge(columnWidth, segment.lane + 1, segment.lanes) - x;
            placements.append({segment.item, day,
                               QRect(x, segment.top * frame.rowHeight, w,
                                     (segment.bottom - segment.top) * frame.rowHeight)});
        }
    }
    return placements;
}

QList<Placement> placeMonth(const Frame& frame, const QList<PlannerItem>& items)
{
    QList<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return items[a].begin < items[b].begin; });
    QList<Placement> placements;
    for (int row = 0; row < frame.dayCount; ++row) {
        const QDate day = frame.firstDay.addDays(row);
        QList<int> onDay;
        for (int i : order)
            if (overlapsDay(items[i], day))
                onDay.append(i);
        for (int n = 0; n < onDay.size(); ++n) {
            const int x = edge(frame.width, n, int(onDay.size()));
            const int w = edge(frame.width, n + 1, int(onDay.size())) - x;
            placements.append({onDay[n], day, QRect(x, row * frame.rowHeight, w, frame.rowHeight)});
        }
    }
    return placements;
}

} // namespace

QList<Placement> place(const Frame& frame, const QList<PlannerItem>& items)
{
    if (!frame.firstDay.isValid() || frame.width <= 0)
        return {};
    return frame.mode == Mode::Month ? placeMonth(frame, items) : placeTimed(frame, items);
}

} // namespace planner
