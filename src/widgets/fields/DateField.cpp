/*
 * Date entry on the masked layout "  .  .    ". setText normalises any parseable date to two-digit
 * day and month before aligning it. date reads the digits back from their fixed places.
 */
#include "widgets/fields/DateField.h"

DateField::DateField(QWidget* parent)
    : MaskedDigitsField(emptyText, parent)
{
}

void DateField::setText(const QString& text)
{
    // "1.2.2024" becomes "01.02.2024" so each digit lands in its place. Text that does not parse
    // is aligned as it stands.
    const QDate parsed = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    showAligned(parsed.isValid() ? parsed.toString(dateFormat) : text);
}

QDate DateField::date() const
{
    const QString current = text();
    // Day, month and year sit at places 0–1, 3–4 and 6–9 of the layout.
    const QString day = digitsOf(current.mid(0, 2));
    const QString month = digitsOf(current.mid(3, 2));
    const QString year = digitsOf(current.mid(6, 4));
    if (day.isEmpty() || month.isEmpty() || year.size() != 4)
        return {};
    // A day that does not exist, such as 31.02.2024, yields an invalid QDate.
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

void DateField::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(dateFormat) : QString());
}
