#include "FieldFormat.h"

#include "core/Numbers.h"
#include "data/firebird/Decimal.h"

#include <QDate>
#include <QRegularExpression>

namespace report {
namespace {

QString decimal2(const QString& text)
{
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return text;
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// "1990.00" as the data layer reads an amount kept as hundredths prints "19,90".
QString hundredths(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^(-?\\d+)(?:[.,](\\d*))?$"));
    const QRegularExpressionMatch parts = shape.match(text.trimmed());
    if (!parts.hasMatch())
        return text;
    const QString decimals = parts.captured(2);
    bool ok = false;
    const qint64 units = (parts.captured(1) + decimals).toLongLong(&ok);
    if (!ok)
        return text;
    return numbers::formatHundredths(numbers::hundredthsOf({ units, int(decimals.size()) }),
                                     numbers::HundredthsForm::Amount);
}

QString date(const QString& text)
{
    const QString trimmed = text.trimmed();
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
        return decimal2(text);
    case Format::Hundredths:
        return hundredths(text);
    case Format::Date:
        return date(text);
    case Format::Text:
        break;
    }
    return text;
}

} // namespace report
