/*
 * Paginates a ReportModel: it resets the row source, reads it once, and gives every band instance
 * a page, a top and a height in millimetres. A Paginator places the title, the column header, one
 * detail per row and the summary in that order, tracking the current y against a bottom limit.
 * startPage opens each page and repeats the column header there. Bands with flowing fields are
 * split across pages at line or element edges; other bands move whole to a new page. Footers are
 * added last, at a fixed position, each showing the last row of its own page.
 */
#include "ReportLayout.h"

#include "RowSource.h"
#include "TextPainter.h"

#include <algorithm>

namespace report {
namespace {

// Rounding of millimetre sums must not push a band that fits exactly onto the next page.
constexpr double tolerance = 1e-6;

class Paginator {
public:
    // The usable bottom leaves out the footer only when the footer is on every page. With
    // LastPageOnly the body may use that space, and run() checks the room again at the end.
    Paginator(const ReportModel& model, RowValues& rows, const QSizeF& paperMm, TextPainter& text,
              std::vector<Page>& pages)
        : m_model(model), m_rows(rows), m_paperHeight(paperMm.height()), m_text(text), m_pages(pages)
    {
        m_footerHeight = model.pageFooter ? model.pageFooter->height : 0;
        m_bottom = m_paperHeight - model.page.margins.bottom();
        if (model.footerPages == FooterPages::EveryPage)
            m_bottom -= m_footerHeight;
    }

    void run(RowSource& source)
    {
        source.reset();
        // The value from capture identifies the row for later text lookups; it is -1 when the
        // source has no rows, so the title and header then get -1 too.
        int row = source.next() ? m_rows.capture(source) : -1;
        // The title and the first column header are placed with the first row, so their fields
        // show it.
        startPage();
        place(m_model.title, row);
        place(m_model.columnHeader, row);
        while (row >= 0) {
            place(m_model.detail, row);
            // m_lastRow is the row that repeated headers and the page footers show.
            m_lastRow = row;
            row = source.next() ? m_rows.capture(source) : -1;
        }
        place(m_model.summary, m_lastRow);
        // A last-page-only footer may overlap body content that ran into its space; in that case a
        // fresh page is opened for the footer alone.
        if (m_model.footerPages == FooterPages::LastPageOnly && m_model.pageFooter
            && m_y + m_footerHeight > m_paperHeight - m_model.page.margins.bottom() + tolerance)
            startPage();
        // Closes the final page's entry, so m_pageLastRow holds exactly one row per page for
        // placeFooters.
        m_pageLastRow.push_back(m_lastRow);
        placeFooters();
    }

private:
    double heightOf(const Band& band, int row)
    {
        // Flowing fields always grow the band; word-wrapped texts grow it only when it stretches.
        // For example, a flowing field at top 3 whose text needs 20 mm makes a 5 mm band 23 mm
        // tall.
        double height = band.height;
        for (const Element& element : band.elements) {
            const auto* field = std::get_if<Field>(&element);
            if (field && field->flows)
                height = qMax(height, field->rect.top()
                                  + m_text.flowHeight(field->style, m_rows.text(row, *field), field->rect.width()));
        }
        if (!band.stretch)
            return height;
        for (const Element& element : band.elements) {
            if (const auto* label = std::get_if<Label>(&element); label && label->style.wordWrap)
                height = qMax(height, label->rect.top()
                                  + m_text.wrappedHeight(label->style, label->text, label->rect.width()));
            else if (const auto* field = std::get_if<Field>(&element); field && field->style.wordWrap && !field->flows)
                height = qMax(height, field->rect.top()
                                  + m_text.wrappedHeight(field->style, m_rows.text(row, *field), field->rect.width()));
        }
        return height;
    }

    static bool flows(const Band& band)
    {
        return std::any_of(band.elements.begin(), band.elements.end(), [](const Element& element) {
            const auto* field = std::get_if<Field>(&element);
            return field && field->flows;
        });
    }

    // Where the band may be broken: between the lines of its flowing texts and below its
    // other elements, never through a line or an element. In mm from the band's top.
    std::vector<double> breakPoints(const Band& band, int row, double height)
    {
        // Each line of a flowing field spans from the previous line's bottom to its own, and that
        // bottom is a candidate break. Other elements contribute their bounds and their bottom
        // edge.
        std::vector<std::pair<double, double>> solid; // top and bottom of what must stay whole
        std::vector<double> points;
        for (const Element& element : band.elements) {
            const auto* field = std::get_if<Field>(&element);
            if (field && field->flows) {
                double lineTop = field->rect.top();
                for (double bottom :
                     m_text.flowLineBottoms(field->style, m_rows.text(row, *field), field->rect.width())) {
                    solid.emplace_back(lineTop, field->rect.top() + bottom);
                    points.push_back(field->rect.top() + bottom);
                    lineTop = field->rect.top() + bottom;
                }
                continue;
            }
            const QRectF rect = boundsOf(element);
            // An element with neither width nor height neither blocks a break nor offers one.
            if (rect.isNull())
                continue;
            solid.emplace_back(rect.top(), rect.bottom());
            points.push_back(rect.bottom());
        }
        std::vector<double> allowed;
        for (double point : points) {
            // Breaks at the band's very top or bottom are left out; a cut there would place
            // nothing or everything.
            if (point <= tolerance || point >= height - tolerance)
                continue;
            // A candidate strictly inside any solid span is rejected, while one at an edge within
            // tolerance is kept. For example, a label spanning 0 to 10 rejects a break at 6 that
            // comes from a flowing line beside it.
            const bool inside = std::any_of(solid.begin(), solid.end(), [point](const auto& part) {
                return part.first + tolerance < point && point < part.second - tolerance;
            });
            if (!inside)
                allowed.push_back(point);
        }
        std::sort(allowed.begin(), allowed.end());
        return allowed;
    }

    static QRectF boundsOf(const Element& element)
    {
        return std::visit(
            [](const auto& part) -> QRectF {
                using Part = std::decay_t<decltype(part)>;
                // A line has no rectangle, so its two endpoints are used; normalized keeps top
                // above bottom for reversed endpoints.
                if constexpr (std::is_same_v<Part, Line>)
                    return QRectF(part.line.p1(), part.line.p2()).normalized();
                else
                    return part.rect;
            },
            element);
    }

    // Puts as much of a flowing band on each page as whole lines allow.
    void placeBroken(const Band& band, int row, double height)
    {
        const std::vector<double> points = breakPoints(band, row, height);
        double offset = 0;
        while (true) {
            const double room = m_bottom - m_y;
            // The rest fits on this page, so it is placed whole; it is marked clipped only when it
            // continues from an earlier part.
            if (offset + room >= height - tolerance) {
                m_pages.back().bands.push_back({ &band, m_y, height - offset, row, offset, offset > 0 });
                m_y += height - offset;
                return;
            }
            // Points are sorted, so the last one that fits the room wins. For example, points 8,
            // 16 and 24 with offset 0 and room 20 give a cut at 16.
            double cut = offset;
            for (double point : points)
                if (point > offset + tolerance && point <= offset + room + tolerance)
                    cut = point;
            // If no break fits, a page with content is ended and the part is retried on a fresh
            // page. On an already empty page it is cut at the page bottom instead, which keeps the
            // loop from repeating forever.
            if (cut <= offset) {
                if (m_hasContent) {
                    startPage();
                    continue;
                }
                cut = offset + room; // a single line taller than a page
            }
            m_pages.back().bands.push_back({ &band, m_y, cut - offset, row, offset, true });
            m_y += cut - offset;
            offset = cut;
            // Every part except the last fills out its page and is followed by a new one.
            startPage();
        }
    }

    void startPage()
    {
        // Records the last row the closing page showed, for that page's footer.
        if (!m_pages.empty())
            m_pageLastRow.push_back(m_lastRow);
        m_pages.emplace_back();
        m_y = m_model.page.margins.top();
        m_hasContent = false;
        // Pages after the first start with the column header, showing the last printed row. It
        // goes through put, not place, and leaves m_hasContent false, so a band that cannot fit
        // below the header alone is cut rather than pushed from page to page.
        if (m_pages.size() > 1 && m_model.columnHeader)
            put(*m_model.columnHeader, m_lastRow, heightOf(*m_model.columnHeader, m_lastRow));
    }

    void place(const std::optional<Band>& band, int row)
    {
        if (!band)
            return;
        const double height = heightOf(*band, row);
        // Only flowing bands that do not fit are broken; the ones that fit take the normal path
        // below.
        if (flows(*band) && m_y + height > m_bottom + tolerance) {
            placeBroken(*band, row, height);
            m_hasContent = true;
            return;
        }
        // A band that does not fit moves to a new page, unless the page is still empty, in which
        // case put cuts it.
        if (m_y + height > m_bottom + tolerance && m_hasContent)
            startPage();
        put(*band, row, height);
        m_hasContent = true;
    }

    // A band taller than the room left on an otherwise empty page is cut off there.
    void put(const Band& band, int row, double wanted)
    {
        // The height is clamped to the room left. For example, a 50 mm band with 30 mm left gets
        // 30 mm, and the renderer clips it because that is less than the band's height.
        const double height = qMin(wanted, qMax(0.0, m_bottom - m_y));
        m_pages.back().bands.push_back({ &band, m_y, height, row });
        m_y += height;
    }

    void placeFooters()
    {
        if (!m_model.pageFooter)
            return;
        // The footer sits right above the bottom margin of the paper, wherever the body ended.
        const double top = m_paperHeight - m_model.page.margins.bottom() - m_footerHeight;
        // With LastPageOnly, only the last page, which run() made sure has room, gets the footer.
        const size_t first = m_model.footerPages == FooterPages::EveryPage ? 0 : m_pages.size() - 1;
        for (size_t i = first; i < m_pages.size(); ++i)
            m_pages[i].bands.push_back({ &*m_model.pageFooter, top, m_footerHeight, m_pageLastRow[i] });
    }

    const ReportModel& m_model;
    RowValues& m_rows;
    double m_paperHeight;
    TextPainter& m_text;
    std::vector<Page>& m_pages;
    double m_footerHeight = 0;
    double m_bottom = 0;
    // The top of the next band, in mm from the paper's top edge.
    double m_y = 0;
    // Whether the current page holds anything besides a repeated column header.
    bool m_hasContent = false;
    int m_lastRow = -1;
    std::vector<int> m_pageLastRow;
};

} // namespace

// The whole layout happens in the constructor: rows is built from the model first, then the
// temporary Paginator fills rows and pages.
ReportLayout::ReportLayout(const ReportModel& model, RowSource& source, const QSizeF& paperMm, TextPainter& text)
    : rows(model)
{
    Paginator(model, rows, paperMm, text, pages).run(source);
}

} // namespace report
