#pragma once

#include "core/RecordType.h"

// The therapies: description of their windows and their inputs (TherapieModus, TherapieID,
// TherapieSuchBedingung, ...).
const RecordType& therapieType();
RecordContext& therapieContext();
