#pragma once

#include "TerminDruck.h"
#include "appointments/store/AppointmentStore.h"

#include "widgets/report/ReportModel.h"
#include "widgets/report/RowSource.h"

#include <vector>

class QWidget;

// "Termin-Übersicht": the appointments of the day, week or month the planner shows, as a
// landscape list with subject, begin, end and description. It reads its own rows once, when
// it is created, so the list prints what was stored at that moment. Throws db::Error when
// they cannot be read.
class TPRN_TerminUebsFrm {
public:
    explicit TPRN_TerminUebsFrm(const TerminDruck& druck);

    // The label under the title: the patient's name, ", " and first name.
    void setPatient(const QString& text);
    int rowCount() const { return int(m_appointments.size()); }

    report::ReportModel model() const;
    void preview(QWidget* parent);
    bool saveAsPdf(const QString& path);

private:
    report::TableRowSource rows() const;

    std::vector<appointments::Appointment> m_appointments;
    QString m_patient;
};
