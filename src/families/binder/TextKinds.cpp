/*
 * Text and number bindings that use the field's text control through text() and setText(). Numbers
 * are parsed only when values() runs, so a wrong entry is reported while saving, with the field's
 * caption, and not while typing. Stored hundredths are shown in the format the field's hundredths
 * setting gives.
 */
#include "FieldKinds.h"

#include "core/Numbers.h"
#include "core/StoredText.h"
#include "data/firebird/Query.h"

#include <QLineEdit>

void TextBinding::fill(const db::Query& row)
{
    setText(row.text(field().column));
}

StoredValues TextBinding::values(int columnWidth) const
{
    // The text goes through storableText with the column's limit and is otherwise stored as typed.
    return single(fieldcontrols::storableText(caption(), text(), limit(columnWidth)));
}

void TextBinding::clear()
{
    setText(QString());
}

void IntegerBinding::fill(const db::Query& row)
{
    const QString& column = field().column;
    // A NULL column shows as an empty box.
    setText(row.isNull(column) ? QString() : QString::number(row.integer(column)));
}

StoredValues IntegerBinding::values(int) const
{
    const std::optional<qint64> number = numbers::parseWholeNumber(text(), caption());
    if (number)
        return single(*number);
    // Reached when parsing gives no number, as for an empty entry. Such an entry stores 0 or NULL,
    // depending on the field's emptyIsZero.
    return single(field().emptyIsZero ? db::Value(0) : db::Value());
}

void IntegerBinding::clear()
{
    setText(QString());
}

void HundredthsBinding::fill(const db::Query& row)
{
    const QString& column = field().column;
    setText(row.isNull(column) ? QString()
                               : numbers::formatHundredths(numbers::hundredthsOf(row.decimal(column)), field().hundredths));
}

StoredValues HundredthsBinding::values(int) const
{
    const std::optional<qint64> hundredths = numbers::parseHundredths(text(), field().hundredths, caption());
    // Following the header's example, "12,5" is stored as 1250; an empty entry stores NULL.
    return single(hundredths ? db::Value(*hundredths) : db::Value());
}

void HundredthsBinding::clear()
{
    setText(QString());
}

void HundredthsBinding::showAsStored()
{
    try {
        const std::optional<qint64> hundredths = numbers::parseHundredths(text(), field().hundredths, caption());
        setText(hundredths ? numbers::formatHundredths(*hundredths, field().hundredths) : QString());
    } catch (const fieldcontrols::InputError&) {
    }
}
