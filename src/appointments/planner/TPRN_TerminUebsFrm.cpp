/*
 * Prints the appointments the planner shows as a landscape list. The constructor reads the
 * appointments once through forPrint, according to the day or range in the TerminDruck. rows()
 * turns each stored appointment into named fields, repeating the patient text in every row.
 * preview() and saveAsPdf() each build the rows and the model anew and render them. setPatient has
 * to be called before rendering; otherwise the patient label stays empty.
 */
#include "TPRN_TerminUebsFrm.h"

#include "PlannerQueries.h"
#include "data/DataModules.h"
#include "widgets/Logo.h"
#include "widgets/report/ListReport.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"

namespace {

const QString caption = QStringLiteral("Termin-Übersicht");

// The day and month are two digits each, and the hour uses the 24-hour clock.
QString shownMoment(const QDateTime& moment) { return moment.toString(QStringLiteral("dd.MM.yyyy hh:mm")); }

} // namespace

TPRN_TerminUebsFrm::TPRN_TerminUebsFrm(const TerminDruck& druck)
    : m_appointments(plannerqueries::forPrint(DataModules::current().module1().IBTransaction1, druck))
{
}

void TPRN_TerminUebsFrm::setPatient(const QString& text) { m_patient = text; }

report::TableRowSource TPRN_TerminUebsFrm::rows() const
{
    report::TableRowSource rows;
    for (const appointments::Appointment& appointment : m_appointments)
        rows.appendRow({ { QStringLiteral("PATIENT"), m_patient },
                         { QStringLiteral("ITEMSUBJ"), appointment.subject },
                         { QStringLiteral("ITEMBEGIN"), shownMoment(appointment.begin) },
                         { QStringLiteral("ITEMEND"), shownMoment(appointment.end) },
                         { QStringLiteral("ITEMDESC"), appointment.description } });
    return rows;
}

report::ReportModel TPRN_TerminUebsFrm::model() const
{
    report::ListReport list;
    list.title = caption;
    list.picture = productLogo(96).toImage();
    list.orientation = QPageLayout::Landscape;
    // The patient's label is filled by the planner; every row carries it for the title band.
    list.subjectCaption = QStringLiteral("Patient:");
    list.subjectFields = { QStringLiteral("PATIENT") };
    // The column widths add up to 277 and are given in the same units that ListReport uses for its
    // landscape page.
    list.columns = { { QStringLiteral("Betreff:"), QStringLiteral("ITEMSUBJ"), 70 },
                     { QStringLiteral("Beginn:"), QStringLiteral("ITEMBEGIN"), 32 },
                     { QStringLiteral("Ende:"), QStringLiteral("ITEMEND"), 32 },
                     { QStringLiteral("Beschreibung:"), QStringLiteral("ITEMDESC"), 143 } };
    return list.build();
}

void TPRN_TerminUebsFrm::preview(QWidget* parent)
{
    // Rows are rebuilt from the appointments read in the constructor, so there is no new database
    // read.
    report::TableRowSource source = rows();
    report::ReportRenderer renderer(model(), source);
    report::showPreview(renderer, parent, caption);
}

bool TPRN_TerminUebsFrm::saveAsPdf(const QString& path)
{
    report::TableRowSource source = rows();
    report::ReportRenderer renderer(model(), source);
    // Returns whatever the renderer reports for the PDF write.
    return renderer.saveAsPdf(path);
}
