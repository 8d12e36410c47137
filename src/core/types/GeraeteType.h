#pragma once

#include "core/RecordType.h"

// The devices: description of their windows and their inputs (GeraeteModus, GeraeteID).
const RecordType& geraeteType();
RecordContext& geraeteContext();
