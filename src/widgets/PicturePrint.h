#pragma once

#include <QSize>

class QImage;
class QPrinter;

namespace pictureprint {

// The size a picture is drawn on a page, in printer pixels: a picture smaller than the
// page in both directions is first enlarged to the page width (landscape or square) or the
// page height (portrait); then one too wide is cut to the page width and one too high to
// the page height, always keeping its proportions, and the result truncated to whole pixels.
QSize printedPictureSize(QSize picture, QSize page);

// Prints the picture alone at the page's top-left corner in that size; false when the
// printer could not be started.
bool print(QPrinter& printer, const QImage& picture);

} // namespace pictureprint
