#pragma once

#include <QString>

#include <optional>

namespace multilanguage {

// An integer value of a script line: a whole number (decimal, or hexadecimal after "$" or
// "0x"), else a colour name such as "clRed" as a colour value with red in the low byte,
// else hexadecimal after "#". Anything else yields nothing, and the line is skipped.
std::optional<int> scriptInteger(const QString& text);

// The colour value of a name such as "clNavy", ignoring case.
std::optional<int> colourByName(const QString& name);

} // namespace multilanguage
