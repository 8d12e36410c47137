#pragma once

#include "appointments/list/TerminListe.h"
#include "widgets/report/ReportModel.h"

class QWidget;

// "Terminansicht": the appointment list on A4 pages, under the patient's name. The text is
// read afresh when the print is opened, with the period the settings file asks for, and
// flows on over as many pages as it needs.
class TPrn_TerminAnsForm {
public:
    // Throws db::Error when the appointments cannot be read.
    TPrn_TerminAnsForm(const QString& TerminPIDNR, const QString& programDir);

    // The print preview, from which the user prints or saves a PDF file.
    void preview(QWidget* parent);

private:
    report::ReportModel model() const;

    TerminListe m_liste;
};
