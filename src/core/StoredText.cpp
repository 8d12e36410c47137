/*
 * Checks a typed text before it is stored and returns it unchanged, never shortened. A failed
 * check throws InputError with a German message naming the field. The length is checked before the
 * characters, so a text that is both too long and unstorable reports only its length.
 */
#include "StoredText.h"

namespace fieldcontrols {
namespace {

// Characters outside ISO 8859-1, the database's character set, each named once.
QString unstorableCharacters(const QString& text)
{
    QString found;
    // Each UTF-16 unit above 0xFF counts, and each is listed once: €€ reports €.
    for (const QChar c : text)
        if (c.unicode() > 0xFF && !found.contains(c))
            found += c;
    return found;
}

} // namespace

QString storableText(const QString& caption, const QString& entered, int limit)
{
    // The size is counted in UTF-16 units, and a limit of 0 or less checks no length.
    if (limit > 0 && entered.size() > limit)
        throw InputError { QStringLiteral("Der Text im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
                               .arg(caption, QString::number(limit), QString::number(entered.size())) };
    if (const QString bad = unstorableCharacters(entered); !bad.isEmpty())
        throw InputError { QStringLiteral("Das Feld „%1“ enthält Zeichen, die nicht gespeichert werden können: %2")
                               .arg(caption, bad) };
    return entered;
}

} // namespace fieldcontrols
