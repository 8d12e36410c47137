#pragma once

#include "core/RecordType.h"

// The health costs of a patient: description of their windows and their inputs (KostenModus,
// KostenID, KostenPIDNR, KostenPatientWahl, KostenListePIDNR, KostenListeAlle). The list of
// one year (the costs whose invoice date lies in it) is opened with the context's listeJahr.
const RecordType& kostenType();
RecordContext& kostenContext();
