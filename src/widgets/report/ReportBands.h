#pragma once

#include "ReportModel.h"

// Pieces the print forms share.
namespace report {

TextStyle arial(double points, bool bold, Qt::Alignment alignment);

// The width between the margins of an A4 page in this orientation, in millimetres.
QSizeF printableSize(QPageLayout::Orientation orientation, double margin);

// A rule, then "Druck-Datum/-Uhrzeit: " with the print date and time at the left and the
// page number after its prefix at the right.
Band dateAndPageFooter(double width, const QString& pagePrefix);
inline constexpr double dateAndPageFooterHeight = 8;

} // namespace report
