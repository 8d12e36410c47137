#include "CellText.h"

#include "data/firebird/Query.h"

namespace {

qint64 powerOfTen(int exponent)
{
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

} // namespace

QString twoDecimals(const db::Decimal& value)
{
    db::Decimal rounded { value.units, 2 };
    if (value.scale < 2) {
        rounded.units = value.units * powerOfTen(2 - value.scale);
    } else if (value.scale > 2) {
        // One division, so 0,1249 cannot round twice into 0,13.
        const qint64 divisor = powerOfTen(value.scale - 2);
        const qint64 remainder = value.units % divisor;
        rounded.units = value.units / divisor;
        if (2 * (remainder < 0 ? -remainder : remainder) >= divisor)
            rounded.units += value.units < 0 ? -1 : 1;
    }
    return rounded.toString(QLatin1Char(','));
}

QString cellText(const db::Query& query, int column, CellFormat format)
{
    if (query.isNull(column))
        return {};
    switch (format) {
    case CellFormat::Decimal2:
        return twoDecimals(query.decimal(column));
    case CellFormat::Date:
        return query.date(column).toString(QStringLiteral("dd.MM.yyyy"));
    case CellFormat::Time:
        return query.time(column).toString(QStringLiteral("hh:mm"));
    case CellFormat::Text:
    case CellFormat::Flag:
        break;
    }
    return query.text(column);
}
