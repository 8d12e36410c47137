/*
 * Shows a decoded text in a read-only scrolling view that decodes and paints only the lines in the
 * viewport. The vertical scroll bar counts whole lines and the horizontal one counts pixels, so
 * painting starts at the line the vertical value names and shifts every x by the horizontal value.
 * The selection is two positions: an anchor set on a mouse press and a cursor moved by drag and
 * release, put in order with min/max wherever they are used. The horizontal range rests on
 * m_widest, which is measured from the line with the most characters and widened when painting
 * finds a wider line.
 */
#include "LargeTextView.h"

#include "TextFileDecoding.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Space around the text, as the editors leave it.
constexpr int margin = 4;
// Lines are measured and drawn in pieces of this many characters, so a line of megabytes
// costs no more than the part in sight (and what lies to its left).
constexpr qsizetype pieceLength = 256;

} // namespace

LargeTextView::LargeTextView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    // Strong focus lets key presses reach the view, for scrolling and for Ctrl+A and Ctrl+C.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The empty index still holds one empty line, so the bars get valid ranges before any text is
    // set.
    updateScrollBars();
}

void LargeTextView::setTextFile(const QByteArray& bytes)
{
    m_lines = LineIndex(textfile::decoded(bytes));
    // Old positions may lie beyond the new text, so the selection goes back to the start.
    m_anchor = m_cursor = {};
    // The horizontal range depends on m_widest, so it is measured before updateScrollBars runs.
    measureWidest();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

QString LargeTextView::selectedText() const
{
    // When dragging backwards the anchor lies after the cursor, so the two are put in order; equal
    // positions give an empty string.
    return m_lines.text(std::min(m_anchor, m_cursor), std::max(m_anchor, m_cursor));
}

qsizetype LargeTextView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

void LargeTextView::selectAll()
{
    m_anchor = {};
    // end() is the last line at its full length, so a final empty line is selected as well.
    m_cursor = m_lines.end();
    viewport()->update();
}

void LargeTextView::copy() const
{
    // An empty selection leaves the clipboard as it was.
    if (const QString text = selectedText(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void LargeTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    // A line's top plus the ascent gives its baseline.
    const qreal ascent = QFontMetricsF(font()).ascent();
    const int height = lineHeight();
    const Position start = std::min(m_anchor, m_cursor);
    const Position stop = std::max(m_anchor, m_cursor);
    qreal widest = 0;
    int top = margin;
    // Stops after the last line or once a line's top passes the viewport bottom; a partly visible
    // last line is still drawn.
    for (qsizetype line = firstVisibleLine(); line < lineCount() && top < viewport()->height(); ++line, top += height) {
        // drawLine returns 0 for a line cut short, so only lines measured to their end can widen
        // the scroll range.
        widest = std::max(widest, drawLine(painter, line, top + ascent));
        // The test start < stop skips an empty selection; the band and its text are drawn over the
        // line already painted.
        if (start < stop && line >= start.line && line <= stop.line)
            drawSelection(painter, line, top, top + ascent);
    }
    painter.end();
    widen(widest);
}

qreal LargeTextView::drawLine(QPainter& painter, qsizetype line, qreal baseline) const
{
    const QFontMetricsF metrics(font());
    // Screen x of column 0, which is negative when the view is scrolled right.
    const qreal left = margin - horizontalScrollBar()->value();
    const qsizetype length = m_lines.length(line);
    qreal x = left;
    // For example, a line of 1000 characters is taken in pieces starting at 0, 256, 512 and 768,
    // the last piece 232 long.
    for (qsizetype from = 0; from < length; from += pieceLength) {
        const QString piece = m_lines.characters(line, from, std::min(pieceLength, length - from)).toString();
        const qreal width = metrics.horizontalAdvance(piece);
        // Pieces wholly left of the viewport are measured but not drawn, so x stays right for the
        // pieces that follow.
        if (x + width >= 0)
            painter.drawText(QPointF(x, baseline), piece);
        x += width;
        // A line stops early only when more pieces remain; if its last piece crosses the edge, the
        // full width is still returned.
        if (x > viewport()->width() && from + pieceLength < length)
            return 0; // the rest is out of sight and was not measured
    }
    return x - left;
}

void LargeTextView::drawSelection(QPainter& painter, qsizetype line, qreal top, qreal baseline) const
{
    const Position start = std::min(m_anchor, m_cursor);
    const Position stop = std::max(m_anchor, m_cursor);
    const qreal left = margin - horizontalScrollBar()->value();
    // Only the first selected line starts at a column; the others start at 0. Only the last ends
    // at a column; the others end at the line's length.
    const qreal from = left + xOf(line, line == start.line ? start.column : 0);
    qreal to = left + xOf(line, line == stop.line ? stop.column : m_lines.length(line));
    // A selected line end shows as a space's width.
    if (line != stop.line)
        to += QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    const QRectF band(from, top, to - from, lineHeight());
    painter.fillRect(band, palette().brush(QPalette::Highlight));
    painter.save();
    // The clip keeps the redrawn highlighted text inside the band; save and restore keep the clip
    // and pen from affecting the next lines.
    painter.setClipRect(band);
    painter.setPen(palette().color(QPalette::HighlightedText));
    drawLine(painter, line, baseline);
    painter.restore();
}

qreal LargeTextView::xOf(qsizetype line, qsizetype column) const
{
    const QFontMetricsF metrics(font());
    qreal x = 0;
    qsizetype from = 0;
    for (; column - from > pieceLength; from += pieceLength)
        x += metrics.horizontalAdvance(m_lines.characters(line, from, pieceLength).toString());
    return x + metrics.horizontalAdvance(m_lines.characters(line, from, column - from).toString());
}

LargeTextView::Position LargeTextView::positionAt(QPoint point) const
{
    const qsizetype row = point.y() < margin ? -1 : (point.y() - margin) / lineHeight();
    // A point below the last line selects up to the end of the text.
    if (firstVisibleLine() + row >= lineCount())
        return m_lines.end();
    const qsizetype line = std::max<qsizetype>(firstVisibleLine() + row, 0);
    // x in text coordinates, so the margin and horizontal scrolling are taken out.
    const qreal x = point.x() - margin + horizontalScrollBar()->value();
    const QFontMetricsF metrics(font());
    const qsizetype length = m_lines.length(line);
    qreal left = 0;
    for (qsizetype from = 0; from < length; from += pieceLength) {
        const QString piece = m_lines.characters(line, from, std::min(pieceLength, length - from)).toString();
        const qreal width = metrics.horizontalAdvance(piece);
        // The first piece whose right edge lies past x holds the column.
        if (left + width > x) {
            // The last character boundary left of x, then whichever of it and the next is nearer.
            qsizetype low = 0;
            qsizetype high = piece.size();
            while (low < high) {
                // Rounding the middle up means setting low = middle always moves the search
                // forward, so the loop ends.
                const qsizetype middle = (low + high + 1) / 2;
                if (left + metrics.horizontalAdvance(piece.left(middle)) <= x)
                    low = middle;
                else
                    high = middle - 1;
            }
            const qreal before = left + metrics.horizontalAdvance(piece.left(low));
            const qreal after = left + metrics.horizontalAdvance(piece.left(low + 1));
            // For example, x lying 3 px past `before` and 5 px short of `after` gives 3 > 5 false,
            // so the boundary at low is chosen.
            return { line, from + (x - before > after - x ? low + 1 : low) };
        }
        left += width;
    }
    // A point to the right of the line's end, or on an empty line, gives the line's end.
    return { line, length };
}

void LargeTextView::measureWidest()
{
    // Measures only the line with the most characters; widen() corrects this when painting finds a
    // wider line.
    m_widest = xOf(m_lines.longest(), m_lines.length(m_lines.longest()));
}

void LargeTextView::widen(qreal width)
{
    // In a proportional font a line of fewer characters can still be wider than the longest.
    if (width > m_widest) {
        m_widest = width;
        updateScrollBars();
    }
}

void LargeTextView::updateScrollBars()
{
    const int visible = visibleLines();
    // For 100 lines with 30 visible, the range is 0 to 70, so the last line can reach the bottom;
    // the clamp fits the int the bar takes.
    verticalScrollBar()->setRange(0, int(std::clamp<qsizetype>(lineCount() - visible, 0, INT_MAX)));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    // The text's width plus a margin on each side; the range is whatever of that exceeds the
    // viewport.
    const int width = int(std::ceil(m_widest)) + 2 * margin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

int LargeTextView::lineHeight() const
{
    // At least 1, so the divisions in positionAt and visibleLines never divide by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

int LargeTextView::visibleLines() const
{
    // At least 1, so the page step is never zero.
    return std::max(1, (viewport()->height() - 2 * margin) / lineHeight());
}

void LargeTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes both how many lines are visible and the horizontal range.
    updateScrollBars();
}

void LargeTextView::scrollContentsBy(int, int)
{
    // The vertical bar counts lines, not pixels: everything is painted anew.
    viewport()->update();
}

void LargeTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Widths depend on the font, so m_widest is measured again and may shrink.
        measureWidest();
        updateScrollBars();
        viewport()->update();
    }
}

void LargeTextView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    // These keys only scroll the view; the selection is not moved.
    const bool control = event->modifiers() & Qt::ControlModifier;
    QScrollBar* const vertical = verticalScrollBar();
    QScrollBar* const horizontal = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        // Home goes to the lines' start, Ctrl+Home to the text's.
        (control ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        (control ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        // Keys not handled here go to the base class and are not accepted here.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LargeTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // With Shift held the old anchor stays, so the click extends the selection.
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = positionAt(event->position().toPoint());
    // The press also sets the cursor, so a plain click leaves an empty selection.
    selectTo(event->position().toPoint());
}

void LargeTextView::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() reports the buttons held during the move, whereas button() reports the one that
    // changed.
    if (event->buttons() & Qt::LeftButton)
        selectTo(event->position().toPoint());
    else
        QAbstractScrollArea::mouseMoveEvent(event);
}

void LargeTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selectTo(event->position().toPoint());
    else
        QAbstractScrollArea::mouseReleaseEvent(event);
}

void LargeTextView::selectTo(QPoint point)
{
    m_cursor = positionAt(point);
    viewport()->update();
}
