#pragma once

#include "core/evaluation/HealthReport.h"
#include "widgets/report/ReportModel.h"
#include "widgets/report/RowSource.h"

class QWidget;

// "Gesundheitsreport": one patient's health events on A4 portrait pages, each with its
// doctor, diagnosis, therapy, therapist, medication and home remedy, how well they worked,
// and the remarks, which run on across page breaks however long they are. Printed even
// when no event matches.
class TPRN_GesundheitsRepForm {
public:
    explicit TPRN_GesundheitsRepForm(Gesundheitsreport request);

    report::ReportModel model() const;
    void preview(QWidget* parent) const;
    // False when the file cannot be written.
    bool saveAsPdf(const QString& path) const;

private:
    report::QueryRowSource rows() const;

    Gesundheitsreport m_request;
};
