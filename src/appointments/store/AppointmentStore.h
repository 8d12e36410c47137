#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Transaction;
}

// Reading and writing the rows of PLANUNG, the one place that knows its columns. No widgets:
// the planner, the appointment editor and the table windows all go through here.
namespace appointments {

// ITEMIMAGE of an appointment stored without a category.
inline constexpr int noCategory = 40;

struct Appointment {
    QString key;                  // ITEMKEY, a braced GUID; empty before the first store
    qint64 patient = 0;           // PIDNR
    QDateTime begin;              // ITEMBEGIN
    QDateTime end;                // ITEMEND
    QString subject;              // ITEMSUBJ
    QString description;          // ITEMDESC
    int picture = noCategory;     // ITEMIMAGE
    std::optional<int> color;     // ITEMCOLOR, the grouping; none when the column is empty
    bool deleted = false;         // GELOESCHT = 'J'
    qint64 version = 0;           // the row's record version when it was read
};

// The patient's appointments that overlap [from, to): begun before `to` and either ending
// after `from` or beginning at or after it (so an appointment without length, or with its
// end typed before its begin, still shows on its day). Deleted rows are left out, rows
// without a GELOESCHT value are kept. Ordered by begin.
std::vector<Appointment> overlapping(db::Transaction& transaction, qint64 patient, const QDateTime& from,
                                     const QDateTime& to);

// The appointment with the key, deleted or not; none when there is no such row.
std::optional<Appointment> byKey(db::Transaction& transaction, const QString& key);

// Stores the appointment as a new row under a new GUID key and returns that key.
// Each write is committed on its own; a failure throws db::Error and leaves nothing pending.
QString insert(db::Transaction& transaction, const Appointment& appointment);

// Writes every column of the row with the appointment's key, but only while the row still
// has the version it was read with; false when it was changed or removed meanwhile.
bool update(db::Transaction& transaction, const Appointment& appointment);

// Marks the row deleted (GELOESCHT = 'J'); false when there is no row with the key.
bool remove(db::Transaction& transaction, const QString& key);

} // namespace appointments
