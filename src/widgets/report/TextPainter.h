#pragma once

#include "ReportModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <vector>

class QPainter;

namespace report {

// Pages are drawn in hundredths of a millimetre. Fonts are sized in these units too, so
// measuring a text gives the same answer for the preview, a printer and a PDF file.
inline constexpr double unitsPerMm = 100;

QRectF toUnits(const QRectF& mm);

// Measures and draws texts; fonts and their metrics are prepared once per font.
class TextPainter {
public:
    // Millimetres a word-wrapped text needs at the given width.
    double wrappedHeight(const TextStyle& style, const QString& text, double widthMm);
    // Draws into a rectangle in millimetres. A single-line text that is too wide is set
    // smaller when its style shrinks to fit, and cut with an ellipsis when it still does
    // not fit; a word-wrapped one is clipped at the rectangle's bottom.
    void draw(QPainter& painter, const TextStyle& style, const QRectF& rectMm, const QString& text);

private:
    struct Prepared {
        Font font;
        QFont qfont;
        QFontMetricsF metrics;
    };
    const Prepared& prepare(const Font& font);

    std::vector<Prepared> m_fonts;
};

} // namespace report
