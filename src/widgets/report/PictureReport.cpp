/*
 * Builds a one-picture report on a landscape page. A centred title band comes first, then a single
 * detail band sized to the page height that is left, holding the picture, then the shared footer.
 */
#include "PictureReport.h"

#include "ReportBands.h"

namespace report {
namespace {

constexpr double margin = 10;
constexpr double titleHeight = 14;
constexpr double gap = 2;

} // namespace

ReportModel PictureReport::build() const
{
    ReportModel model;
    model.page.orientation = QPageLayout::Landscape;
    model.page.margins = QMarginsF(margin, margin, margin, margin);
    const QSizeF size = printableSize(model.page.orientation, margin);

    TextStyle titleStyle = arial(16, true, Qt::AlignHCenter | Qt::AlignVCenter);
    Band titleBand { titleHeight, false, {} };
    titleBand.elements.push_back(Label { QRectF(0, 2, size.width(), titleHeight - 4), title, titleStyle });
    model.title = std::move(titleBand);

    // The detail band takes what the title and the footer leave, so the picture stays on one page.
    const double detailHeight = size.height() - titleHeight - dateAndPageFooterHeight - gap;
    // With 10 mm margins the landscape printable height is 190 mm, which leaves 190 - 14 - 8 - 2 =
    // 166 mm for the picture.
    Band detail { detailHeight, false, {} };
    // The picture's rectangle fills the whole band; the renderer fits the picture inside it with
    // its aspect ratio kept.
    detail.elements.push_back(Image { QRectF(0, 0, size.width(), detailHeight), picture, Qt::AlignCenter });
    model.detail = std::move(detail);
    model.pageFooter = dateAndPageFooter(size.width(), QStringLiteral("Seite: "));
    return model;
}

} // namespace report
