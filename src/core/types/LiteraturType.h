#pragma once

#include "core/RecordType.h"

// The literature: description of its windows and their inputs (LiteraturModus, LiteraturID, ...).
const RecordType& literaturType();
RecordContext& literaturContext();
