/*
 * Turns the shared colours into QColor values, some from the design's packed values through
 * fromTColor and some given directly.
 */
#include "Look.h"

#include <QPalette>
#include <QWidget>

namespace look {

QColor editMode() { return fromTColor(editModeValue); }
QColor reviewMode() { return fromTColor(reviewModeValue); }
QColor gridFixed() { return fromTColor(gridFixedValue); }
QColor infoBackground() { return QColor(255, 255, 225); }
QColor windowBackground() { return QColor(Qt::white); }
QColor moneyGreen() { return QColor(192, 220, 192); }
QColor navy() { return QColor(0, 0, 128); }

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

} // namespace look
