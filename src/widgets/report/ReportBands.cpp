/*
 * Helpers shared by the print forms: a text style built on Font's Arial defaults, the A4 area
 * inside equal margins, and the standard footer band.
 */
#include "ReportBands.h"

#include <QPageSize>

namespace report {

TextStyle arial(double points, bool bold, Qt::Alignment alignment)
{
    TextStyle style;
    // The size is taken in Font's default unit, points.
    style.font.size = points;
    style.font.bold = bold;
    style.alignment = alignment;
    return style;
}

QSizeF printableSize(QPageLayout::Orientation orientation, double margin)
{
    // Portrait A4 is 210 × 297 mm; landscape swaps the two.
    QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        paper.transpose();
    // The same margin is taken from all four sides, so 10 mm leaves 190 × 277 mm in portrait.
    return paper - QSizeF(2 * margin, 2 * margin);
}

Band dateAndPageFooter(double width, const QString& pagePrefix, const QString& datePrefix)
{
    const TextStyle left = arial(9, false, Qt::AlignLeft | Qt::AlignVCenter);
    const TextStyle right = arial(9, false, Qt::AlignRight | Qt::AlignVCenter);
    Band band { dateAndPageFooterHeight, false, {} };
    // The rule at 1 mm and the 6 mm texts starting at 2 mm all fit within the 8 mm band.
    band.elements.push_back(Line { QLineF(0, 1, width, 1) });
    // Each value gets half the width: the print time at the left, the page number at the right.
    band.elements.push_back(SystemValue { QRectF(0, 2, width / 2, 6), SystemValue::Kind::PrintDateTime,
                                          datePrefix, left });
    band.elements.push_back(SystemValue { QRectF(width / 2, 2, width / 2, 6), SystemValue::Kind::PageNumber,
                                          pagePrefix, right });
    return band;
}

} // namespace report
