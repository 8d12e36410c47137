#pragma once

#include "core/RecordType.h"

// The medications and home remedies: description of their windows and their inputs
// (ArzneiModus, ArzneiID, ArzneiSuchBedingung, ...).
const RecordType& arzneiType();
RecordContext& arzneiContext();
