#pragma once

#include "core/RecordType.h"

// The patients: description of their windows and their inputs (PatientModus, PatientID,
// PatientListePIDNR, PatientListeAlle, ...).
const RecordType& patientType();
RecordContext& patientContext();
