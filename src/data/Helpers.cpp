/*
 * Small text helpers used by lists, amounts, searches and the old password form. Each returns a
 * new string and leaves its input unchanged.
 */
#include "data/Helpers.h"

QString TrimLinks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    // A text made only of blanks gives an empty string.
    return text.sliced(start);
}

QString TrimRechts(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end);
}

QString TrimBeide(const QString& text)
{
    return TrimLinks(TrimRechts(text));
}

int LetztePosition(const QString& part, const QString& text)
{
    if (part.isEmpty())
        return 0;
    // lastIndexOf gives a 0-based index or -1, so adding one yields the 1-based position or 0: for
    // "ab" in "xabab" the index 3 becomes 4.
    return int(text.lastIndexOf(part, -1, Qt::CaseSensitive) + 1);
}

bool isGerade(qint64 n)
{
    // A negative odd number leaves -1, which is still not 0, so it counts as odd.
    return n % 2 == 0;
}

QString BetragNormalisieren(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0,00");
    // Only the first comma counts: "12" becomes "12,00", "12," becomes "12,00", "12,5" becomes
    // "12,50", and "12,345" is cut to "12,34".
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text + QStringLiteral(",00");
    const qsizetype decimals = text.size() - comma - 1;
    if (decimals == 0)
        return text + QStringLiteral("00");
    if (decimals == 1)
        return text + u'0';
    return text.first(comma + 3);
}

QString Ziffernmuster(const QString& text)
{
    QString pattern;
    for (QChar c : text) {
        // Only the ASCII digits 0 to 9 are kept: "0761/12-3" becomes "0%7%6%1%1%2%3%".
        if (c >= u'0' && c <= u'9') {
            pattern += c;
            pattern += u'%';
        }
    }
    return pattern;
}

QString KennwortKodieren(const QString& text, quint8 mask)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(char16_t(text[i].unicode() ^ mask));
    return result;
}

QString GrossSchreiben(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        const QChar capital = c.toUpper();
        // toUpper of "ÿ" is U+0178, which lies above 0xFF, so the character keeps its lower-case
        // form.
        if (capital.unicode() <= 0xFF)
            c = capital;
    }
    return upper;
}
