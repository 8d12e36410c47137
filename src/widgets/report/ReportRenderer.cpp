/*
 * Draws a ReportModel to a QPrinter or a PDF file. Each print lays the report out again on the
 * printer's paper, which reads the row source again and records a new print time, then paints each
 * page's placed bands in order. Painting is done in units of unitsPerMm per millimetre, scaled
 * once to the device's pixels. Each band is translated to its own origin and clipped when it is
 * only a part or has been shortened. pageCount is 0 until a layout exists.
 */
#include "ReportRenderer.h"

#include "ReportLayout.h"
#include "widgets/Clock.h"

#include <QPainter>
#include <QPrinter>

namespace report {
namespace {

QSizeF a4(QPageLayout::Orientation orientation)
{
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QRectF fitted(const QImage& image, const QRectF& rect, Qt::Alignment alignment)
{
    // The image is scaled to the largest size that fits with its aspect ratio kept and centred,
    // then moved to an edge on any axis the alignment names. For example, a 400 × 200 image in a
    // 100 × 100 rectangle becomes 100 × 50, 25 down from the top.
    const QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    qreal x = rect.left() + (rect.width() - size.width()) / 2;
    qreal y = rect.top() + (rect.height() - size.height()) / 2;
    if (alignment & Qt::AlignLeft)
        x = rect.left();
    else if (alignment & Qt::AlignRight)
        x = rect.right() - size.width();
    if (alignment & Qt::AlignTop)
        y = rect.top();
    else if (alignment & Qt::AlignBottom)
        y = rect.bottom() - size.height();
    return { QPointF(x, y), size };
}

QPen pen(const QColor& colour, double widthMm)
{
    // Widths are given in mm and converted to units; flat caps end the line exactly at its
    // endpoints.
    QPen result(colour, widthMm * unitsPerMm);
    result.setCapStyle(Qt::FlatCap);
    return result;
}

} // namespace

ReportRenderer::ReportRenderer(ReportModel model, RowSource& source)
    : m_model(std::move(model)), m_source(source)
{
}

ReportRenderer::~ReportRenderer() = default;

int ReportRenderer::pageCount() const
{
    return m_layout ? int(m_layout->pages.size()) : 0;
}

void ReportRenderer::layout()
{
    layoutOn(a4(m_model.page.orientation));
}

void ReportRenderer::layoutOn(const QSizeF& paperMm)
{
    // The old layout is freed before the source is read again, and the print time is taken once,
    // so every page shows the same time.
    m_layout.reset();
    m_printedAt = Clock::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    m_layout = std::make_unique<ReportLayout>(m_model, m_source, paperMm, m_text);
}

void ReportRenderer::setUpPrinter(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_model.page.orientation);
    // Full-page coordinates are measured from the paper's edge, so the model's own margins apply.
    printer.setFullPage(true);
}

bool ReportRenderer::print(QPrinter& printer)
{
    // Laid out first: a failing source must not leave a half-written file behind.
    const QPageLayout page = printer.pageLayout();
    const QRectF paper = page.fullRect(QPageLayout::Millimeter);
    // The layout is done on whatever paper the printer currently has, not necessarily the model's
    // A4.
    layoutOn(paper.size());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QRect paperPixels = page.fullRectPixels(printer.resolution());
    // When the printer is not set to full page, its origin is the paintable area; shifting back by
    // that area's corner puts the origin at the paper's corner.
    if (!printer.fullPage())
        painter.translate(-page.paintRectPixels(printer.resolution()).topLeft());
    // Maps units to device pixels on each axis, for example the paper's width in pixels divided by
    // its width in units.
    painter.scale(paperPixels.width() / (paper.width() * unitsPerMm),
                  paperPixels.height() / (paper.height() * unitsPerMm));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    for (size_t i = 0; i < m_layout->pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        paintPage(painter, m_layout->pages[i], int(i) + 1);
    }
    return painter.end();
}

bool ReportRenderer::saveAsPdf(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    return print(printer);
}

void ReportRenderer::paintPage(QPainter& painter, const Page& page, int pageNumber)
{
    for (const PlacedBand& placed : page.bands)
        paintBand(painter, placed, pageNumber);
}

void ReportRenderer::paintBand(QPainter& painter, const PlacedBand& placed, int pageNumber)
{
    const Band& band = *placed.band;
    // The origin is moved up by offset, so a continued part shows its lower portion at placed.top.
    // For example, top 10 with offset 40 puts the band's top at -30 mm, and its 40 mm line lands
    // at 10 mm.
    const QPointF origin(m_model.page.margins.left() * unitsPerMm, (placed.top - placed.offset) * unitsPerMm);
    const bool cut = placed.clipped || placed.height < band.height;
    if (cut) {
        painter.save();
        // The clip is set before translating, in paper units, and only its vertical extent is
        // meant to limit anything.
        painter.setClipRect(QRectF(0, placed.top * unitsPerMm, 1e7, placed.height * unitsPerMm));
    }
    painter.translate(origin);

    // A stretched band lends its extra height to its word-wrapped texts.
    const auto textRect = [&](const QRectF& rect, const TextStyle& style) {
        if (!band.stretch || !style.wordWrap)
            return rect;
        QRectF grown = rect;
        // In band coordinates, offset plus height is the bottom of what this part shows.
        grown.setBottom(qMax(rect.bottom(), placed.offset + placed.height));
        return grown;
    };

    for (const Element& element : band.elements) {
        if (const auto* label = std::get_if<Label>(&element)) {
            m_text.draw(painter, label->style, textRect(label->rect, label->style), label->text);
        } else if (const auto* field = std::get_if<Field>(&element); field && field->flows) {
            // The visible range is passed relative to the field's top, so only the lines of this
            // part are drawn.
            m_text.drawFlow(painter, field->style, field->rect, m_layout->rows.text(placed.row, *field),
                            placed.offset - field->rect.top(), placed.offset + placed.height - field->rect.top());
        } else if (const auto* field = std::get_if<Field>(&element)) {
            m_text.draw(painter, field->style, textRect(field->rect, field->style),
                        m_layout->rows.text(placed.row, *field));
        } else if (const auto* system = std::get_if<SystemValue>(&element)) {
            // m_printedAt was fixed when the layout was made, so every page shows the same time.
            const QString value = system->kind == SystemValue::Kind::PageNumber ? QString::number(pageNumber)
                                                                                : m_printedAt;
            m_text.draw(painter, system->style, system->rect, system->prefix + value);
        } else if (const auto* image = std::get_if<Image>(&element)) {
            // A null image draws nothing.
            if (!image->image.isNull())
                painter.drawImage(fitted(image->image, toUnits(image->rect), image->alignment), image->image);
        } else if (const auto* line = std::get_if<Line>(&element)) {
            painter.setPen(pen(line->colour, line->width));
            // Line points are given in mm and scaled here, because the painter works in units.
            painter.drawLine(QLineF(line->line.p1() * unitsPerMm, line->line.p2() * unitsPerMm));
        } else if (const auto* frame = std::get_if<Frame>(&element)) {
            painter.setPen(pen(frame->colour, frame->width));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toUnits(frame->rect));
        }
    }

    // The translation is undone first, then the restore removes the clip and the saved state.
    painter.translate(-origin);
    if (cut)
        painter.restore();
}

} // namespace report
