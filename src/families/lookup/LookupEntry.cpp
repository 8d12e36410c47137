#include "LookupEntry.h"

#include "evaluation/kurzinfo/KurzinfoTypes.h"

namespace {

QString fieldName(const LookupTable& table, int value)
{
    if (const KurzinfoType* type = kurzinfoType(table.kurzinfoTyp))
        for (const KurzinfoLine& line : type->lines)
            if (line.buffer == value)
                return QString(line.caption).remove(QLatin1Char(':'));
    return table.values.at(value);
}

} // namespace

QString lookupRefusal(const LookupTable& table, const QString& column, const QString& text)
{
    const int value = int(table.values.indexOf(column));
    if (value < 0)
        return {};
    // Firebird compares keys without their trailing blanks, so a blank key is an empty one.
    if (column == table.key && text.trimmed().isEmpty())
        return QStringLiteral("Bitte füllen Sie das Feld „%1“ aus.").arg(fieldName(table, value));
    return {};
}
