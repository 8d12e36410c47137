#pragma once

#include "ReportModel.h"
#include "TextPainter.h"

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace report {

class RowSource;
struct Page;
struct PlacedBand;
struct ReportLayout;

// Lays a report out on pages and draws them on a printer, into a PDF file or into the
// preview. Every layout runs through the rows again from the first one.
class ReportRenderer {
public:
    ReportRenderer(ReportModel model, RowSource& source);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    const ReportModel& model() const { return m_model; }

    // Breaks the report into A4 pages in the model's orientation.
    void layout();
    // Pages of the last layout or print; 0 before the first.
    int pageCount() const;

    // A4 in the model's orientation, drawn on the whole paper: the report keeps its own margins.
    void setUpPrinter(QPrinter& printer) const;
    // Lays the report out on the printer's paper and draws every page. False when the
    // printer cannot be opened.
    bool print(QPrinter& printer);
    bool saveAsPdf(const QString& path);

private:
    void layoutOn(const QSizeF& paperMm);
    void paintPage(QPainter& painter, const Page& page, int pageNumber);
    void paintBand(QPainter& painter, const PlacedBand& placed, int pageNumber);

    ReportModel m_model;
    RowSource& m_source;
    TextPainter m_text;
    std::unique_ptr<ReportLayout> m_layout;
    QString m_printedAt;
};

} // namespace report
