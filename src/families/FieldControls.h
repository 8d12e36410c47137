#pragma once

#include "core/RecordType.h"

#include <QComboBox>
#include <utility>
#include <vector>

class QWidget;
namespace db {
class Query;
class Value;
}

// Creating, loading, reading and clearing the control of one editor field.
namespace fieldcontrols {

// An entry that cannot be stored; the message says why, in the user's words.
struct InputError {
    QString message;
};

QWidget* create(const EditorField& field, QWidget* parent);

// The field's label as messages name it: "Ort" for "Ort:".
QString caption(const EditorField& field);

// A typed text as it is stored: never cut. Throws InputError naming the field when it is
// longer than the limit (0: none) or holds a character the database cannot store.
QString storableText(const QString& caption, const QString& entered, int limit);

// Fills a drop-down list from its source on the scratch transaction, then appends the
// blank entry. A failure leaves the list as far as it was filled.
void fill(QComboBox* list, const ListSource& source, FieldKind kind, const QString& blankEntry);

// Shows the stored value of the query's current row.
void load(QWidget* control, const EditorField& field, const db::Query& row);

// The value to store. Throws InputError when the entry cannot be stored: a text longer than
// the field's limit or the column's width (0: none), a character the database cannot hold,
// a date that does not exist. A choice gives its chosen item's label; what it stores are
// its values().
db::Value value(QWidget* control, const EditorField& field, int columnWidth = 0);

// The columns the field stores: its column, or the column of every item of a choice.
QStringList columns(const EditorField& field);
// Each of those columns with the value to store into it.
std::vector<std::pair<QString, db::Value>> values(QWidget* control, const EditorField& field, int columnWidth = 0);

// Empties the control as "Alle Felder leeren" does.
void clear(QWidget* control, const EditorField& field, const QString& blankEntry);

void setReadOnly(QWidget* control, bool readOnly);

// The text the user sees, for checks and copying between fields.
QString text(QWidget* control);
void setText(QWidget* control, const QString& text);

// The patients to choose from, one "NAME, VORNAME, (PIDNR)" entry per row of the select
// (columns NAME, VORNAME, PIDNR). False when reading failed; the entries read stay.
bool fillPatients(QComboBox* list,
                  const QString& sql = QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT "
                                                      "where GELOESCHT='N' order by NAME"));

// A link entry: the documented text "display, (key)" with the key kept beside it, so the
// key is never read back out of a text that may itself contain "(number)".
void addLinkEntry(QComboBox* list, const QString& display, const QString& key);
// The key of the chosen link entry; empty for the blank entry or a typed text.
QString chosenKey(const QComboBox& list);

// The last entry of a link list that carries the key; -1 when none does.
int lastEntryWithKey(const QComboBox& list, const QString& key);

// Lookup lists: the last entry equal to the value; a stored value missing from the list is
// added, so it is shown and kept on save instead of being replaced by another entry.
void selectValue(QComboBox* list, const QString& value);
// Link lists: the last entry carrying the key; a missing record is added the same way.
void selectKey(QComboBox* list, const QString& key);

} // namespace fieldcontrols
