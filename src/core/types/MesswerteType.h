#pragma once

#include "core/RecordType.h"

// The measured values: description of their windows and their inputs (MesswertModus,
// MesswertID, MesswertPIDNR, MesswertPatientWahl, MesswertListePIDNR, ...).
const RecordType& messwerteType();
RecordContext& messwerteContext();

// One measured quantity as the editor, the list and the print list show it.
struct Messgroesse {
    const char* control;
    const char* label;
    const char* unit;
    const char* column; // stored as the value times 100
    const char* alias;  // the value itself, as the list reads it
    const char* tab;
    int pane;
    const char* group; // the titled box on the page; "" none
    const char* note;  // reference values right of the unit; "" none
};
const std::vector<Messgroesse>& messgroessen();
