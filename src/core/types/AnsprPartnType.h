#pragma once

#include "core/RecordType.h"

// The contact persons: description of their windows and their inputs (AnsprPartnModus,
// AnsprPartnID, ...).
const RecordType& ansprPartnType();
RecordContext& ansprPartnContext();
