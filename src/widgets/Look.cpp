#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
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
    widget->setAutoFillBackground(true);
}

void scaleToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->size();
    scaleForScreen(window, size.width(), size.height());
}

void scaleForScreen(QWidget* window, int screenWidth, int screenHeight)
{
    if (screenWidth == 1024 && screenHeight == 768)
        return;
    // A window not sized by its code yet has the size its layout asks for.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QSize client = window->size();
    const QSize scaled(client.width() * screenWidth / 1024, client.height() * screenHeight / 768);
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(scaled);
    else
        window->resize(scaled);
    // Controls follow the width ratio; with layouts that means the font and fixed sizes.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->minimumWidth() > 0 && child->minimumWidth() == child->maximumWidth())
            child->setFixedWidth(child->minimumWidth() * screenWidth / 1024);
        if (child->minimumHeight() > 0 && child->minimumHeight() == child->maximumHeight())
            child->setFixedHeight(child->minimumHeight() * screenWidth / 1024);
    }
    QFont font = window->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * screenWidth / 1024.0);
    window->setFont(font);
}

} // namespace look
