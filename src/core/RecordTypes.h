#pragma once

#include "RecordType.h"

#include <vector>

// Every record type the program describes, for what must hold for all of them.
const std::vector<const RecordType*>& recordTypes();
