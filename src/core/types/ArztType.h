#pragma once

#include "core/RecordType.h"

// The doctors: description of their windows and their inputs (ArztModus, ArztID, ...).
const RecordType& arztType();
RecordContext& arztContext();
