#pragma once

#include "core/RecordType.h"

// The change log the database writes for every table: a list to read, never to write.
const RecordType& aenderungType();
RecordContext& aenderungContext();
