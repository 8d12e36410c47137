#pragma once

#include "core/RecordType.h"

// The health insurers: description of their windows and their inputs (KKModus, KKID, ...).
const RecordType& kkType();
RecordContext& kkContext();
