#pragma once

#include "FieldBinding.h"

#include <functional>
#include <memory>
#include <vector>

// Binds the controls of a form to a table's columns: each described field's control, found
// by its object name, through the binding of its kind. The form's layout is made apart,
// generated from the same description or by hand.
class FormBinder {
public:
    FormBinder(QWidget& form, const std::vector<EditorField>& fields, const QString& blankEntry = {});

    const std::vector<std::unique_ptr<FieldBinding>>& bindings() const { return m_bindings; }
    // The binding of the named control; null when no field names it.
    FieldBinding* find(const QString& control) const;

    // Fills the lists that come from the database; onlyPatient: see FieldBinding::prepare.
    void prepare(const std::optional<QString>& onlyPatient = std::nullopt);
    // The columns a load must read, each once.
    QStringList readColumns() const;
    void fill(const db::Query& row);
    // Every column with the value to store, checked field by field in order. Throws
    // InputError for the first entry that cannot be stored. columnWidth gives a column's
    // text width (0 or none: unknown).
    StoredValues values(const std::function<int(const QString& column)>& columnWidth = {}) const;
    // Empties every field but those kept on clearing; with a tab only the fields on its page.
    void clear(const std::optional<QString>& tab = std::nullopt);
    void setReadOnly(bool readOnly);
    // The caption of the field that stores the column, for messages; empty when none does.
    QString captionOf(const QString& column) const;

private:
    std::vector<std::unique_ptr<FieldBinding>> m_bindings;
};
