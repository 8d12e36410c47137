#pragma once

#include <QString>

// What the opener of a measurement chart sets before it creates the window.
struct MesswertChartInputs {
    QString MesswertListePIDNR; // the patient to preselect; without the right the only one charted
    bool MesswertListeAlle = false; // the user may chart every patient
};

MesswertChartInputs& messwertChartInputs();
