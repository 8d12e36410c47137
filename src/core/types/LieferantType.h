#pragma once

#include "core/RecordType.h"

// The suppliers: description of their windows and their inputs (LieferantModus, LieferantID, ...).
const RecordType& lieferantType();
RecordContext& lieferantContext();
