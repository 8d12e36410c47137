#include "Location.h"

namespace db {

Location parseLocation(const QString& text)
{
    Location location { text, true };
    if (text.contains(QLatin1String("://"))) {
        location.embedded = false;
        return location;
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // A single letter before the colon is a Windows drive, not a host.
    if (colon > 1) {
        const QStringView host = QStringView(text).left(colon);
        location.embedded = host.contains(QLatin1Char('\\')) || host.startsWith(QLatin1Char('/'))
            || host.startsWith(QLatin1Char('.'));
    }
    return location;
}

} // namespace db
