/*
 * Turns a packed cell into the text it shows under its column's format. plainText is the general
 * conversion for every kind. decimalText, dateText and timeText handle their formats, and parse
 * the plain text when the cell is of another kind. withDecimals rescales a fixed-point decimal to
 * a number of places, rounding half away from zero.
 */
#include "CellText.h"

#include "PackedRow.h"

#include "data/firebird/Decimal.h"

namespace {

using Kind = PackedCell::Kind;

qint64 powerOfTen(int exponent)
{
    // Ten to the exponent by repeated multiplication; an exponent of 0 or less gives 1.
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

const QString dateFormat = QStringLiteral("dd.MM.yyyy");

QDate dateOf(const PackedCell& cell)
{
    // Date cells keep the Julian day number in the integer field.
    return QDate::fromJulianDay(cell.integer);
}

QTime timeOf(const PackedCell& cell)
{
    // Time cells keep milliseconds since midnight in scaleOrMsecs; decimal cells keep their scale
    // there.
    return QTime::fromMSecsSinceStartOfDay(cell.scaleOrMsecs);
}

// The value as plain text, the way the data layer reads any column as text.
QString plainText(const PackedCell& cell)
{
    switch (cell.kind) {
    case Kind::Null:
        return {};
    case Kind::Latin1:
    case Kind::Utf16:
    case Kind::Entered:
        return cell.text();
    case Kind::Integer:
        return QString::number(cell.integer);
    case Kind::Decimal:
        return db::Decimal { cell.integer, cell.scaleOrMsecs }.toString();
    case Kind::Number:
        return QString::number(cell.number);
    case Kind::Date:
        return dateOf(cell).toString(dateFormat);
    case Kind::Time:
        return timeOf(cell).toString(QStringLiteral("hh:mm:ss"));
    case Kind::Timestamp:
        // A timestamp uses both fields: the Julian day and the milliseconds.
        return dateOf(cell).toString(dateFormat) + QLatin1Char(' ') + timeOf(cell).toString(QStringLiteral("hh:mm:ss"));
    }
    return {};
}

// shift: decimal places the stored value is moved by (2 for hundredths); places: shown.
QString decimalText(const PackedCell& cell, int shift = 0, int places = 2)
{
    switch (cell.kind) {
    case Kind::Integer:
        // With a shift of 2, the integer 1250 reads as 12.50 and shows "12,50".
        return withDecimals({ cell.integer, shift }, places);
    case Kind::Decimal:
        return withDecimals({ cell.integer, cell.scaleOrMsecs + shift }, places);
    case Kind::Number:
        // A floating-point number is first rounded to hundredths: 3.14159 becomes 314 at scale 2.
        return withDecimals({ qRound64(cell.number * 100.0), 2 + shift }, places);
    default:
        break;
    }
    // Text holding a number with a decimal point, as the data layer reads it.
    const QString text = plainText(cell);
    const QString value = text.trimmed();
    const qsizetype dot = value.indexOf(QLatin1Char('.'));
    bool ok = false;
    // "12.345" gives units 12345 at scale 3, shown as "12,35". A value that does not parse as a
    // whole number once the dots are removed is returned as its untrimmed text.
    const qint64 units = QString(value).remove(QLatin1Char('.')).toLongLong(&ok);
    if (!ok)
        return text;
    return withDecimals({ units, (dot < 0 ? 0 : int(value.size() - dot - 1)) + shift }, places);
}

QString dateText(const PackedCell& cell)
{
    if (cell.kind == Kind::Date || cell.kind == Kind::Timestamp)
        return dateOf(cell).toString(dateFormat);
    // Other kinds parse the first ten characters as dd.MM.yyyy. A text that does not parse yields
    // an invalid date, which shows as empty.
    return QDate::fromString(plainText(cell).left(10), dateFormat).toString(dateFormat);
}

QString timeText(const PackedCell& cell)
{
    if (cell.kind == Kind::Time || cell.kind == Kind::Timestamp)
        return timeOf(cell).toString(QStringLiteral("hh:mm"));
    // Other kinds must read exactly hh:mm:ss; anything else shows as empty.
    return QTime::fromString(plainText(cell), QStringLiteral("hh:mm:ss")).toString(QStringLiteral("hh:mm"));
}

} // namespace

QString twoDecimals(const db::Decimal& value)
{
    return withDecimals(value, 2);
}

QString withDecimals(const db::Decimal& value, int places)
{
    // The result always carries the requested scale; with equal scales the units stay as they are.
    db::Decimal rounded { value.units, places };
    if (value.scale < places) {
        // Fewer places than wanted: 125 at scale 1 becomes 1250 at scale 2.
        rounded.units = value.units * powerOfTen(places - value.scale);
    } else if (value.scale > places) {
        // One division, so 0,1249 cannot round twice into 0,13.
        const qint64 divisor = powerOfTen(value.scale - places);
        // 1249 at scale 4 to 2 places: the divisor is 100, the quotient 12 and the remainder 49.
        // Since 98 < 100 the result is 12, shown "0,12". For -1255 at scale 3 the remainder is -5,
        // and 10 ≥ 10, so the result is -126.
        const qint64 remainder = value.units % divisor;
        rounded.units = value.units / divisor;
        if (2 * (remainder < 0 ? -remainder : remainder) >= divisor)
            rounded.units += value.units < 0 ? -1 : 1;
    }
    return rounded.toString(QLatin1Char(','));
}

QString cellText(const PackedCell& cell, CellFormat format)
{
    // NULL and text typed into the grid bypass the format entirely.
    if (cell.kind == Kind::Null)
        return {};
    if (cell.kind == Kind::Entered)
        return cell.text();
    switch (format) {
    case CellFormat::Decimal2:
        return decimalText(cell);
    case CellFormat::Hundredths:
        return decimalText(cell, 2);
    case CellFormat::OneDecimal:
        return decimalText(cell, 0, 1);
    case CellFormat::Date:
        return dateText(cell);
    case CellFormat::Time:
        return timeText(cell);
    // Text, flag and check-box columns show the plain conversion.
    case CellFormat::Text:
    case CellFormat::Flag:
    case CellFormat::CheckBox:
        break;
    }
    return plainText(cell);
}
