/*
 * Builds a ReportModel for a column list. It has a title band with an optional subject line and
 * picture, a header band of column titles over a rule, a one-line detail band with one Field per
 * column, and the shared date-and-page footer. Columns are scaled down together when their widths
 * add up to more than the printable width. A detail band supplied by the caller replaces both the
 * generated header and the generated detail.
 */
#include "ListReport.h"

#include "ReportBands.h"

namespace report {
namespace {

constexpr double margin = 10;
constexpr double cellPadding = 1; // keeps neighbouring columns apart
constexpr double titleHeight = 24;
constexpr double pictureWidth = 45;
constexpr double pictureHeight = 20;
constexpr double headerHeight = 8;
constexpr double detailHeight = 5.5;

Band titleBand(const ListReport& list, double width)
{
    TextStyle style;
    style.font.size = 19;
    style.font.unit = Font::Unit::Pixels;
    style.font.bold = true;
    style.font.underline = true;
    Band band { titleHeight, false, {} };
    // The title stops pictureWidth plus 5 mm short of the right edge, leaving room for the
    // picture.
    band.elements.push_back(Label { QRectF(0, 2, width - pictureWidth - 5, 10), list.title, style });
    if (!list.subjectCaption.isEmpty()) {
        const TextStyle subject = arial(11, true, Qt::AlignLeft | Qt::AlignVCenter);
        band.elements.push_back(Label { QRectF(0, 14, 30, 7), list.subjectCaption, subject });
        // The caption takes the first 30 mm, and the fields run from there to the same gap before
        // the picture.
        band.elements.push_back(Field { QRectF(30, 14, width - pictureWidth - 35, 7), list.subjectFields,
                                        Format::Text, subject });
    }
    if (!list.picture.isNull())
        band.elements.push_back(Image { QRectF(width - pictureWidth, 0, pictureWidth, pictureHeight), list.picture,
                                        Qt::AlignRight | Qt::AlignTop });
    return band;
}

} // namespace

ReportModel ListReport::build() const
{
    ReportModel model;
    model.page.orientation = orientation;
    model.page.margins = QMarginsF(margin, margin, margin, margin);

    const double width = printableSize(orientation, margin).width();

    // Negative widths count as zero, both in this sum and when each column is placed.
    double total = 0;
    for (const ListColumn& column : columns)
        total += qMax(0.0, column.width);
    // For example, columns of 200 and 150 mm on the 277 mm landscape width add up to 350, so scale
    // is about 0.79 and they print about 158 and 119 mm wide.
    const double scale = total > width ? width / total : 1.0;

    Band header { headerHeight, false, {} };
    Band detail { detailHeight, false, {} };
    double x = 0;
    for (const ListColumn& column : columns) {
        const double columnWidth = qMax(0.0, column.width) * scale;
        // Padding is taken from both sides; a column narrower than 2 mm gets a text rectangle of
        // zero width.
        const double textWidth = qMax(0.0, columnWidth - 2 * cellPadding);
        TextStyle title = arial(10, true, column.alignment | Qt::AlignVCenter);
        title.shrinkToFit = true;
        header.elements.push_back(Label { QRectF(x + cellPadding, 0.5, textWidth, headerHeight - 1.5), column.header,
                                          title });
        // A column names its fields separated by blanks; empty parts from repeated blanks are
        // dropped.
        detail.elements.push_back(Field { QRectF(x + cellPadding, 0, textWidth, detailHeight),
                                          column.fields.split(QLatin1Char(' '), Qt::SkipEmptyParts), column.format,
                                          arial(9, false, column.alignment | Qt::AlignVCenter), column.unit });
        // x advances by the full scaled width, so the padding stays inside each column and the
        // columns end exactly at the sum of their widths.
        x += columnWidth;
    }
    header.elements.push_back(Line { QLineF(0, headerHeight - 0.5, width, headerHeight - 0.5), 0.3 });

    model.title = titleBand(*this, width);
    // An own detail band drops the generated header and detail; the title and footer are still
    // used.
    if (this->detail) {
        model.detail = *this->detail;
    } else {
        model.columnHeader = std::move(header);
        model.detail = std::move(detail);
    }
    model.pageFooter = dateAndPageFooter(width, pagePrefix);
    return model;
}

} // namespace report
