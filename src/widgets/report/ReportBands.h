#pragma once

#include "ReportModel.h"

// Pieces the print forms share.
namespace report {

TextStyle arial(double points, bool bold, Qt::Alignment alignment);

// The width between the margins of an A4 page in this orientation, in millimetres.
QSizeF printableSize(QPageLayout::Orientation orientation, double margin);

// A rule, then "Druck-Datum/-Uhrzeit: " (or another prefix) with the print date and time at
// the left and the page number after its prefix at the right.
Band dateAndPageFooter(double width, const QString& pagePrefix,
                       const QString& datePrefix = QStringLiteral("Druck-Datum/-Uhrzeit: "));
inline constexpr double dateAndPageFooterHeight = 8;

} // namespace report
