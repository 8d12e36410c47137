#include "CategoryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

// Each picture is drawn on a 16 x 16 grid and scaled, so the lines keep their proportions.
void drawCross(QPainter& p)
{
    p.setPen(QPen(QColor(120, 0, 0), 0.8));
    p.setBrush(QColor(220, 20, 30));
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill); // the two bars overlap in the middle
    cross.addRect(QRectF(5.5, 1.5, 5, 13));
    cross.addRect(QRectF(1.5, 5.5, 13, 5));
    p.drawPath(cross.simplified());
}

void drawSyringe(QPainter& p)
{
    // Drawn upright, then turned so the needle points to the lower left.
    p.translate(8, 8);
    p.rotate(45);
    p.translate(-8, -8);
    p.setPen(QPen(QColor(60, 60, 90), 0.8));
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(6, 3, 4, 8.5));                       // barrel
    p.setBrush(QColor(70, 140, 220));
    p.drawRect(QRectF(6.5, 7, 3, 4.2));                     // the vaccine inside
    p.setBrush(QColor(90, 90, 110));
    p.drawRect(QRectF(7.4, 0.6, 1.2, 2.4));                 // plunger rod
    p.drawRect(QRectF(5.8, 0.2, 4.4, 0.9));                 // thumb rest
    p.drawRect(QRectF(4.8, 2.8, 6.4, 0.8));                 // finger grip
    p.setPen(QPen(QColor(110, 110, 120), 0.7));
    p.drawLine(QPointF(8, 11.5), QPointF(8, 15.6));         // needle
}

void drawNotepad(QPainter& p)
{
    p.setPen(QPen(QColor(90, 80, 40), 0.8));
    p.setBrush(QColor(255, 250, 200));
    p.drawRect(QRectF(1.5, 2.5, 10, 12.5));
    p.setBrush(QColor(200, 60, 60));
    p.drawRect(QRectF(1.5, 1, 10, 2));                      // binding
    p.setPen(QPen(QColor(120, 140, 190), 0.7));
    for (qreal y = 6; y < 14.5; y += 2.2)
        p.drawLine(QPointF(3, y), QPointF(10, y));
    // The pencil, leaning across the right edge.
    p.translate(12.5, 9);
    p.rotate(30);
    p.setPen(QPen(QColor(80, 60, 20), 0.6));
    p.setBrush(QColor(245, 190, 40));
    p.drawRect(QRectF(-1.2, -7, 2.4, 9.5));
    QPainterPath tip;
    tip.moveTo(-1.2, 2.5);
    tip.lineTo(1.2, 2.5);
    tip.lineTo(0, 5.5);
    tip.closeSubpath();
    p.setBrush(QColor(235, 205, 160));
    p.drawPath(tip);
}

void drawBook(QPainter& p)
{
    p.setPen(QPen(QColor(30, 40, 90), 0.8));
    p.setBrush(QColor(50, 80, 170));
    p.drawRect(QRectF(1.5, 1.5, 10.5, 13));                 // cover
    p.setBrush(QColor(245, 245, 235));
    p.drawRect(QRectF(12, 2.5, 1.5, 11.5));                 // page edges
    p.setPen(QPen(QColor(30, 40, 90), 1.2));
    p.drawLine(QPointF(3.2, 1.8), QPointF(3.2, 14.2));      // spine
    // The padlock over the lower right corner.
    p.setPen(QPen(QColor(110, 90, 20), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.3, 6.8, 4.4, 5), 0, 180 * 16);
    p.setPen(QPen(QColor(110, 90, 20), 0.7));
    p.setBrush(QColor(240, 200, 50));
    p.drawRect(QRectF(8.5, 9.5, 6, 5.5));
    p.setBrush(QColor(60, 50, 10));
    p.drawEllipse(QPointF(11.5, 11.8), 0.8, 0.8);
}

} // namespace

QPixmap categoryPicture(int index, int size)
{
    if (index < 0 || index >= categoryPictureCount || size <= 0)
        return {};
    // The planner asks for a picture for every item it paints: draw each size once.
    const QString cacheKey = QStringLiteral("salvoria-category-%1-%2").arg(index).arg(size);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    pixmap = QPixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    switch (index) {
    case 0: drawCross(painter); break;
    case 1: drawSyringe(painter); break;
    case 2: drawNotepad(painter); break;
    case 3: drawBook(painter); break;
    }
    painter.end();
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}
