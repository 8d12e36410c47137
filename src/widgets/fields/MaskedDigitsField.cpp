#include "widgets/fields/MaskedDigitsField.h"

namespace {

constexpr QChar maskBlank = u'_';

} // namespace

MaskedDigitsField::MaskedDigitsField(const QString& emptyText, QWidget* parent)
    : QLineEdit(parent)
    , m_emptyText(emptyText)
{
    // Every digit place may stay open, so a partly filled text survives setText(); the
    // subclass decides what counts as a value.
    QString mask;
    for (const QChar c : emptyText)
        mask += c == u' ' ? QChar(u'0') : c;
    setInputMask(mask + QLatin1Char(';') + maskBlank);
}

QString MaskedDigitsField::text() const
{
    QString shown = displayText();
    shown.replace(maskBlank, u' ');
    return shown;
}

void MaskedDigitsField::setText(const QString& text)
{
    showAligned(text);
}

void MaskedDigitsField::showAligned(const QString& text)
{
    // Digit places keep their digit, every other place becomes a blank; separators are fixed.
    QString aligned = m_emptyText;
    for (qsizetype i = 0; i < aligned.size() && i < text.size(); ++i) {
        if (aligned[i] == u' ' && text[i] >= u'0' && text[i] <= u'9')
            aligned[i] = text[i];
    }
    aligned.replace(u' ', maskBlank);
    QLineEdit::setText(aligned);
}

QString MaskedDigitsField::digitsOf(const QString& part)
{
    const QString trimmed = part.trimmed();
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return {};
    }
    return trimmed;
}
