/*
 * Builds the print preview of one patient's appointment list. The constructor reads the list once
 * through readTerminListe, using the period from the settings file and today's date, and keeps it
 * in m_liste. model() lays out a portrait page with a title band, one detail band per line and a
 * date-and-page footer. preview() turns the stored lines into a one-column row source and passes
 * it to the renderer together with the model.
 */
#include "appointments/list/TPrn_TerminAnsForm.h"

#include "data/DataModules.h"
#include "data/LinkEntry.h"
#include "widgets/Clock.h"
#include "widgets/report/ReportBands.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

namespace {

// The same margin goes into the page margins and into printableSize, so the bands are exactly as
// wide as the area between the margins.
constexpr double margin = 10;
constexpr double titleHeight = 24;
constexpr double lineHeight = 4.5;
// The detail band's field and the row source's column meet only through this name, so both must
// use it.
const QString lineField = QStringLiteral("ZEILE");

// Inside the 24-high band the heading takes y 2 to 12, and the caption and the name share the row
// at y 14 to 21. The caption is 30 wide and the name starts at x 30, taking the remaining width -
// 30.
report::Band titleBand(const QString& patient, double width)
{
    report::TextStyle title;
    title.font.size = 19;
    title.font.unit = report::Font::Unit::Pixels;
    title.font.bold = true;
    title.font.underline = true;
    const report::TextStyle subject = report::arial(11, true, Qt::AlignLeft | Qt::AlignVCenter);
    report::Band band { titleHeight, false, {} };
    band.elements.push_back(report::Label { QRectF(0, 2, width, 10), QStringLiteral("Termin-Übersicht"), title });
    band.elements.push_back(report::Label { QRectF(0, 14, 30, 7), QStringLiteral("für Patient:"), subject });
    band.elements.push_back(report::Label { QRectF(30, 14, width - 30, 7), patient, subject });
    return band;
}

// One line of the list per band, so a long list goes on to the next page instead of being
// cut at the end of the first; a line wider than the page wraps.
report::Band lineBand(double width)
{
    report::TextStyle text = report::arial(10, false, Qt::AlignLeft | Qt::AlignTop);
    text.wordWrap = true;
    report::Band band { lineHeight, true, {} };
    band.elements.push_back(report::Field { QRectF(0, 0, width, lineHeight), { lineField }, report::Format::Text, text });
    return band;
}

// Each line of the list becomes a row with a single column, so the renderer repeats the detail
// band once for every line, including the one-space separator lines.
report::TableRowSource linesOf(const TerminListe& liste)
{
    QList<QStringList> rows;
    for (const QString& line : liste.lines)
        rows << QStringList { line };
    return report::TableRowSource(QStringList { lineField }, rows);
}

} // namespace

TPrn_TerminAnsForm::TPrn_TerminAnsForm(const QString& TerminPIDNR, const QString& programDir)
    : m_liste(readTerminListe(DataModules::current().module1().IBTransaction1, TerminPIDNR,
                              terminListZeitraum(programDir), Clock::today()))
{
}

report::ReportModel TPrn_TerminAnsForm::model() const
{
    // The width comes from the same orientation and margin that are set on model.page below, so
    // the bands fit the printed area.
    const double width = report::printableSize(QPageLayout::Portrait, margin).width();
    report::ReportModel model;
    model.page.orientation = QPageLayout::Portrait;
    model.page.margins = QMarginsF(margin, margin, margin, margin);
    // A patient without appointments has an empty name, so patientDisplay is not called and the
    // label beside "für Patient:" stays empty.
    model.title = titleBand(m_liste.name.isEmpty() ? QString() : patientDisplay(m_liste.name, m_liste.vorname), width);
    model.detail = lineBand(width);
    model.pageFooter = report::dateAndPageFooter(width, QStringLiteral("Seite: "));
    return model;
}

void TPrn_TerminAnsForm::preview(QWidget* parent)
{
    // The row source is a local of preview and stays alive for the whole time the renderer and the
    // preview use it.
    report::TableRowSource lines = linesOf(m_liste);
    report::ReportRenderer renderer(model(), lines);
    report::showPreview(renderer, parent, QStringLiteral("Terminansicht"));
}
