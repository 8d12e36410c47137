/*
 * Time entry on the masked layout "  :  ". setText normalises any parseable time to two-digit
 * hours before aligning it. time reads hours and minutes back from places 0–1 and 3–4.
 */
#include "widgets/fields/TimeField.h"

TimeField::TimeField(QWidget* parent)
    : MaskedDigitsField(emptyText, parent)
{
}

void TimeField::setText(const QString& text)
{
    // The text is trimmed first; "9:15" becomes "09:15". Text that does not parse is aligned as it
    // stands.
    const QTime parsed = QTime::fromString(text.trimmed(), QStringLiteral("h:mm"));
    showAligned(parsed.isValid() ? parsed.toString(timeFormat) : text);
}

QTime TimeField::time() const
{
    const QString current = text();
    const QString hours = digitsOf(current.mid(0, 2));
    const QString minutes = digitsOf(current.mid(3, 2));
    // One hour digit is enough, but the minutes need both digits.
    if (hours.isEmpty() || minutes.size() != 2)
        return {};
    // An hour such as 25 yields an invalid QTime.
    return QTime(hours.toInt(), minutes.toInt());
}

void TimeField::setTime(const QTime& time)
{
    setText(time.isValid() ? time.toString(timeFormat) : QString());
}
