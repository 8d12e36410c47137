#include "Latin1.h"

#include "DbError.h"

namespace db {

QByteArray toLatin1Checked(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() <= 0xFF)
            continue;
        // "Grüße" passes, since ü and ß are below 0x100; "€" throws. A character beyond the BMP is
        // shown as its whole surrogate pair, not half of it.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        throw Error(QStringLiteral("Der Text enthält das Zeichen „%1“, das die Datenbank nicht speichern kann. "
                                   "Bitte ersetzen Sie es.")
                        .arg(text.mid(i, pair ? 2 : 1)));
    }
    return text.toLatin1();
}

} // namespace db
