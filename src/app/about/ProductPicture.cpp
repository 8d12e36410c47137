/*
 * Paints the about box picture into a pixmap of the asked size: a diagonal gradient in the
 * edit-mode colour, a red heart outlined in half-transparent white, and a white pulse line across
 * it. Every coordinate is a share of the size, so the picture scales with it.
 */
#include "app/about/ProductPicture.h"

#include "widgets/Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Four cubic curves run from the bottom tip up the left lobe to the notch at 22% of the height and
// mirror down the right; control points reach 5% beyond the box so the lobes bulge.
QPainterPath heart(const QRectF& box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal x = box.left();
    const qreal y = box.top();
    QPainterPath path;
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x + w * 0.05, y + h * 0.62, x - w * 0.05, y + h * 0.12, x + w * 0.27, y + h * 0.04);
    path.cubicTo(x + w * 0.40, y, x + w * 0.48, y + h * 0.10, x + w / 2, y + h * 0.22);
    path.cubicTo(x + w * 0.52, y + h * 0.10, x + w * 0.60, y, x + w * 0.73, y + h * 0.04);
    path.cubicTo(x + w * 1.05, y + h * 0.12, x + w * 0.95, y + h * 0.62, x + w / 2, y + h);
    return path;
}

// Flat on the middle line except for a spike between 36% and 61% of the width, reaching 42% of the
// height up and 30% down.
QPainterPath pulseLine(const QRectF& area)
{
    const qreal mid = area.center().y();
    const qreal w = area.width();
    const qreal x = area.left();
    QPainterPath path;
    path.moveTo(x, mid);
    path.lineTo(x + w * 0.36, mid);
    path.lineTo(x + w * 0.41, mid - area.height() * 0.18);
    path.lineTo(x + w * 0.46, mid + area.height() * 0.30);
    path.lineTo(x + w * 0.52, mid - area.height() * 0.42);
    path.lineTo(x + w * 0.57, mid + area.height() * 0.12);
    path.lineTo(x + w * 0.61, mid);
    path.lineTo(x + w, mid);
    return path;
}

} // namespace

QPixmap productPicture(const QSize& size)
{
    QPixmap picture(size);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, look::editMode().lighter(150));
    background.setColorAt(1, look::editMode().darker(115));
    // Covers every pixel, which the new pixmap does not set itself.
    painter.fillRect(area, background);

    // For the about box's 280 x 142, the heart is about 102 high and 112 wide, centred.
    const qreal side = area.height() * 0.72;
    const QRectF heartBox(area.center().x() - side * 0.55, area.center().y() - side / 2, side * 1.1, side);
    QRadialGradient red(heartBox.center() - QPointF(side * 0.15, side * 0.2), side * 0.8);
    red.setColorAt(0, QColor(240, 96, 96));
    red.setColorAt(1, QColor(170, 20, 40));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2.5));
    painter.setBrush(red);
    painter.drawPath(heart(heartBox));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Inset 12 pixels on each side.
    painter.drawPath(pulseLine(area.adjusted(12, 0, -12, 0)));
    return picture;
}
