/*
 * Checks the appointment store functions against the PLANUNG table of a fresh embedded database,
 * which init builds before every test function and cleanup drops after it. Rows are written either
 * directly with putRow, which mimics what other programs leave behind, or through insert, update
 * and remove. Results are read back with overlapping and byKey, often over a second connection so
 * that only committed data counts. Every date is built with at() as an offset from one fixed day,
 * so each expected list can be checked by hand.
 */
#include "TestDatabase.h"

#include "appointments/store/AppointmentStore.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/WallClock.h"

#include <QUuid>
#include <QtTest>

using appointments::Appointment;

namespace {

// Every test date is an offset from this day. Offset -5 is the Monday of its week, which the week
// row of overlappingRange_data relies on.
const QDate day(2026, 3, 14); // a Saturday
// Patient numbers as stored in PIDNR. Only anna's rows may come back when overlapping is asked for
// anna, so otto's row must be left out.
const int anna = 7;
const int otto = 8;

// Builds a database timestamp at the given day offset and time through db::wallClock; for example,
// at(1, 0, 30) is 00:30 on 15 March.
QDateTime at(int dayOffset, int hour, int minute = 0)
{
    return db::wallClock(day.addDays(dayOffset), QTime(hour, minute));
}

// A row as other programs may have left it: GELOESCHT given as written, NULL included.
void putRow(db::Transaction& transaction, const QString& subject, int patient, const QDateTime& begin,
            const QDateTime& end, const db::Value& geloescht)
{
    // ITEMIMAGE is fixed at 0 and ITEMKEY is a fresh braced UUID, so rows differ only in the
    // columns the caller gives.
    db::Query insert(transaction, QStringLiteral("insert into PLANUNG (ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, "
                                                 "ITEMIMAGE, GELOESCHT) values (:K, :P, :B, :E, :S, 0, :G)"));
    insert.bind(QStringLiteral("K"), QUuid::createUuid().toString());
    insert.bind(QStringLiteral("P"), patient);
    insert.bind(QStringLiteral("B"), begin);
    insert.bind(QStringLiteral("E"), end);
    insert.bind(QStringLiteral("S"), subject);
    // Binding an empty db::Value stands for a NULL flag, which is the case of the row without a
    // deletion flag.
    insert.bind(QStringLiteral("G"), geloescht);
    insert.execute();
    // Commits but keeps the transaction open, so the store calls and other connections see the
    // rows and later inserts go on in the same transaction.
    transaction.commitRetaining();
}

// Keeps the order of the result, so comparing against expected also checks the order in which
// overlapping returns rows.
QStringList subjects(const std::vector<Appointment>& found)
{
    QStringList list;
    for (const Appointment& appointment : found)
        list << appointment.subject;
    return list;
}

// A complete appointment for anna from 10:00 to 10:30 on the fixed day. Picture and color keep
// their defaults unless a test sets them.
Appointment sample()
{
    Appointment appointment;
    appointment.patient = anna;
    appointment.begin = at(0, 10);
    appointment.end = at(0, 10, 30);
    appointment.subject = QStringLiteral("Zahnarzt");
    appointment.description = QStringLiteral("Kontrolle, Röntgen");
    return appointment;
}

} // namespace

// The appointment rows on a fresh embedded database, as the planner and editors use them.
class TestAppointmentStore : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and every data row, so each one starts on an
    // empty database.
    void init() { m_db = std::make_unique<testsupport::AttachedDatabase>(); }
    void cleanup() { m_db.reset(); }

    void overlappingRange_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QStringList>("expected");
        // Half-open ranges of whole days: days(0, 1) runs from 14 March 00:00 up to 15 March
        // 00:00.
        const auto days = [](int first, int count) { return std::pair(at(first, 0), at(first + count, 0)); };
        auto [from, to] = days(0, 1);
        // Lists are in begin order. bis Mitternacht ends exactly at from and ohne Dauer begins
        // exactly at to, so neither is expected. über Mitternacht begins before to and runs past
        // it, so it is expected.
        QTest::newRow("the day") << from << to
                                 << QStringList { "ab Mitternacht", "ohne Löschkennzeichen", "über Mitternacht" };
        std::tie(from, to) = days(-1, 1);
        QTest::newRow("the day before") << from << to << QStringList { "am Vortag", "bis Mitternacht" };
        std::tie(from, to) = days(1, 1);
        // ohne Dauer begins and ends at 15 March 00:00, exactly at from, and this zero-length row
        // must still be listed. By contrast, bis Mitternacht, which ends at from of the day range,
        // is left out there.
        QTest::newRow("the day after") << from << to
                                       << QStringList { "über Mitternacht", "ohne Dauer", "am Folgetag" };
        // Runs from Monday 9 March 00:00 to Monday 16 March 00:00, so nächste Woche, which begins
        // at 16 March 00:00, falls outside.
        std::tie(from, to) = days(-5, 7); // Monday to Sunday
        QTest::newRow("the week") << from << to
                                  << QStringList { "am Vortag", "bis Mitternacht", "ab Mitternacht",
                                                   "ohne Löschkennzeichen", "über Mitternacht", "ohne Dauer",
                                                   "am Folgetag" };
    }
    void overlappingRange()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QStringList, expected);
        db::Transaction& tx = m_db->transaction;
        // Rows flagged N are kept. The J row and the other patient's row must never appear, and
        // the row with a NULL flag must count as kept.
        const db::Value kept = QStringLiteral("N");
        // Rows go in out of begin order, so the expected order can only come from sorting by
        // begin.
        putRow(tx, QStringLiteral("über Mitternacht"), anna, at(0, 23, 30), at(1, 0, 30), kept);
        putRow(tx, QStringLiteral("ab Mitternacht"), anna, at(0, 0), at(0, 1), kept);
        putRow(tx, QStringLiteral("ohne Dauer"), anna, at(1, 0), at(1, 0), kept);
        putRow(tx, QStringLiteral("am Vortag"), anna, at(-1, 10), at(-1, 11), kept);
        putRow(tx, QStringLiteral("bis Mitternacht"), anna, at(-1, 23), at(0, 0), kept);
        putRow(tx, QStringLiteral("am Folgetag"), anna, at(1, 9), at(1, 10), kept);
        putRow(tx, QStringLiteral("nächste Woche"), anna, at(2, 0), at(2, 1), kept);
        putRow(tx, QStringLiteral("gelöscht"), anna, at(0, 12), at(0, 13), QStringLiteral("J"));
        putRow(tx, QStringLiteral("ohne Löschkennzeichen"), anna, at(0, 14), at(0, 15), db::Value());
        putRow(tx, QStringLiteral("anderer Patient"), otto, at(0, 12), at(0, 13), kept);

        QCOMPARE(subjects(appointments::overlapping(tx, anna, from, to)), expected);
    }

    // Checks that the plan for a query filtering by patient and an upper bound on begin names the
    // index IX_PLANUNG_PIDNR_ITEMBEGIN. On failure, the whole plan is printed.
    void overlappingUsesThePatientBeginIndex()
    {
        db::Query query(m_db->transaction,
                        QStringLiteral("select ITEMKEY from PLANUNG where PIDNR = :P and ITEMBEGIN < :B order by ITEMBEGIN"));
        QVERIFY2(query.plan().contains(QLatin1String("IX_PLANUNG_PIDNR_ITEMBEGIN")), qPrintable(query.plan()));
    }

    void insertGivesABracedGuidAndStoresEveryColumn()
    {
        Appointment appointment = sample();
        appointment.color = 3;
        const QString key = appointments::insert(m_db->transaction, appointment);
        // A braced UUID has 32 hex digits, 4 hyphens and 2 braces, which makes 38 characters.
        QCOMPARE(key.size(), 38);
        QVERIFY(key.startsWith(QLatin1Char('{')) && key.endsWith(QLatin1Char('}')));
        QVERIFY(!QUuid::fromString(key).isNull());
        // A second insert of the same data must get a different key.
        QVERIFY(appointments::insert(m_db->transaction, sample()) != key);

        // Committed: another attachment reads it.
        db::Connection other(m_db->database.params());
        db::Transaction otherTx(other);
        const std::optional<Appointment> stored = appointments::byKey(otherTx, key);
        QVERIFY(stored);
        QCOMPARE(stored->patient, anna);
        QCOMPARE(stored->begin, appointment.begin);
        QCOMPARE(stored->end, appointment.end);
        QCOMPARE(stored->subject, appointment.subject);
        QCOMPARE(stored->description, appointment.description);
        // No picture was set, so the stored row must carry appointments::noCategory.
        QCOMPARE(stored->picture, appointments::noCategory);
        QCOMPARE(stored->color, std::optional<int>(3));
        QVERIFY(!stored->deleted);
        // Both inserts write GELOESCHT = 'N', so the count is 2.
        QCOMPARE(testsupport::scalar(otherTx, QStringLiteral("select count(*) from PLANUNG where GELOESCHT = 'N'")), 2);
    }

    void failedInsertLeavesNothingPending()
    {
        Appointment tooLong = sample();
        // 256 characters are expected to exceed the subject column, so the insert throws
        // db::Error.
        tooLong.subject = QString(256, QLatin1Char('x'));
        QVERIFY_THROWS_EXCEPTION(db::Error, appointments::insert(m_db->transaction, tooLong));
        // This insert succeeds in the same transaction. The count of 1 seen from another
        // connection shows that the failed row was not committed along with it.
        appointments::insert(m_db->transaction, sample());

        db::Connection other(m_db->database.params());
        db::Transaction otherTx(other);
        QCOMPARE(testsupport::scalar(otherTx, QStringLiteral("select count(*) from PLANUNG")), 1);
    }

    void updateChangesTheOneRow()
    {
        const QString key = appointments::insert(m_db->transaction, sample());
        Appointment changed = *appointments::byKey(m_db->transaction, key);
        changed.begin = at(1, 8);
        changed.end = at(1, 9);
        changed.subject = QStringLiteral("Impfung Tetanus");
        changed.description = QStringLiteral("Auffrischung");
        changed.picture = 1;
        changed.color = 2;
        // update returns true when it wrote the row.
        QVERIFY(appointments::update(m_db->transaction, changed));

        db::Connection other(m_db->database.params());
        db::Transaction otherTx(other);
        // Still one row, because update changes the row in place rather than adding another.
        QCOMPARE(testsupport::scalar(otherTx, QStringLiteral("select count(*) from PLANUNG")), 1);
        const Appointment stored = *appointments::byKey(otherTx, key);
        QCOMPARE(stored.begin, changed.begin);
        QCOMPARE(stored.end, changed.end);
        QCOMPARE(stored.subject, changed.subject);
        QCOMPARE(stored.description, changed.description);
        QCOMPARE(stored.picture, 1);
        QCOMPARE(stored.color, std::optional<int>(2));
    }

    // A row changed or deleted since it was read is not overwritten, and no success is claimed.
    void updateRefusesAStaleRow()
    {
        const QString key = appointments::insert(m_db->transaction, sample());
        const Appointment loaded = *appointments::byKey(m_db->transaction, key);
        Appointment first = loaded;
        first.subject = QStringLiteral("Erste Änderung");
        QVERIFY(appointments::update(m_db->transaction, first));
        Appointment second = loaded;
        second.subject = QStringLiteral("Zweite Änderung");
        // second was read before the first update, so the store must refuse it, return false and
        // keep the first change.
        QVERIFY(!appointments::update(m_db->transaction, second));
        QCOMPARE(appointments::byKey(m_db->transaction, key)->subject, QStringLiteral("Erste Änderung"));

        const Appointment beforeDelete = *appointments::byKey(m_db->transaction, key);
        // A removed row also counts as changed: updating from a copy read before remove must fail.
        QVERIFY(appointments::remove(m_db->transaction, key));
        QVERIFY(!appointments::update(m_db->transaction, beforeDelete));
    }

    void removeMarksTheRowDeleted()
    {
        const QString key = appointments::insert(m_db->transaction, sample());
        const QString kept = appointments::insert(m_db->transaction, sample());
        QVERIFY(appointments::remove(m_db->transaction, key));

        db::Connection other(m_db->database.params());
        db::Transaction otherTx(other);
        // remove only flags the row. It stays readable by key with deleted set, and the total
        // stays at 2.
        QVERIFY(appointments::byKey(otherTx, key)->deleted);
        QVERIFY(!appointments::byKey(otherTx, kept)->deleted);
        QCOMPARE(testsupport::scalar(otherTx, QStringLiteral("select count(*) from PLANUNG")), 2);
        // overlapping leaves out the flagged row, so of the two 10:00 appointments only kept is
        // listed.
        const auto shown = appointments::overlapping(otherTx, anna, at(0, 0), at(1, 0));
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().key, kept);

        // Removing an unknown key returns false rather than throwing.
        QVERIFY(!appointments::remove(m_db->transaction, QUuid::createUuid().toString()));
    }

private:
    // Owns the attached database and its transaction for the running test function.
    std::unique_ptr<testsupport::AttachedDatabase> m_db;
};

// Runs without a GUI application object, since only the database is used.
QTEST_GUILESS_MAIN(TestAppointmentStore)
#include "test_appointment_store.moc"
