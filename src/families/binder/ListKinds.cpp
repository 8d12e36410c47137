/*
 * Drop-down list bindings. LookupBinding fills its list from the database in prepare() and stores
 * the text that is shown. LinkBinding uses the same list but stores the key of the chosen record
 * as a number. FixedListBinding keeps the entries already on the form and stores the chosen text.
 * fill() selects among the entries present at that moment, so for lookup and link lists it depends
 * on what prepare() loaded.
 */
#include "FieldKinds.h"

#include "core/StoredText.h"
#include "data/firebird/Query.h"
#include "families/FieldControls.h"
#include "widgets/Dialogs.h"

#include <QComboBox>

LookupBinding::LookupBinding(const EditorField& field, QComboBox* list, const QString& blankEntry)
    : FieldBinding(field, list)
    , m_list(list)
    , m_blankEntry(blankEntry)
{
}

void LookupBinding::prepare(const std::optional<QString>& onlyPatient)
{
    // Kept so that a later refill() uses the same patient filter.
    m_onlyPatient = onlyPatient;
    refill();
    if (!field().initialValue.isEmpty()) {
        const int index = m_list->findText(field().initialValue, Qt::MatchExactly);
        // An initial value that is not in the list selects the first entry.
        m_list->setCurrentIndex(index >= 0 ? index : 0);
    }
}

bool LookupBinding::refill()
{
    // The blank entry is offered only for fields that allow "none".
    const bool filled = fieldcontrols::fill(m_list, field().list, field().kind,
                                            field().noneEntry ? std::optional(m_blankEntry) : std::nullopt,
                                            m_onlyPatient);
    if (!filled && !field().list.fillFailure.isEmpty())
        dialogs::message(m_list->window(), field().list.fillFailure);
    return filled;
}

void LookupBinding::fill(const db::Query& row)
{
    const QString stored = row.text(field().column);
    // An empty stored value leaves nothing chosen (index -1).
    if (stored.isEmpty())
        m_list->setCurrentIndex(-1);
    else
        fieldcontrols::selectValue(m_list, stored);
}

StoredValues LookupBinding::values(int columnWidth) const
{
    // A typed value is stored as the user sees it, without the blank of the "none" entry.
    const QString shown = field().editable ? m_list->currentText().trimmed() : m_list->currentText();
    return single(fieldcontrols::storableText(caption(), shown, limit(columnWidth)));
}

void LookupBinding::clear()
{
    // Selects the blank entry. When the list has no blank entry, findText gives -1 and nothing is
    // chosen.
    m_list->setCurrentIndex(m_list->findText(m_blankEntry, Qt::MatchExactly));
}

void LinkBinding::fill(const db::Query& row)
{
    const QString stored = row.text(field().column);
    if (stored.isEmpty())
        list()->setCurrentIndex(-1);
    else
        fieldcontrols::selectKey(list(), stored, field().list);
}

StoredValues LinkBinding::values(int) const
{
    const QString key = fieldcontrols::chosenKey(*list());
    // No chosen key stores NULL.
    return single(key.isEmpty() ? db::Value() : db::Value(key.toLongLong()));
}

FixedListBinding::FixedListBinding(const EditorField& field, QComboBox* list)
    : FieldBinding(field, list)
    , m_list(list)
{
}

void FixedListBinding::fill(const db::Query& row)
{
    const QString stored = row.text(field().column);
    if (stored.isEmpty())
        m_list->setCurrentIndex(-1);
    else
        fieldcontrols::selectValue(m_list, stored);
}

StoredValues FixedListBinding::values(int columnWidth) const
{
    return single(fieldcontrols::storableText(caption(), m_list->currentText(), limit(columnWidth)));
}

void FixedListBinding::clear()
{
    // Leaves the list with nothing chosen; values() then reads its current text.
    m_list->setCurrentIndex(-1);
}
