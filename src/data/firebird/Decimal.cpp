#include "Decimal.h"

#include <cstdlib>

namespace db {

double Decimal::toDouble() const
{
    // Divides once per decimal: units 1250 with scale 2 gives 12.5.
    double value = double(units);
    for (int i = 0; i < scale; ++i)
        value /= 10.0;
    return value;
}

QString Decimal::toString(QChar decimalSeparator) const
{
    const bool negative = units < 0;
    // Work on the unsigned magnitude so the most negative value cannot overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    // A scale of zero or less prints the bare integer.
    if (scale <= 0)
        return (negative ? QStringLiteral("-") : QString()) + digits;
    // Pads so that a digit precedes the separator: units 5, scale 2 gives "5", then "005", then
    // "0.05".
    if (digits.size() <= scale)
        digits = QString(scale - digits.size() + 1, QLatin1Char('0')) + digits;
    digits.insert(digits.size() - scale, decimalSeparator);
    return (negative ? QStringLiteral("-") : QString()) + digits;
}

} // namespace db
