#pragma once

#include "core/RecordType.h"

// The manufacturers: description of their windows and their inputs (HerstellerModus, HerstellerID, ...).
const RecordType& herstellerType();
RecordContext& herstellerContext();
