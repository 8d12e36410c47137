/*
 * Holds one binding per described field, in the order of the description, and hands each form-wide
 * call on to all of them. Loading and storing skip fields that are not marked as stored, and
 * clear() skips fields kept on clearing or placed on another tab. The binding order is also the
 * order of the entries values() returns.
 */
#include "FormBinder.h"

FormBinder::FormBinder(QWidget& form, const std::vector<EditorField>& fields, const QString& blankEntry)
{
    for (const EditorField& field : fields)
        m_bindings.push_back(bindField(field, form, blankEntry));
}

FieldBinding* FormBinder::find(const QString& control) const
{
    // Returns the first binding whose field names the control.
    for (const auto& binding : m_bindings)
        if (binding->field().control == control)
            return binding.get();
    return nullptr;
}

void FormBinder::prepare(const std::optional<QString>& onlyPatient)
{
    for (const auto& binding : m_bindings)
        binding->prepare(onlyPatient);
}

QStringList FormBinder::readColumns() const
{
    QStringList read;
    // A column shared by several fields is read only once, at its first position. For example, two
    // fields using the same flag column add it a single time.
    for (const auto& binding : m_bindings)
        for (const QString& column : binding->field().stored ? binding->readColumns() : QStringList())
            if (!read.contains(column))
                read << column;
    return read;
}

void FormBinder::fill(const db::Query& row)
{
    for (const auto& binding : m_bindings)
        if (binding->field().stored)
            binding->fill(row);
}

StoredValues FormBinder::values(const std::function<int(const QString& column)>& columnWidth) const
{
    StoredValues stored;
    for (const auto& binding : m_bindings) {
        if (!binding->field().stored)
            continue;
        // The width is looked up by the field's main column, so a file field without a path column
        // passes an empty name. Without a lookup function every width is 0.
        const int width = columnWidth ? columnWidth(binding->field().column) : 0;
        for (auto& entry : binding->values(width))
            stored.push_back(std::move(entry));
    }
    return stored;
}

void FormBinder::clear(const std::optional<QString>& tab)
{
    for (const auto& binding : m_bindings)
        if (!binding->field().keepOnClear && (!tab || binding->field().tab == *tab))
            binding->clear();
}

void FormBinder::setReadOnly(bool readOnly)
{
    for (const auto& binding : m_bindings)
        binding->setReadOnly(readOnly);
}

QString FormBinder::captionOf(const QString& column) const
{
    // The first binding that writes the column gives the caption.
    for (const auto& binding : m_bindings)
        if (binding->columns().contains(column))
            return binding->caption();
    return {};
}
