#include "widgets/fields/TimeField.h"

namespace {

constexpr QChar maskBlank = u'_';

// Digit places keep their digit, every other place becomes a blank; the colon is fixed.
QString alignedToMask(const QString& text)
{
    QString aligned = TimeField::emptyText;
    for (qsizetype i = 0; i < aligned.size() && i < text.size(); ++i) {
        if (aligned[i] == u' ' && text[i] >= u'0' && text[i] <= u'9')
            aligned[i] = text[i];
    }
    return aligned;
}

// A part with blanks only around its digits; empty when it holds anything else.
QString digitsOf(const QString& part)
{
    const QString trimmed = part.trimmed();
    for (QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return {};
    }
    return trimmed;
}

} // namespace

TimeField::TimeField(QWidget* parent)
    : QLineEdit(parent)
{
    // Every digit place may stay open, so a partly typed time survives setText();
    // time() decides what counts as a time.
    setInputMask(QStringLiteral("00:00;") + maskBlank);
}

QString TimeField::text() const
{
    QString shown = displayText();
    shown.replace(maskBlank, u' ');
    return shown;
}

void TimeField::setText(const QString& text)
{
    const QTime parsed = QTime::fromString(text.trimmed(), QStringLiteral("h:mm"));
    QString shown = parsed.isValid() ? parsed.toString(timeFormat) : alignedToMask(text);
    shown.replace(u' ', maskBlank);
    QLineEdit::setText(shown);
}

QTime TimeField::time() const
{
    const QString current = text();
    const QString hours = digitsOf(current.mid(0, 2));
    const QString minutes = digitsOf(current.mid(3, 2));
    if (hours.isEmpty() || minutes.size() != 2)
        return {};
    return QTime(hours.toInt(), minutes.toInt());
}

void TimeField::setTime(const QTime& time)
{
    setText(time.isValid() ? time.toString(timeFormat) : QString());
}

bool TimeField::isEmpty() const
{
    return text() == emptyText;
}
