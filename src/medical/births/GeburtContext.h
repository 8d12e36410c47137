#pragma once

#include <QtGlobal>

// The inputs of the birth data window; the opener fills them before it creates the window.
struct GeburtContext {
    quint8 GeburtModus = 0; // 0 new, 1 edit, 2 review
    qint32 PatientID = 0;   // the patient whose one birth record is shown; 0 none
};

GeburtContext& geburtContext();
