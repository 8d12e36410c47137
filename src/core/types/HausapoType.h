#pragma once

#include "core/RecordType.h"

// The packages of the home pharmacy: description of their windows and their inputs
// (HausapoModus, HausapoID, HausapoSuchBedingung, ...).
const RecordType& hausapoType();
RecordContext& hausapoContext();
