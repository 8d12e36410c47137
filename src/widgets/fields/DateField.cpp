#include "widgets/fields/DateField.h"

namespace {

constexpr QChar maskBlank = u'_';

// Digit places keep their digit, every other place becomes a blank; the dots are fixed.
QString alignedToMask(const QString& text)
{
    QString aligned = DateField::emptyText;
    for (qsizetype i = 0; i < aligned.size() && i < text.size(); ++i) {
        if (aligned[i] == u' ' && text[i].isDigit() && text[i].unicode() < 128)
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

DateField::DateField(QWidget* parent)
    : QLineEdit(parent)
{
    // Every digit place may stay open, so a partly filled text survives setText();
    // date() decides what counts as a date.
    setInputMask(QStringLiteral("00.00.0000;") + maskBlank);
}

QString DateField::text() const
{
    QString shown = displayText();
    shown.replace(maskBlank, u' ');
    return shown;
}

void DateField::setText(const QString& text)
{
    const QDate parsed = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    const QString aligned = parsed.isValid() ? parsed.toString(dateFormat) : alignedToMask(text);
    QString shown = aligned;
    shown.replace(u' ', maskBlank);
    QLineEdit::setText(shown);
}

QDate DateField::date() const
{
    const QString current = text();
    const QString day = digitsOf(current.mid(0, 2));
    const QString month = digitsOf(current.mid(3, 2));
    const QString year = digitsOf(current.mid(6, 4));
    if (day.isEmpty() || month.isEmpty() || year.size() != 4)
        return {};
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

void DateField::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(dateFormat) : QString());
}

bool DateField::isEmpty() const
{
    return text() == emptyText;
}
