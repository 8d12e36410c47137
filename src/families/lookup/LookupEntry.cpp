/*
 * Captions and checks the value columns of a lookup table for its entry window. A column's caption
 * comes from the line of the table's kurzinfo type whose buffer matches the column's position
 * among the table's values. The refusal check reuses storableText's limit check on that column's
 * maxLength.
 */
#include "LookupEntry.h"

#include "core/KurzinfoTypes.h"
#include "families/FieldControls.h"

namespace {

const LookupValue* valueOf(const LookupTable& table, const QString& column)
{
    for (const LookupValue& value : table.values)
        if (value.column == column)
            return &value;
    return nullptr;
}

} // namespace

QString lookupFieldName(const LookupTable& table, const QString& column)
{
    const LookupValue* value = valueOf(table, column);
    if (!value)
        return {};
    // The position in values, so the third value has buffer 2.
    const int buffer = int(value - table.values.data());
    if (const KurzinfoType* type = kurzinfoType(int(table.kurzinfo)))
        for (const KurzinfoLine& line : type->lines)
            if (line.buffer == buffer)
                return QString(line.caption).remove(QLatin1Char(':'));
    // With no matching caption line, the column name itself is used.
    return column;
}

QString lookupRefusal(const LookupTable& table, const QString& column, const QString& text)
{
    const LookupValue* value = valueOf(table, column);
    // Columns that are not values of the table are never refused.
    if (!value)
        return {};
    const QString field = lookupFieldName(table, column);
    // Firebird compares keys without their trailing blanks, so a blank key is an empty one.
    if (column == table.key && text.trimmed().isEmpty())
        return QStringLiteral("Bitte füllen Sie das Feld „%1“ aus.").arg(field);
    try {
        fieldcontrols::storableText(field, text, value->maxLength);
    } catch (const fieldcontrols::InputError& error) {
        return error.message;
    }
    return {};
}
