#pragma once

#include <QDate>
#include <QString>

// What the planner hands its print list: the view shown (1 day, 2 week, 3 month), the
// range and the patient. Kept up to date by every view change.
struct TerminDruck {
    int TerminDruckAnsicht = 1;
    QDate TerminDruckVon;
    QDate TerminDruckBis; // the week's and the month's last day; unused for a day
    QString TerminDruckPIDNR;
};
