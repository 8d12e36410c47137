/*
 * Works out the size a picture takes on a page and draws it there, at the page's top-left corner.
 */
#include "PicturePrint.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace pictureprint {

QSize printedPictureSize(QSize picture, QSize page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    // w / r and h * r as w * h0 / w0 and h * w0 / h0, so exact sizes stay exact.
    const double w0 = picture.width();
    const double h0 = picture.height();
    double width = w0;
    double height = h0;
    // Enlarges only when the picture is smaller in both directions: 400×300 on a 4000×5000 page
    // becomes 4000×3000.
    if (width < page.width() && height < page.height()) {
        if (width >= height) {
            width = page.width();
            height = width * h0 / w0;
        } else {
            height = page.height();
            width = height * w0 / h0;
        }
    }
    // For example, 3000×6000 on a 4000×5000 page is not enlarged; its height is cut to 5000,
    // giving a width of 2500.
    if (width > page.width()) {
        width = page.width();
        height = width * h0 / w0;
    }
    if (height > page.height()) {
        height = page.height();
        width = height * w0 / h0;
    }
    return QSize(int(width), int(height));
}

bool print(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printable area inside the page margins, in printer pixels at the printer's resolution.
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    painter.drawImage(QRect(QPoint(0, 0), printedPictureSize(picture.size(), page)), picture);
    return painter.end();
}

} // namespace pictureprint
