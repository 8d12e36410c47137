/*
 * Maps rows of PLANUNG to Appointment values and back. read turns the current row of a query into
 * an Appointment, and valuesOf gives every column but the key for writing. overlapping and byKey
 * bind their parameters, execute, and read each returned row. insert, update and remove each open
 * a db::WriteUnit before writing and reach commit only after the write has succeeded. The record
 * version selected as ROW_VERSION is kept in the Appointment and handed back to
 * recordwrites::update, which uses it to refuse rows changed since they were read.
 */
#include "AppointmentStore.h"

#include "core/BoundStatements.h"
#include "core/RecordWrites.h"
#include "data/firebird/Query.h"
#include "data/firebird/WriteUnit.h"

#include <QUuid>

namespace appointments {
namespace {

const QString table = QStringLiteral("PLANUNG");
const QString keyColumn = QStringLiteral("ITEMKEY");
// ROW_VERSION is the alias that read takes the version from, so every query selecting these
// columns also returns what update later compares against.
const QString columns = QStringLiteral("ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, ITEMDESC, ITEMIMAGE, ITEMCOLOR, "
                                       "GELOESCHT, RDB$RECORD_VERSION as ROW_VERSION");

Appointment read(const db::Query& row)
{
    Appointment appointment;
    appointment.key = row.text("ITEMKEY");
    // A row without a patient reads as 0, the same value as a fresh Appointment.
    appointment.patient = row.isNull("PIDNR") ? 0 : row.integer("PIDNR");
    appointment.begin = row.timestamp("ITEMBEGIN");
    appointment.end = row.timestamp("ITEMEND");
    appointment.subject = row.text("ITEMSUBJ");
    appointment.description = row.text("ITEMDESC");
    // A missing picture becomes noCategory (40), the default of a new Appointment, so a later
    // write stores 40 rather than null.
    appointment.picture = row.isNull("ITEMIMAGE") ? noCategory : int(row.integer("ITEMIMAGE"));
    // The color stays empty on null so that valuesOf writes null back instead of 0.
    if (!row.isNull("ITEMCOLOR"))
        appointment.color = int(row.integer("ITEMCOLOR"));
    // Only the exact text "J" marks a row deleted; null or any other value reads as not deleted,
    // matching the query's "is distinct from 'J'".
    appointment.deleted = row.text("GELOESCHT") == QLatin1String("J");
    appointment.version = row.integer("ROW_VERSION");
    return appointment;
}

// Every column but the key, as the editor and the table windows fill them.
StoredValues valuesOf(const Appointment& appointment)
{
    return {
        { QStringLiteral("PIDNR"), appointment.patient },
        { QStringLiteral("ITEMBEGIN"), appointment.begin },
        { QStringLiteral("ITEMEND"), appointment.end },
        { QStringLiteral("ITEMSUBJ"), appointment.subject },
        { QStringLiteral("ITEMDESC"), appointment.description },
        { QStringLiteral("ITEMIMAGE"), appointment.picture },
        { QStringLiteral("ITEMCOLOR"), appointment.color ? db::Value(*appointment.color) : db::Value() },
    };
}

} // namespace

std::vector<Appointment> overlapping(db::Transaction& transaction, qint64 patient, const QDateTime& from,
                                     const QDateTime& to)
{
    // The patient and the upper bound are served by the index on (PIDNR, ITEMBEGIN).
    db::Query rows(transaction,
                   QStringLiteral("select %1 from PLANUNG where PIDNR = :PIDNR and ITEMBEGIN < :BIS "
                                  "and (ITEMEND > :VON or ITEMBEGIN >= :VON) and GELOESCHT is distinct from 'J' "
                                  "order by ITEMBEGIN, ITEMKEY")
                       .arg(columns));
    rows.bind(QStringLiteral("PIDNR"), patient);
    rows.bind(QStringLiteral("VON"), from);
    rows.bind(QStringLiteral("BIS"), to);
    rows.execute();
    // Rows arrive ordered by begin and then by key, so appointments with the same begin keep a
    // stable order between reads.
    std::vector<Appointment> found;
    while (rows.next())
        found.push_back(read(rows));
    return found;
}

std::optional<Appointment> byKey(db::Transaction& transaction, const QString& key)
{
    db::Query row(transaction, QStringLiteral("select %1 from PLANUNG where ITEMKEY = :ITEMKEY").arg(columns));
    row.bind(QStringLiteral("ITEMKEY"), key);
    row.execute();
    if (!row.next())
        return std::nullopt;
    return read(row);
}

QString insert(db::Transaction& transaction, const Appointment& appointment)
{
    // The key is made here, not by the database, and is returned to the caller.
    const QString key = QUuid::createUuid().toString(QUuid::WithBraces);
    StoredValues values = valuesOf(appointment);
    // Putting the key first makes ITEMKEY the first column of the generated insert.
    values.emplace(values.begin(), keyColumn, key);
    // If execute throws, commit is never reached.
    db::WriteUnit unit(transaction);
    db::Query statement(transaction, boundsql::insert(table, columnsOf(values)));
    for (const auto& [column, value] : values)
        statement.bind(column, value);
    statement.execute();
    unit.commit();
    return key;
}

bool update(db::Transaction& transaction, const Appointment& appointment)
{
    db::WriteUnit unit(transaction);
    // On a version mismatch this returns before commit, so nothing is committed.
    if (!recordwrites::update(transaction, table, keyColumn, appointment.key, appointment.version, valuesOf(appointment)))
        return false;
    unit.commit();
    return true;
}

bool remove(db::Transaction& transaction, const QString& key)
{
    db::WriteUnit unit(transaction);
    db::Query statement(transaction, QStringLiteral("update PLANUNG set GELOESCHT = :GELOESCHT where ITEMKEY = :ITEMKEY"));
    statement.bind(QStringLiteral("GELOESCHT"), QStringLiteral("J"));
    statement.bind(QStringLiteral("ITEMKEY"), key);
    statement.execute();
    // Zero affected rows means no row has the key; a row already marked deleted still matches and
    // returns true.
    if (statement.rowsAffected() == 0)
        return false;
    unit.commit();
    return true;
}

} // namespace appointments
