/*
 * Lays out the health report and feeds it the rows of the request's SQL statement. The helpers in
 * the anonymous namespace build bands out of positioned labels, fields, lines and an image, using
 * shared sizes and two cached text styles. model() puts together a portrait page with equal
 * margins, the title band, the detail band laid out for each event row, and a date-and-page
 * footer. rows() runs the request's statement. preview and saveAsPdf each pair a fresh model with
 * fresh rows in a ReportRenderer.
 */
#include "TPRN_GesundheitsRepForm.h"

#include "core/types/EreignisType.h"
#include "data/DataModules.h"
#include "families/PrintList.h"
#include "widgets/Logo.h"
#include "widgets/report/ReportBands.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"

namespace {

using namespace report;

// Sizes in the report's units: each text line is 5 high, left captions take 46, and the right-hand
// caption of a line starts at 110.
constexpr double margin = 10;
constexpr double lineHeight = 5;
constexpr double captionWidth = 46;
constexpr double rightColumn = 110; // the second caption of a line ("Wirkung:")
constexpr double rightCaptionWidth = 32;

// The style is a function-local static, so it is built once on first use and then shared by every
// element.
const TextStyle& plain()
{
    static const TextStyle style = arial(10, false, Qt::AlignLeft | Qt::AlignVCenter);
    return style;
}

// Captions are read in full: one too wide for its place is set smaller.
const TextStyle& caption()
{
    static const TextStyle style = [] {
        TextStyle made = arial(10, true, Qt::AlignLeft | Qt::AlignVCenter);
        made.shrinkToFit = true;
        return made;
    }();
    return style;
}

// Left-hand pair: the caption runs from 0 to 46 and the field from 46 to 108, stopping 2 short of
// the right column so it does not touch the right caption.
void addLine(Band& band, double y, const QString& text, const QString& field)
{
    band.elements.push_back(Label { QRectF(0, y, captionWidth, lineHeight), text, caption() });
    band.elements.push_back(Field { QRectF(captionWidth, y, rightColumn - captionWidth - 2, lineHeight), { field },
                                    Format::Text, plain() });
}

// Right-hand pair: the caption spans 110 to 142 and the field runs from 142 to the band's width.
// With a width of 190, the field is 190 − 110 − 32 = 48 wide.
void addRight(Band& band, double y, double width, const QString& text, const QString& field)
{
    band.elements.push_back(Label { QRectF(rightColumn, y, rightCaptionWidth, lineHeight), text, caption() });
    band.elements.push_back(Field { QRectF(rightColumn + rightCaptionWidth, y, width - rightColumn - rightCaptionWidth,
                                           lineHeight),
                                    { field }, Format::Text, plain() });
}

// The title band is 34 high. The 22-square logo sits at the left, and the texts start at x 28:
// heading, patient name, evaluation kind, then a rule at 31.
Band titleBand(double width, const QString& auswertungsart)
{
    Band band { 34, false, {} };
    band.elements.push_back(Image { QRectF(0, 0, 22, 22), productLogo(96).toImage(), Qt::AlignLeft | Qt::AlignTop });
    TextStyle heading = arial(16, true, Qt::AlignLeft | Qt::AlignVCenter);
    heading.font.underline = true;
    band.elements.push_back(Label { QRectF(28, 0, width - 28, 9), QStringLiteral("Übersicht von Gesundheitsereignissen"),
                                    heading });
    band.elements.push_back(Label { QRectF(28, 12, 20, 6), QStringLiteral("Patient:"), arial(11, true, Qt::AlignLeft | Qt::AlignVCenter) });
    band.elements.push_back(Field { QRectF(48, 12, width - 48, 6), { QStringLiteral("NAME"), QStringLiteral("VORNAME") },
                                    Format::Text, arial(11, false, Qt::AlignLeft | Qt::AlignVCenter) });
    band.elements.push_back(Label { QRectF(28, 20, width - 28, 6), auswertungsart, plain() });
    band.elements.push_back(Line { QLineF(0, 31, width, 31), 0.4 });
    return band;
}

Band eventBand(double width)
{
    // The rule above each event, since a remark decides where the band ends.
    Band band { 56, false, { Line { QLineF(0, 0.3, width, 0.3), 0.1, Qt::gray } } };
    band.elements.push_back(Field { QRectF(0, 1, 24, lineHeight), { QStringLiteral("BEGINNDATUM") }, Format::Text, caption() });
    band.elements.push_back(Label { QRectF(24, 1, 4, lineHeight), QStringLiteral("-"), caption() });
    band.elements.push_back(Field { QRectF(28, 1, 30, lineHeight), { QStringLiteral("ENDEDATUM") }, Format::Text, caption() });
    addRight(band, 1, width, QStringLiteral("Folgeereignis:"), QStringLiteral("FOLGEEREIGNIS"));
    addLine(band, 7, QStringLiteral("Ereignis:"), QStringLiteral("EREIGNIS"));
    addRight(band, 7, width, QStringLiteral("Körperbereich:"), QStringLiteral("KBEREICH"));
    // Fields that have no right-hand pair run from the caption's edge to the full band width.
    const double full = width - captionWidth;
    band.elements.push_back(Label { QRectF(0, 12, captionWidth, lineHeight), QStringLiteral("Behandelnder Arzt:"), caption() });
    band.elements.push_back(Field { QRectF(captionWidth, 12, full, lineHeight), { QStringLiteral("ARZT") }, Format::Text, plain() });
    band.elements.push_back(Label { QRectF(0, 17, captionWidth, lineHeight), QStringLiteral("Diagnose:"), caption() });
    band.elements.push_back(Field { QRectF(captionWidth, 17, full, lineHeight), { QStringLiteral("MDIAGNOSE") }, Format::Text, plain() });
    addLine(band, 22, QStringLiteral("Therapie:"), QStringLiteral("BEHANDLUNG"));
    addRight(band, 22, width, QStringLiteral("Wirkung:"), QStringLiteral("THERAPIEWIRKUNG"));
    band.elements.push_back(Label { QRectF(0, 27, captionWidth, lineHeight), QStringLiteral("Therapeut:"), caption() });
    band.elements.push_back(Field { QRectF(captionWidth, 27, full, lineHeight), { QStringLiteral("THERAPEUT") }, Format::Text, plain() });
    addLine(band, 32, QStringLiteral("Arznei:"), QStringLiteral("ARZNEI"));
    addRight(band, 32, width, QStringLiteral("Wirkung:"), QStringLiteral("ARZNEIWIRKUNG"));
    addLine(band, 37, QStringLiteral("Hausmittel:"), QStringLiteral("HAUSMITTEL"));
    addRight(band, 37, width, QStringLiteral("Wirkung:"), QStringLiteral("EIGENARZNEIWIRKUNG"));
    addLine(band, 42, QStringLiteral("Ende Arzneieinnahme:"), QStringLiteral("ARZNEIENDEDATUM"));
    band.elements.push_back(Label { QRectF(0, 47, captionWidth, lineHeight), QStringLiteral("Bemerkungen:"), caption() });
    // Remarks are aligned to the top, so wrapped lines start level with the caption instead of
    // being centred in the growing field.
    TextStyle remarkStyle = plain();
    remarkStyle.alignment = Qt::AlignLeft | Qt::AlignTop;
    Field remarks { QRectF(captionWidth, 47.6, full, lineHeight), { QStringLiteral("BEMERKUNGEN") }, Format::Text, remarkStyle };
    // Only the remarks flow. The fixed rows end at 47 + 5 = 52, which fits inside the band's
    // height of 56.
    remarks.flows = true;
    band.elements.push_back(remarks);
    return band;
}

} // namespace

TPRN_GesundheitsRepForm::TPRN_GesundheitsRepForm(Gesundheitsreport request)
    : m_request(std::move(request))
{
}

ReportModel TPRN_GesundheitsRepForm::model() const
{
    ReportModel made;
    made.page.orientation = QPageLayout::Portrait;
    made.page.margins = QMarginsF(margin, margin, margin, margin);
    // The bands are sized from the same margin as the page, so they fill exactly the printable
    // width.
    const double width = printableSize(made.page.orientation, margin).width();
    made.title = titleBand(width, m_request.auswertungsart());
    made.detail = eventBand(width);
    made.pageFooter = dateAndPageFooter(width, QStringLiteral("Seite: "), QStringLiteral("Auswertedatum/-zeit: "));
    return made;
}

QueryRowSource TPRN_GesundheitsRepForm::rows() const
{
    // The statement runs unchanged on the transaction of the event type, taken from the current
    // data modules.
    return statementRows(transactionOf(DataModules::current(), ereignisType().transaction), m_request.sql);
}

void TPRN_GesundheitsRepForm::preview(QWidget* parent) const
{
    // The rows and the renderer are made anew on each call, so every preview and every PDF runs
    // the query again.
    QueryRowSource events = rows();
    ReportRenderer renderer(model(), events);
    showPreview(renderer, parent, QStringLiteral("Gesundheitsreport"));
}

bool TPRN_GesundheitsRepForm::saveAsPdf(const QString& path) const
{
    QueryRowSource events = rows();
    ReportRenderer renderer(model(), events);
    return renderer.saveAsPdf(path);
}
