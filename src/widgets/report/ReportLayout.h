#pragma once

#include "ReportModel.h"
#include "RowValues.h"

#include <QSizeF>
#include <vector>

namespace report {

class RowSource;
class TextPainter;

struct PlacedBand {
    const Band* band = nullptr;
    double top = 0;    // mm from the paper's top edge
    double height = 0; // mm, after stretching
    int row = -1;      // the row its fields show, -1 for none
    // A band that goes on across a page break is placed once per page: this part of it
    // starts so far below the band's top (mm) and is clipped to its height.
    double offset = 0;
    bool clipped = false;
};

struct Page {
    std::vector<PlacedBand> bands;
};

// Where every band goes: the source is run through once, from its first row.
struct ReportLayout {
    ReportLayout(const ReportModel& model, RowSource& source, const QSizeF& paperMm, TextPainter& text);

    RowValues rows;
    std::vector<Page> pages;
};

} // namespace report
