#pragma once

#include "ReportModel.h"

#include <optional>

namespace report {

// The print list of a record overview: the title (Arial, bold and underlined, 19 pixels)
// with the program's picture at the top right, one header over each column, one line
// per row, and a footer with the print date and time and the page number. Columns
// wider than the page together are narrowed in proportion; a long column title is set
// smaller, long texts in the rows are cut.
struct ListReport {
    QString title;
    QImage picture; // none when null
    std::vector<ListColumn> columns;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QString pagePrefix = QStringLiteral("Seite:");
    // Whose rows the list holds, below the title: "Patient:" and the first row's fields.
    QString subjectCaption = {};
    QStringList subjectFields = {};
    // A detail band of the list's own for each row, instead of one line under column titles.
    std::optional<Band> detail = std::nullopt;

    ReportModel build() const;
};

} // namespace report
