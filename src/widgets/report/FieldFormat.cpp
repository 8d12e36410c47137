/*
 * Turns a field's raw text into its printed form according to its Format. Numbers may use a point
 * or a comma; they are optionally divided, then written with a fixed number of places and a comma.
 * Dates come out as dd.MM.yyyy. Blank or unparsable text is returned unchanged.
 */
#include "FieldFormat.h"

#include <QDate>

namespace report {
namespace {

// divisor: 100 for a value stored as hundredths.
QString decimals(const QString& text, double divisor = 1, int places = 2)
{
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return text;
    // For example, "1234" with divisor 100 gives 12.34 and prints as "12,34"; no thousands
    // separator is added.
    return QString::number(value / divisor, 'f', places).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString date(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Only the first ten characters are checked, so a dd.MM.yyyy value followed by a time keeps
    // its date and loses the time.
    const QString head = trimmed.left(10);
    if (QDate::fromString(head, QStringLiteral("dd.MM.yyyy")).isValid())
        return head;
    const QDate iso = QDate::fromString(head, Qt::ISODate);
    return iso.isValid() ? iso.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

} // namespace

QString formatValue(const QString& text, Format format)
{
    if (text.trimmed().isEmpty())
        return text;
    switch (format) {
    case Format::Decimal2:
        return decimals(text);
    case Format::Hundredths:
        return decimals(text, 100);
    case Format::OneDecimal:
        return decimals(text, 1, 1);
    case Format::Date:
        return date(text);
    case Format::Text:
        break;
    }
    return text;
}

} // namespace report
