#pragma once

#include "core/RecordType.h"

// The hospitals: description of their windows and their inputs (KHModus, KHID, ...).
const RecordType& khType();
RecordContext& khContext();
