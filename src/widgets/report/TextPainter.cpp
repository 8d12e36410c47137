/*
 * Turns report fonts into Qt fonts sized in hundredths of a millimetre, and measures and draws
 * text in those units. Prepared fonts and their metrics are kept in a vector that is searched
 * linearly and reused by every call. Single-line text is shrunk or elided as needed and drawn at a
 * computed baseline. Flowing text goes through one cached QTextDocument, so the line bottoms
 * measured for page breaks come from the same layout that is drawn, clipped to the lines of one
 * page.
 */
#include "TextPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace report {
namespace {

QFont toQFont(const Font& font)
{
    // Points are 1/72 inch; any other unit is taken as 1/96 inch. Example: 12 pt is 1/6 inch, 4.23
    // mm, which gives a pixel size of 423 units.
    const double inches = font.unit == Font::Unit::Points ? font.size / 72.0 : font.size / 96.0;
    QFont result(font.family);
    // The size is kept at one or more, so a tiny font never rounds to a pixel size of zero.
    result.setPixelSize(qMax(1, qRound(inches * 25.4 * unitsPerMm)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Hinting would make widths depend on the size in device pixels.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QString singleLine(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString line = text;
    // A CR LF pair is replaced first, so it becomes one space rather than two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

// What a rich text editor saves; anything else is plain text, even with a "<" in it.
bool isHtmlDocument(const QString& text)
{
    // Only the start of the text is checked, with surrounding whitespace removed.
    const QString start = text.left(64).trimmed();
    return start.startsWith(QLatin1String("<!DOCTYPE HTML"), Qt::CaseInsensitive)
        || start.startsWith(QLatin1String("<html"), Qt::CaseInsensitive);
}

} // namespace

TextPainter::TextPainter() = default;
TextPainter::~TextPainter() = default;

QRectF toUnits(const QRectF& mm)
{
    return { mm.x() * unitsPerMm, mm.y() * unitsPerMm, mm.width() * unitsPerMm, mm.height() * unitsPerMm };
}

const TextPainter::Prepared& TextPainter::prepare(const Font& font)
{
    // The returned reference points into m_fonts, and push_back may move its elements, so a caller
    // must not keep the reference across another prepare() call.
    for (const Prepared& prepared : m_fonts)
        if (prepared.font == font)
            return prepared;
    const QFont qfont = toQFont(font);
    m_fonts.push_back({ font, qfont, QFontMetricsF(qfont) });
    return m_fonts.back();
}

double TextPainter::wrappedHeight(const TextStyle& style, const QString& text, double widthMm)
{
    const Prepared& prepared = prepare(style.font);
    // The huge height leaves the box open downwards, so boundingRect reports the full wrapped
    // height.
    const QRectF available(0, 0, widthMm * unitsPerMm, 1e9);
    const int flags = (style.alignment & Qt::AlignHorizontal_Mask).toInt() | Qt::TextWordWrap;
    return prepared.metrics.boundingRect(available, flags, text).height() / unitsPerMm;
}

void TextPainter::draw(QPainter& painter, const TextStyle& style, const QRectF& rectMm, const QString& text)
{
    if (text.isEmpty())
        return;
    const QRectF rect = toUnits(rectMm);
    QString shown = style.wordWrap ? text : singleLine(text);
    const Prepared* fitting = &prepare(style.font);
    if (style.shrinkToFit && !style.wordWrap) {
        Font smaller = style.font;
        // Each step takes 95% of the previous size and stops before going below half the style's
        // size. Example: 10 pt goes through 9.5, 9.025 and so on, and ends near 5.13 pt.
        while (fitting->metrics.horizontalAdvance(shown) > rect.width() && smaller.size * 0.95 >= style.font.size / 2) {
            smaller.size *= 0.95;
            fitting = &prepare(smaller);
        }
    }
    const Prepared& prepared = *fitting;
    painter.setFont(prepared.qfont);
    painter.setPen(style.colour);
    if (style.wordWrap) {
        // The text keeps its own line breaks here; only the single-line path flattens them.
        painter.drawText(rect, style.alignment.toInt() | Qt::TextWordWrap, text);
        return;
    }

    qreal width = prepared.metrics.horizontalAdvance(shown);
    if (width > rect.width()) {
        // Eliding comes after shrinking, so the ellipsis appears only when even the smallest
        // allowed size is too wide.
        shown = prepared.metrics.elidedText(shown, Qt::ElideRight, rect.width());
        width = prepared.metrics.horizontalAdvance(shown);
    }
    qreal x = rect.left();
    if (style.alignment & Qt::AlignRight)
        x = rect.right() - width;
    else if (style.alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    const qreal ascent = prepared.metrics.ascent();
    const qreal descent = prepared.metrics.descent();
    // With no vertical flag the glyphs are centred. Example: ascent 300 and descent 80 in a
    // rectangle centred at y = 500 put the baseline at 610.
    qreal baseline = rect.center().y() + (ascent - descent) / 2;
    if (style.alignment & Qt::AlignTop)
        baseline = rect.top() + ascent;
    else if (style.alignment & Qt::AlignBottom)
        baseline = rect.bottom() - descent;
    painter.drawText(QPointF(x, baseline), shown);
}

QTextDocument& TextPainter::flowDocument(const TextStyle& style, const QString& text, double widthMm)
{
    // Any difference in text, font, alignment or width rebuilds the document, so switching between
    // two texts rebuilds it on every call.
    if (m_flow && m_flowText == text && m_flowFont == style.font && m_flowAlignment == style.alignment
        && m_flowWidth == widthMm)
        return *m_flow;
    m_flow = std::make_unique<QTextDocument>();
    // With no margin the document's top lines up with the rectangle's top, so the line bottoms
    // measured here match where the lines are drawn.
    m_flow->setDocumentMargin(0);
    m_flow->setDefaultFont(prepare(style.font).qfont);
    QTextOption option = m_flow->defaultTextOption();
    option.setAlignment(style.alignment & Qt::AlignHorizontal_Mask);
    // A word wider than the column is broken inside the word instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_flow->setDefaultTextOption(option);
    if (isHtmlDocument(text))
        m_flow->setHtml(text);
    else
        m_flow->setPlainText(text);
    m_flow->setTextWidth(widthMm * unitsPerMm);
    m_flowText = text;
    m_flowFont = style.font;
    m_flowAlignment = style.alignment;
    m_flowWidth = widthMm;
    return *m_flow;
}

double TextPainter::flowHeight(const TextStyle& style, const QString& text, double widthMm)
{
    if (text.isEmpty())
        return 0;
    return flowDocument(style, text, widthMm).size().height() / unitsPerMm;
}

std::vector<double> TextPainter::flowLineBottoms(const TextStyle& style, const QString& text, double widthMm)
{
    std::vector<double> bottoms;
    if (text.isEmpty())
        return bottoms;
    QTextDocument& document = flowDocument(style, text, widthMm);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // The block's top is added to the line's position within its block, giving each
            // bottom's distance from the document's top.
            bottoms.push_back((blockTop + line.y() + line.height()) / unitsPerMm);
        }
    }
    return bottoms;
}

void TextPainter::drawFlow(QPainter& painter, const TextStyle& style, const QRectF& rectMm, const QString& text,
                           double shownTopMm, double shownBottomMm)
{
    if (text.isEmpty())
        return;
    QTextDocument& document = flowDocument(style, text, rectMm.width());
    const QRectF rect = toUnits(rectMm);
    painter.save();
    // After this translation, the document and its clip both use coordinates measured from the
    // text's top.
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, style.colour);
    // A line ending right at the shown part's top belongs to the page before.
    constexpr double edge = 0.01;
    // The shown part is narrowed by the edge at both ends, so a line starting exactly at its
    // bottom is left off this page as well.
    context.clip = QRectF(0, (shownTopMm + edge) * unitsPerMm, rect.width(),
                          (shownBottomMm - shownTopMm - 2 * edge) * unitsPerMm);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace report
