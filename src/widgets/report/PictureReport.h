#pragma once

#include "ReportModel.h"

namespace report {

// One picture on an A4 landscape page with 10 mm margins: a title band, the picture centred
// and scaled to the rest of the page, and a footer with the print date and time and the page.
struct PictureReport {
    QString title;
    QImage picture;

    ReportModel build() const;
};

} // namespace report
