#include "LookupEntry.h"

#include "evaluation/kurzinfo/KurzinfoTypes.h"
#include "families/FieldControls.h"

namespace {

QString fieldName(const LookupTable& table, size_t value)
{
    if (const KurzinfoType* type = kurzinfoType(table.kurzinfoTyp))
        for (const KurzinfoLine& line : type->lines)
            if (line.buffer == int(value))
                return QString(line.caption).remove(QLatin1Char(':'));
    return table.values[value].column;
}

} // namespace

QString lookupRefusal(const LookupTable& table, const QString& column, const QString& text)
{
    for (size_t value = 0; value < table.values.size(); ++value) {
        if (table.values[value].column != column)
            continue;
        // Firebird compares keys without their trailing blanks, so a blank key is an empty one.
        if (column == table.key && text.trimmed().isEmpty())
            return QStringLiteral("Bitte füllen Sie das Feld „%1“ aus.").arg(fieldName(table, value));
        try {
            fieldcontrols::storableText(fieldName(table, value), text, table.values[value].maxLength);
        } catch (const fieldcontrols::InputError& error) {
            return error.message;
        }
    }
    return {};
}
