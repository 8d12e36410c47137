#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

// A picture at its own size, centred in a grey area that scrolls when the picture is
// larger. Keeps the decoded picture as it was given (format, colour table) besides
// what is drawn.
class PictureView : public QScrollArea {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void clear();
    const QImage& picture() const { return m_picture; }

private:
    QLabel* m_label;
    QImage m_picture;
};
