#pragma once

#include "core/RecordType.h"
#include "core/StoredText.h"

#include <QComboBox>
#include <optional>

class QWidget;

// Drop-down lists of lookup values and records, and the text a control shows.
namespace fieldcontrols {

// Fills a drop-down list from its source on the scratch transaction, then appends the
// blank entry (none when nullopt). A failure leaves the list as far as it was filled and
// gives false. onlyPatient: the user may see only this patient's data, so a source with
// an own-patient select reads that one.
bool fill(QComboBox* list, const ListSource& source, FieldKind kind, const std::optional<QString>& blankEntry,
          const std::optional<QString>& onlyPatient = std::nullopt);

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
// Link lists: the last entry carrying the key; a missing record is added the same way, with
// its display text as the source's columns make it (a record the list leaves out, such as
// a doctor deleted since) or, when it cannot be read, its number.
void selectKey(QComboBox* list, const QString& key, const ListSource& source = {});

} // namespace fieldcontrols
