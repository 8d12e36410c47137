/*
 * Draws the vertical header's sections normally, then adds a black triangle pointing right in the
 * section of the view's current row.
 */
#include "IndicatorHeader.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPolygon>

IndicatorHeader::IndicatorHeader(QAbstractItemView* view)
    : QHeaderView(Qt::Vertical, view)
    , m_view(view)
{
}

void IndicatorHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex != m_view->currentIndex().row())
        return;
    // For a 20×21 section, half is 5, so the triangle runs from 2 left of the centre, 5 above and
    // below, to a tip 5 to the right.
    const int half = qMax(2, qMin(rect.width(), rect.height()) / 4);
    const QPoint centre = rect.center();
    const QPolygon marker({ QPoint(centre.x() - half / 2, centre.y() - half),
                            QPoint(centre.x() - half / 2, centre.y() + half),
                            QPoint(centre.x() + half, centre.y()) });
    painter->save();
    painter->setClipRect(rect); // the style may leave a narrower clip behind
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPolygon(marker);
    painter->restore();
}
