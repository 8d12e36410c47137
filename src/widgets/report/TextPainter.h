#pragma once

#include "ReportModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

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

    // Flowing texts (Field::flows), laid out as a text document at the given width.
    double flowHeight(const TextStyle& style, const QString& text, double widthMm);
    // The bottom of every line, in mm from the text's top, top to bottom.
    std::vector<double> flowLineBottoms(const TextStyle& style, const QString& text, double widthMm);
    // Draws the text from the rectangle's top, only the lines that reach into the shown part
    // (mm from the rectangle's top), so a page holds only its own lines.
    void drawFlow(QPainter& painter, const TextStyle& style, const QRectF& rectMm, const QString& text,
                  double shownTopMm, double shownBottomMm);

    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

private:
    struct Prepared {
        Font font;
        QFont qfont;
        QFontMetricsF metrics;
    };
    const Prepared& prepare(const Font& font);
    // Pagination measures a text and drawing sets it right after: the last one is kept.
    QTextDocument& flowDocument(const TextStyle& style, const QString& text, double widthMm);

    std::vector<Prepared> m_fonts;
    std::unique_ptr<QTextDocument> m_flow;
    QString m_flowText;
    Font m_flowFont;
    Qt::Alignment m_flowAlignment;
    double m_flowWidth = -1;
};

} // namespace report
