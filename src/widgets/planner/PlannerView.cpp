/*
 * Paints appointments in a scroll area whose viewport splits into a header strip, a left sidebar
 * and a content area of day columns (day and week) or day rows (month). showRange sets mode and
 * first day, and every change of range, items, row height, size, font or palette goes through
 * relayout, which rebuilds m_placements with planner::place in content coordinates and sizes the
 * vertical scroll bar. Painting and hit testing shift those rectangles by contentOrigin, which
 * subtracts the scroll value, so scrolling only repaints. m_selected indexes m_items and is
 * cleared when the items are replaced.
 */
#include "PlannerView.h"

#include "CategoryPictures.h"
#include "DayNames.h"
#include "widgets/Clock.h"
#include "widgets/Look.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>

namespace {

// In dayOfWeek's numbering Saturday is 6 and Sunday 7, so both count.
bool isWeekend(const QDate& day) { return day.dayOfWeek() >= Qt::Saturday; }

QColor workingColour() { return Qt::white; }
QColor restColour() { return QColor(236, 236, 230); }
QColor weekendColour() { return QColor(218, 218, 214); }
QColor hourLineColour() { return QColor(190, 190, 190); }
QColor halfHourLineColour() { return QColor(226, 226, 226); }

constexpr int shadowOffset = 2;
// Also the inset on an item's right edge in paintItem, leaving room for the left neighbour's
// shadow.
constexpr int itemGap = 3; // keeps neighbouring items and their shadows apart

} // namespace

PlannerView::PlannerView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts on today's day view; this also sizes the scroll bar through relayout.
    showRange(Mode::Day, Clock::today());
}

void PlannerView::showDay(const QDate& day) { showRange(Mode::Day, day); }

void PlannerView::showWeek(const QDate& anyDayOfTheWeek)
{
    // Steps back to Monday: a Wednesday (dayOfWeek 3) moves by 1 - 3 = -2 days.
    showRange(Mode::Week, anyDayOfTheWeek.addDays(1 - anyDayOfTheWeek.dayOfWeek()));
}

void PlannerView::showMonth(const QDate& anyDayOfTheMonth)
{
    // Month mode always starts on the 1st, since dayCount reads daysInMonth from m_firstDay and
    // row n shows day n + 1.
    showRange(Mode::Month, QDate(anyDayOfTheMonth.year(), anyDayOfTheMonth.month(), 1));
}

void PlannerView::showRange(Mode mode, const QDate& firstDay)
{
    // The scroll position is reset only when the mode or first day changes; showing the same range
    // again keeps it.
    const bool sameFrame = mode == m_mode && firstDay == m_firstDay;
    m_mode = mode;
    m_firstDay = firstDay;
    if (!sameFrame)
        verticalScrollBar()->setValue(0);
    relayout();
}

int PlannerView::dayCount() const
{
    switch (m_mode) {
    case Mode::Day: return 1;
    case Mode::Week: return 7;
    // Month length from m_firstDay: 28 to 31 rows.
    case Mode::Month: return m_firstDay.daysInMonth();
    }
    return 1;
}

// One row per day in month mode, else 48 half-hour slots.
int PlannerView::rowCount() const { return m_mode == Mode::Month ? dayCount() : planner::slotsPerDay; }

void PlannerView::setItems(const QList<PlannerItem>& items)
{
    m_items = items;
    // Old indices may not match the new list, so no item stays selected.
    m_selected = -1;
    relayout();
}

void PlannerView::setRowHeight(int pixels)
{
    // A request of 200 becomes 150, of 0 becomes 5; an unchanged height returns without relayout
    // or scrolling.
    const int bounded = qBound(minimumRowHeight, pixels, maximumRowHeight);
    if (bounded == m_rowHeight)
        return;
    // The row at the top stays at the top.
    const int topRow = verticalScrollBar()->value() / m_rowHeight;
    m_rowHeight = bounded;
    relayout();
    // With scroll value 300 and height 30 the top row is 10; after changing to 60, row 10 is at
    // 600. relayout ran first, so the scroll range already admits the new value.
    scrollToRow(topRow);
}

int PlannerView::headerHeight() const
{
    // The month view lists its days in the sidebar and has no column to name.
    return m_mode == Mode::Month ? 0 : fontMetrics().height() + 8;
}

int PlannerView::sidebarWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_mode == Mode::Month)
        return metrics.horizontalAdvance(QStringLiteral("00.00. Mo")) + 14;
    return metrics.horizontalAdvance(QStringLiteral("00:00")) + 14;
}

QPoint PlannerView::contentOrigin() const
{
    // Content y 0 sits at the header's bottom minus the scroll value: scrolled by 120, row 0 lies
    // 120 pixels above the header's bottom.
    return {sidebarWidth(), headerHeight() - verticalScrollBar()->value()};
}

void PlannerView::relayout()
{
    planner::Frame frame;
    frame.mode = m_mode;
    frame.firstDay = m_firstDay;
    frame.dayCount = dayCount();
    frame.rowHeight = m_rowHeight;
    // Width of the day columns only; place returns no placements when this is zero or less, as
    // before the viewport has a size.
    frame.width = viewport()->width() - sidebarWidth();
    m_placements = planner::place(frame, m_items);

    const int visible = viewport()->height() - headerHeight();
    // Range is content height minus the visible part: 48 rows of 30 give 1440; a 600 pixel
    // viewport with a 30 pixel header shows 570, so the maximum is 870.
    verticalScrollBar()->setRange(0, qMax(0, rowCount() * m_rowHeight - visible));
    // Kept at least 1 when the header fills the viewport.
    verticalScrollBar()->setPageStep(qMax(1, visible));
    verticalScrollBar()->setSingleStep(m_rowHeight);
    viewport()->update();
}

QList<PlannerView::Placement> PlannerView::placements() const
{
    const QPoint origin = contentOrigin();
    QList<Placement> shown;
    shown.reserve(m_placements.size());
    for (const planner::Placement& placement : m_placements)
        shown.append({placement.item, placement.day, placement.rect.translated(origin)});
    return shown;
}

int PlannerView::itemAt(const QPoint& point) const
{
    // Header and sidebar cover content scrolled beneath them, so points there hit nothing.
    if (point.y() < headerHeight() || point.x() < sidebarWidth())
        return -1;
    const QPoint inContent = point - contentOrigin();
    // The last drawn lies on top.
    for (auto it = m_placements.crbegin(); it != m_placements.crend(); ++it)
        if (it->rect.contains(inContent))
            return it->item;
    return -1;
}

QRect PlannerView::pictureRect(const QRect& itemRect)
{
    // A fixed 16 pixel square 2 pixels inside the top-left corner, matching categoryPicture's
    // default size.
    return QRect(itemRect.left() + 2, itemRect.top() + 2, 16, 16);
}

QRect PlannerView::rowRect(int row) const
{
    const QPoint origin = contentOrigin();
    return QRect(origin.x(), origin.y() + row * m_rowHeight, viewport()->width() - origin.x(), m_rowHeight);
}

void PlannerView::scrollToRow(int row) { verticalScrollBar()->setValue(row * m_rowHeight); }

void PlannerView::scrollToFirstItem()
{
    // Placements are in content coordinates, so the smallest top serves directly as a scroll
    // value, which the scroll bar keeps within its range.
    int top = -1;
    for (const planner::Placement& placement : m_placements)
        if (top < 0 || placement.rect.top() < top)
            top = placement.rect.top();
    if (top >= 0)
        verticalScrollBar()->setValue(top);
    else
        scrollToRow(m_mode == Mode::Month ? 0 : firstWorkingSlot);
}

void PlannerView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Column widths and the visible height both depend on the viewport size.
    relayout();
}

// Replaces the default, which would move the viewport's pixels and shift header and sidebar too;
// the repaint reads the new value through contentOrigin.
void PlannerView::scrollContentsBy(int, int) { viewport()->update(); }

void PlannerView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Font changes alter header height, sidebar width and text height; the palette's button colour
    // enters the item frame cache key.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        relayout();
}

void PlannerView::select(int item)
{
    // Selecting the selected item again skips the repaint.
    if (item == m_selected)
        return;
    m_selected = item;
    viewport()->update();
}

void PlannerView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the base class; left presses are handled here, also on empty space.
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    const int item = itemAt(point);
    // A press on empty space gets -1 from itemAt and so clears the selection.
    select(item);
    if (item < 0)
        return;
    PlannerItem& shown = m_items[item];
    // An item without a picture, such as one with 40, has no picture spot to click.
    if (categoryPicture(shown.picture).isNull())
        return;
    const QPoint inContent = point - contentOrigin();
    // An item spanning days has several placements, each checked; the picture cycles 0, 1, 2, 3,
    // then back to 0.
    for (const planner::Placement& placement : m_placements)
        if (placement.item == item && pictureRect(placement.rect).contains(inContent)) {
            // Only the picture shown changes; the appointment keeps its stored category.
            shown.picture = shown.picture > 2 ? 0 : shown.picture + 1;
            viewport()->update();
            // Carries the changed copy held in m_items.
            emit itemPictureClicked(shown);
            return;
        }
}

void PlannerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Non-left double clicks and those on empty space go to the base class.
    const int item = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : -1;
    if (item < 0)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    select(item);
    emit itemDoubleClicked(m_items[item]);
}

bool PlannerView::isWorking(const QDate& day, int row) const
{
    if (isWeekend(day))
        return false;
    // Month rows are whole weekdays; in timed views slot 43 (21:30) works and slot 44 (22:00) does
    // not.
    return m_mode == Mode::Month || (row >= firstWorkingSlot && row < endWorkingSlot);
}

void PlannerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Rows first, then items, then sidebar and header last so they cover items scrolled beneath
    // them.
    paintRows(painter, event->rect());

    const QPoint origin = contentOrigin();
    // Its size runs past the viewport, so only its left and top edges clip; the intersection with
    // the exposed rect bounds the rest.
    const QRect content(sidebarWidth(), headerHeight(), viewport()->width(), viewport()->height());
    painter.save();
    painter.setClipRect(content.intersected(event->rect()));
    for (const planner::Placement& placement : m_placements) {
        const QRect rect = placement.rect.translated(origin);
        // Widened by the shadow so a repaint exposing only a shadow still redraws its item.
        if (rect.adjusted(0, 0, shadowOffset, shadowOffset).intersects(event->rect()))
            paintItem(painter, placement.item, rect);
    }
    painter.restore();

    paintSidebar(painter);
    paintHeader(painter);
}

void PlannerView::paintRows(QPainter& painter, const QRect& exposed) const
{
    const QPoint origin = contentOrigin();
    // Month mode has a single column with one row per day.
    const int columns = m_mode == Mode::Month ? 1 : dayCount();
    const int width = viewport()->width() - origin.x();
    // Only rows touching the exposed rect are filled: with origin y 30, height 30 and exposed top
    // 95, drawing starts at row (95 - 30) / 30 = 2.
    const int firstRow = qMax(0, (exposed.top() - origin.y()) / m_rowHeight);
    const int lastRow = qMin(rowCount() - 1, (exposed.bottom() - origin.y()) / m_rowHeight);
    // Window colour covers what rows leave, such as space below the last row.
    painter.fillRect(exposed, palette().color(QPalette::Window));
    for (int column = 0; column < columns; ++column) {
        // Same split as the layout's edge, so cells line up with placed items.
        const int left = origin.x() + int(qint64(width) * column / columns);
        const int right = origin.x() + int(qint64(width) * (column + 1) / columns);
        for (int row = firstRow; row <= lastRow; ++row) {
            const QDate day = m_firstDay.addDays(m_mode == Mode::Month ? row : column);
            const QRect cell(left, origin.y() + row * m_rowHeight, right - left, m_rowHeight);
            const QColor fill = isWorking(day, row) ? workingColour()
                                : isWeekend(day)    ? weekendColour()
                                                    : restColour();
            painter.fillRect(cell, fill);
            // Odd slots end on the full hour, so they get the darker line; in month mode every day
            // does.
            const bool fullLine = m_mode == Mode::Month || row % 2 == 1;
            painter.setPen(fullLine ? hourLineColour() : halfHourLineColour());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        painter.setPen(hourLineColour());
        painter.drawLine(left, exposed.top(), left, exposed.bottom());
    }
}

void PlannerView::paintHeader(QPainter& painter) const
{
    const int height = headerHeight();
    if (height == 0)
        return;
    const QRect bar(0, 0, viewport()->width(), height);
    painter.fillRect(bar, look::editMode());
    painter.setPen(palette().color(QPalette::WindowText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const int left = sidebarWidth();
    const int width = viewport()->width() - left;
    // German names for the day caption whatever the application's locale.
    const QLocale german(QLocale::German);
    const int columns = dayCount();
    for (int column = 0; column < columns; ++column) {
        const QDate day = m_firstDay.addDays(column);
        const int x = left + int(qint64(width) * column / columns);
        const int right = left + int(qint64(width) * (column + 1) / columns);
        const QString caption = m_mode == Mode::Day
                                    ? german.toString(day, QStringLiteral("dddd, d.MMMM"))
                                    : shortDayName(day) + day.toString(QStringLiteral(" dd.MM."));
        painter.drawText(QRect(x, 0, right - x, height), Qt::AlignCenter, caption);
        // The separator pen is set per column and the text pen restored for the next caption.
        painter.setPen(look::editMode().darker(140));
        painter.drawLine(x, 0, x, height - 1);
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.setFont(font());
}

void PlannerView::paintSidebar(QPainter& painter) const
{
    const QPoint origin = contentOrigin();
    const QRect bar(0, headerHeight(), origin.x(), viewport()->height() - headerHeight());
    painter.save();
    painter.setClipRect(bar);
    painter.fillRect(bar, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    const int textHeight = fontMetrics().height();
    if (m_mode == Mode::Month) {
        // Every row holds its day; rows lower than the text leave out days in between.
        const int step = qMax(1, (textHeight + m_rowHeight - 1) / m_rowHeight);
        for (int row = 0; row < rowCount(); row += step) {
            const QDate day = m_firstDay.addDays(row);
            const QRect cell(4, origin.y() + row * m_rowHeight, origin.x() - 8, m_rowHeight * step);
            painter.setPen(isWeekend(day) ? QColor(200, 0, 0) : palette().color(QPalette::ButtonText));
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                             day.toString(QStringLiteral("dd.MM. ")) + shortDayName(day));
        }
    } else {
        const int hourHeight = 2 * m_rowHeight;
        // Row height 5 makes hours 10 pixels high; 16 pixel text gives (16 + 9) / 10 = 2,
        // labelling every second hour.
        const int step = qMax(1, (textHeight + hourHeight - 1) / hourHeight);
        for (int hour = 0; hour < 24; hour += step) {
            const QRect cell(4, origin.y() + hour * hourHeight, origin.x() - 8, hourHeight * step);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1:00").arg(hour));
        }
    }
    painter.setPen(hourLineColour());
    for (int row = 0; row < rowCount(); ++row) {
        const bool boundary = m_mode == Mode::Month || row % 2 == 1;
        if (boundary) {
            // The -1 puts the line on the last pixel row of the day or hour.
            const int y = origin.y() + (row + 1) * m_rowHeight - 1;
            // Timed views draw the hour ticks only across the sidebar's right half.
            painter.drawLine(m_mode == Mode::Month ? 0 : origin.x() / 2, y, origin.x(), y);
        }
    }
    painter.restore();
}

// An item's frame: shadow, body shaded from white to the button colour, caption band and
// border. Many items share a size, and a ready picture is copied far faster than gradients
// and translucent shadows are filled again for every frame.
QPixmap PlannerView::itemFrame(const QSize& size, int captionHeight, bool selected) const
{
    const QColor button = palette().color(QPalette::Button);
    // The key holds every input the frame depends on, so a change of size, caption, selection or
    // button colour builds a new pixmap.
    const QString key = QStringLiteral("salvoria-planner-item-%1x%2-%3-%4-%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(captionHeight)
                            .arg(int(selected))
                            .arg(button.rgba());
    QPixmap frame;
    if (QPixmapCache::find(key, &frame))
        return frame;
    // Enlarged by the shadow offset on both axes; the transparent fill leaves the corners the
    // shadow misses clear.
    frame = QPixmap(size + QSize(shadowOffset, shadowOffset));
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    const QRect body(QPoint(0, 0), size);
    painter.fillRect(body.translated(shadowOffset, shadowOffset), QColor(0, 0, 0, 70));
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, button);
    painter.fillRect(body, shade);
    // The caption band is limited to the body for items lower than a caption.
    painter.fillRect(QRect(0, 0, size.width(), qMin(size.height(), captionHeight)), look::editMode());
    painter.setPen(selected ? QColor(Qt::red) : QColor(90, 90, 90));
    // Shrunk by one so the right and bottom border lines fall inside the body.
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    painter.end();
    // The cache may evict entries, so a later find can miss and draw again.
    QPixmapCache::insert(key, frame);
    return frame;
}

void PlannerView::paintItem(QPainter& painter, int index, const QRect& placed) const
{
    const PlannerItem& item = m_items[index];
    // Leaves 1 pixel at top, left and bottom, and itemGap on the right for the shadow.
    const QRect rect = placed.adjusted(1, 1, -itemGap, -1);
    // Lanes can get too narrow, as with many overlapping items in a small column.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const int textHeight = fontMetrics().height();
    const QRect caption(rect.left(), rect.top(), rect.width(), qMin(rect.height(), textHeight + 4));
    const bool selected = index == m_selected;
    painter.drawPixmap(rect.topLeft(), itemFrame(rect.size(), caption.height(), selected));

    const QPixmap picture = categoryPicture(item.picture);
    int textLeft = rect.left() + 4;
    if (!picture.isNull()) {
        // Placed from the uninset rect, as mousePressEvent tests it, so the drawn and clickable
        // spots match.
        painter.drawPixmap(pictureRect(placed).topLeft(), picture);
        textLeft = pictureRect(placed).right() + 4;
    }
    const QColor textColour = selected ? QColor(Qt::red) : palette().color(QPalette::Text);
    painter.setPen(textColour);
    // Begin and end as stored, even when this part is cut to another day.
    const QString times = item.begin.toString(QStringLiteral("hh:mm")) + u'-' + item.end.toString(QStringLiteral("hh:mm"));
    const QRect captionText(textLeft, caption.top(), rect.right() - 2 - textLeft, caption.height());
    painter.drawText(captionText, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(times + u' ' + item.subject, Qt::ElideRight, captionText.width()));
    // The description fills the body below the caption and is drawn only when a full line fits.
    const QRect notes(rect.left() + 4, caption.bottom() + 2, rect.width() - 8, rect.bottom() - caption.bottom() - 3);
    if (notes.height() >= textHeight && !item.description.isEmpty())
        painter.drawText(notes, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.description);
}
