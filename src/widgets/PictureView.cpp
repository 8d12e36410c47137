/*
 * A scroll area holding a label that shows a copy of the picture as a pixmap. Because the label is
 * not resized with the area, it keeps the picture's size, so it is centred when smaller and
 * scrolls when larger.
 */
#include "PictureView.h"

#include <QLabel>
#include <QPixmap>

PictureView::PictureView(QWidget* parent)
    : QScrollArea(parent)
{
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("Image1"));
    m_label->setAlignment(Qt::AlignCenter);
    setWidget(m_label);
    // Hidden until a picture is set, so only the grey area shows.
    m_label->hide();
}

void PictureView::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_label->setPixmap(QPixmap::fromImage(picture));
    m_label->resize(picture.size());
    // A null picture hides the label; clear() relies on this to leave only the grey area.
    m_label->setVisible(!picture.isNull());
}

void PictureView::clear()
{
    setPicture(QImage());
}
