#include "data/LinkEntry.h"

#include "data/Helpers.h"

namespace {

// The rule counts from 1 and tolerates starts and lengths outside the text.
QString copyFrom(const QString& text, int start, int count)
{
    if (start < 1)
        start = 1;
    if (count <= 0 || start > text.size())
        return {};
    return text.mid(start - 1, count);
}

} // namespace

QString linkEntry(const QString& display, qint64 key)
{
    return linkEntry(display, QString::number(key));
}

QString linkEntry(const QString& display, const QString& key)
{
    return display + QStringLiteral(", (") + key + u')';
}

QString linkKey(const QString& entry)
{
    const int parenthesis = LetztePosition(QStringLiteral("("), entry);
    if (parenthesis == 0)
        return {};
    const int comma = LetztePosition(QStringLiteral(","), entry);
    return copyFrom(entry, comma + 3, int(entry.size()) - parenthesis - 1);
}

bool entryHasKey(const QString& entry, const QString& key)
{
    return entry.contains(u'(' + key + u')');
}

QString patientDisplay(const QString& name, const QString& vorname)
{
    return name + QStringLiteral(", ") + vorname;
}
