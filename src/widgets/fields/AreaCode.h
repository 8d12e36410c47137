#pragma once

#include <QString>

// The area code of a telephone number with its separator: the text up to and including the
// first "/", or else the first "-", or else the first blank; empty when there is none.
// Filled into the second telephone and fax fields of a new record.
QString areaCodeOf(const QString& number);
