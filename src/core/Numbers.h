#pragma once

#include <QString>
#include <optional>

namespace db {
struct Decimal;
}

// Numbers as typed and shown (decimal comma) and as stored; no widgets.
namespace numbers {

// Decimal quantities are stored as hundredths, the value times 100.
enum class HundredthsForm {
    Amount,  // money: always two decimals ("12,50"); an empty field is 0,00
    Measure, // measured values: as few decimals as needed ("37,5"); an empty field is NULL
};

// The hundredths of a typed number, or none for an empty measure. Throws InputError naming
// the field (caption) for anything but digits with at most one decimal comma. An amount is
// cut to two decimals, a measure rounded to them.
std::optional<qint64> parseHundredths(const QString& typed, HundredthsForm form, const QString& caption);
QString formatHundredths(qint64 hundredths, HundredthsForm form);
// A stored column's value in hundredths; its decimals (none are written) are rounded away.
qint64 hundredthsOf(const db::Decimal& stored);

// A whole number of digits only, or none for an empty field; throws InputError naming the
// field for anything else and for numbers beyond an INTEGER column.
std::optional<qint64> parseWholeNumber(const QString& typed, const QString& caption);

} // namespace numbers
