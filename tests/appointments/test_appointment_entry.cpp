/*
 * Tests the appointment editor's window-free helpers with Qt's data-driven tests. Each `_data`
 * slot builds a table of named rows, and the slot of the same name then runs once per row,
 * fetching its columns and comparing the helper's result with them. The rows fix the rules for the
 * proposed begin and end from a clock time, the moving of an end that no longer follows its begin,
 * the fixed-width time and date masks, and the list of half hours.
 */
#include "appointments/editor/AppointmentEntry.h"

#include <QtTest>

using namespace appointmententry;

// The appointment editor's proposals and field rules, apart from its window.
class TestAppointmentEntry : public QObject {
    Q_OBJECT

private slots:
    void proposal_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        // The switch between rows 10:28 and 10:29 shows the cut: 10:28 still proposes 10:00–10:30,
        // while 10:29 already proposes the next half hour, 10:30–11:00.
        QTest::newRow("10:28") << QTime(10, 28) << "10:00" << "10:30";
        QTest::newRow("10:29") << QTime(10, 29) << "10:30" << "11:00";
        QTest::newRow("09:45") << QTime(9, 45) << "09:30" << "10:00";
        QTest::newRow("midnight") << QTime(0, 0) << "00:00" << "00:30";
        QTest::newRow("23:10") << QTime(23, 10) << "23:00" << "23:30";
        // At 23:30 and later the half hour would run past midnight, so these rows expect the end
        // to be held at 23:59.
        QTest::newRow("23:30") << QTime(23, 30) << "23:30" << "23:59";
        QTest::newRow("23:40") << QTime(23, 40) << "23:30" << "23:59";
        QTest::newRow("23:59") << QTime(23, 59, 59) << "23:30" << "23:59";
    }
    void proposal()
    {
        QFETCH(QTime, now);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        const Times proposed = appointmententry::proposal(now);
        QCOMPARE(proposed.begin, begin);
        QCOMPARE(proposed.end, end);
        // Besides matching the expected text, both proposed times must pass the same mask check
        // the editor applies to typed input.
        QVERIFY(isTimeEntry(proposed.begin));
        QVERIFY(isTimeEntry(proposed.end));
    }

    void endAfterBegin_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        // A row with an empty adjusted value expects std::nullopt, meaning the end is left as it
        // is.
        QTest::addColumn<QString>("adjusted"); // empty: the end stays
        QTest::newRow("full hour in the end's hour") << "14:00" << "14:45" << "14:30";
        QTest::newRow("inside the end's hour") << "14:15" << "14:45" << "15:00";
        QTest::newRow("full hour after the end's hour") << "16:00" << "14:45" << "16:30";
        QTest::newRow("inside an hour after the end's") << "16:15" << "14:45" << "";
        QTest::newRow("before the end's hour") << "09:00" << "14:45" << "";
        QTest::newRow("inside the last hour") << "23:15" << "23:45" << "23:59";
        QTest::newRow("half past the last hour") << "23:30" << "23:59" << "23:59";
        // In this row 09:00 sorts before 09:30 as text and is also earlier as a time, so the end
        // is moved to 10:00.
        QTest::newRow("nine before ten as text") << "09:30" << "09:00" << "10:00";
    }
    void endAfterBegin()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, adjusted);
        const std::optional<QString> result = appointmententry::endAfterBegin(begin, end);
        // value_or turns std::nullopt into an empty QString, so it can be compared with the empty
        // "adjusted" column.
        QCOMPARE(result.value_or(QString()), adjusted);
    }

    void timeEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("morning") << "09:02" << true;
        QTest::newRow("last minute") << "23:59" << true;
        QTest::newRow("midnight") << "00:00" << true;
        QTest::newRow("hour 25") << "25:00" << false;
        QTest::newRow("hour 24") << "24:00" << false;
        QTest::newRow("minute 60") << "10:60" << false;
        // Entries are fixed-width masks where a blank stands for an unfilled digit. A single-digit
        // hour written with a leading space is therefore rejected, not read as 9.
        QTest::newRow("one hour digit") << " 9:30" << false;
        QTest::newRow("one minute digit") << "09:3 " << false;
        QTest::newRow("empty") << "  :  " << false;
    }
    void timeEntries()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isTimeEntry(text), valid);
    }

    void dateEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("example") << "03.06.2003" << true;
        QTest::newRow("day 31") << "31.12.2026" << true;
        QTest::newRow("day 32") << "32.01.2026" << false;
        QTest::newRow("month 13") << "01.13.2026" << false;
        QTest::newRow("one day digit") << " 3.06.2003" << false;
        // Only two of the four year places are filled here, so the row expects rejection, the same
        // as a one-digit day.
        QTest::newRow("two year digits") << "03.06.20  " << false;
        QTest::newRow("empty") << "  .  .    " << false;
    }
    void dateEntries()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isDateEntry(text), valid);
    }

    void halfHourLists()
    {
        const QStringList entries = halfHours();
        QCOMPARE(entries.size(), 48);
        QCOMPARE(entries.first(), QStringLiteral("00:00"));
        // Index 19 is 9 × 2 + 1: two entries per hour, so the second entry of hour 9 is 09:30.
        QCOMPARE(entries.at(19), QStringLiteral("09:30"));
        QCOMPARE(entries.last(), QStringLiteral("23:30"));
    }
};

// A core application without widgets is enough here, because no window is created.
QTEST_GUILESS_MAIN(TestAppointmentEntry)
#include "test_appointment_entry.moc"
