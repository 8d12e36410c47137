/*
 * Paints the main window's work area: a diagonal gradient, the product logo above the centre and
 * two lines of text below it, all sized from the widget's smaller side. For a 1000×600 widget,
 * logoSize is max(64, 600/5) = 120, the title font is 40 pixels and the subtitle font 15. For a
 * 200×200 widget, logoSize is held at 64 and the title font at max(20, 21) = 21.
 */
#include "BackgroundWidget.h"

#include "widgets/Logo.h"
#include "widgets/Look.h"

#include <QPainter>

BackgroundWidget::BackgroundWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

void BackgroundWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, QColor(244, 250, 249));
    gradient.setColorAt(1, look::editMode().lighter(160));
    painter.fillRect(rect(), gradient);

    // Everything is recomputed on each paint, so the picture follows resizing.
    const int logoSize = qMax(64, qMin(width(), height()) / 5);
    const QPixmap logo = productLogo(logoSize);
    const QPoint centre = rect().center();
    painter.setOpacity(0.9);
    // The logo is drawn from logoSize above the centre, its horizontal middle on the centre line.
    painter.drawPixmap(centre.x() - logoSize / 2, centre.y() - logoSize, logo);
    painter.setOpacity(1.0);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(qMax(20, logoSize / 3));
    painter.setFont(font);
    painter.setPen(look::navy());
    // The title box starts a sixth of logoSize below the centre and is half of logoSize tall. The
    // subtitle box is the same box moved down by its own height.
    const QRect text(0, centre.y() + logoSize / 6, width(), logoSize / 2);
    painter.drawText(text, Qt::AlignCenter, QStringLiteral("Ihr Salvoria"));
    font.setBold(false);
    font.setPixelSize(qMax(12, logoSize / 8));
    painter.setFont(font);
    painter.setPen(QColor(60, 90, 90));
    painter.drawText(text.translated(0, logoSize / 2), Qt::AlignCenter,
                     QStringLiteral("Die Gesundheitsdaten Ihrer Familie an einem Ort"));
}
