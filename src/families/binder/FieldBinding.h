#pragma once

#include "core/RecordType.h"

#include "core/RecordWrites.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
namespace db {
class Query;
}

// A field's control bound to its column(s); one small class per field kind. The control is
// made by whoever lays out the form; the binding only loads, reads, clears and locks it.
class FieldBinding {
public:
    FieldBinding(const EditorField& field, QWidget* control);
    virtual ~FieldBinding() = default;
    FieldBinding(const FieldBinding&) = delete;
    FieldBinding& operator=(const FieldBinding&) = delete;

    const EditorField& field() const { return m_field; }
    QWidget* control() const { return m_control; }
    // The field's label as messages name it: "Ort" for "Ort:".
    QString caption() const;

    // The columns the load reads for the field, and the ones it may store.
    virtual QStringList readColumns() const { return { m_field.column }; }
    virtual QStringList columns() const { return readColumns(); }
    // Offers what the control lists from the database; lists of fixed entries have them already.
    // onlyPatient: the user may see only this patient's data (see ListSource::ownPatientSql).
    virtual void prepare(const std::optional<QString>& onlyPatient) { Q_UNUSED(onlyPatient); }
    // Shows the stored value of the query's current row.
    virtual void fill(const db::Query& row) = 0;
    // Checks the entry and gives each column with the value to store. Throws InputError
    // naming the field when the entry cannot be stored. columnWidth: the column's text width
    // (0: unknown); the smaller of it and the field's own limit holds.
    virtual StoredValues values(int columnWidth) const = 0;
    // Empties the control as "Alle Felder leeren" does.
    virtual void clear() = 0;
    virtual void setReadOnly(bool readOnly);
    // The text the user sees, for checks and copying between fields.
    virtual QString text() const;
    virtual void setText(const QString& text);

protected:
    int limit(int columnWidth) const;
    StoredValues single(db::Value value) const { return { { m_field.column, std::move(value) } }; }

private:
    EditorField m_field;
    QWidget* m_control;
};

// The binding of the field's kind for its control, a child of form with the field's object
// name. blankEntry: the entry that means none at the end of database lists.
std::unique_ptr<FieldBinding> bindField(const EditorField& field, QWidget& form, const QString& blankEntry);
