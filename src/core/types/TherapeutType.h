#pragma once

#include "core/RecordType.h"

// The therapists: description of their windows and their inputs (TherapeutModus, TherapeutID, ...).
const RecordType& therapeutType();
RecordContext& therapeutContext();
