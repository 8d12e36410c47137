#pragma once

#include <QString>
#include <Qt>

namespace report {

enum class Format {
    Text,
    Decimal2, // "1234,50": two decimals with a decimal comma
    Hundredths, // an amount stored as hundredths: 1250 prints "12,50"
    OneDecimal, // 37.25 prints "37,3"
    Date,     // dd.MM.yyyy
};

// One column of a printed record list.
struct ListColumn {
    QString header;
    // A field name, or several joined with a blank ("NAME VORNAME").
    QString fields;
    double width = 30; // mm
    Qt::Alignment alignment = Qt::AlignLeft;
    Format format = Format::Text;
    QString unit = {}; // printed after a value, with a blank: "19,90 €"
};

} // namespace report
