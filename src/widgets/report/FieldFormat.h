#pragma once

#include "ReportModel.h"

namespace report {

// A field's text as printed. Numbers may come with a point or a comma; dates as
// dd.MM.yyyy (with or without a time) or ISO. Text that does not fit the format stays as it is.
QString formatValue(const QString& text, Format format);

} // namespace report
