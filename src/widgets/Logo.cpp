/*
 * Paints the program's icon into a transparent square pixmap, placing every shape as a fraction of
 * the size so it scales to any size. It draws a rounded square filled with a diagonal gradient of
 * the edit-mode colour, then a cross, then a pulse line across it.
 */
#include "Logo.h"

#include "Look.h"

#include <QPainter>
#include <QPainterPath>

QPixmap productLogo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    QLinearGradient gradient(0, 0, s, s);
    gradient.setColorAt(0, look::editMode().lighter(115));
    gradient.setColorAt(1, look::editMode().darker(140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

    // A white cross, the sign of care.
    painter.setBrush(Qt::white);
    // Bars are 20% of the size across and 68% long, starting at 16%, so a 16% margin remains on
    // each side.
    const qreal bar = s * 0.2;
    painter.drawRoundedRect(QRectF((s - bar) / 2, s * 0.16, bar, s * 0.68), bar * 0.2, bar * 0.2);
    painter.drawRoundedRect(QRectF(s * 0.16, (s - bar) / 2, s * 0.68, bar), bar * 0.2, bar * 0.2);

    // A pulse line across it.
    QPainterPath pulse;
    pulse.moveTo(s * 0.08, s * 0.62);
    pulse.lineTo(s * 0.36, s * 0.62);
    pulse.lineTo(s * 0.44, s * 0.48);
    pulse.lineTo(s * 0.54, s * 0.78);
    pulse.lineTo(s * 0.62, s * 0.62);
    pulse.lineTo(s * 0.92, s * 0.62);
    painter.setBrush(Qt::NoBrush);
    // The pen is at least 1.5 px wide: for size 16, 0.72 becomes 1.5; for size 64 it is 2.88.
    painter.setPen(QPen(QColor(200, 30, 60), qMax(1.5, s * 0.045), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pulse);
    return pixmap;
}
