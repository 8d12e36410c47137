/*
 * Checks Tagesnummer, a day count built from day, month and year, against QDate's Julian day
 * numbers, and checks the appointment periods that are measured in such day differences. A few
 * known values pin absolute numbers. Pairwise differences and a day-by-day walk show that the
 * count follows the calendar from 01.03.1900 to 28.02.2100, and a separate case records that the
 * count puts a leap day into 1900 and 2100. The period cases check the table from
 * terminListZeitraeume, terminListed over a wide span of day differences, and firstSetPeriod's
 * choice among the Preferences flags that are set.
 */
#include "core/Tagesnummer.h"
#include "core/TerminZeitraeume.h"

#include <QDate>
#include <QtTest>

// Lets TerminZeitraum be a column type of the data-driven cases below, both in addColumn and in
// QFETCH.
Q_DECLARE_METATYPE(TerminZeitraum)

namespace {

// Passes day, month and year in that order, the argument order Tagesnummer is called with
// throughout.
int dayNumber(const QDate& date)
{
    return Tagesnummer(date.day(), date.month(), date.year());
}

// Parses the German form dd.MM.yyyy; a text not in exactly that form gives an invalid QDate, so
// every literal below must match it.
QDate date(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// The day numbers the appointment list measures its periods with, and the periods.
class TestTagesnummer : public QObject {
    Q_OBJECT

private slots:
    void knownDays_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("number");
        QTest::newRow("a day in January, counted with the year before") << date("01.01.2000") << 730135;
        QTest::newRow("a day in December") << date("13.12.2026") << 739978;
        QTest::newRow("the first of March starts the counted year") << date("01.03.2024") << 738961;
    }
    void knownDays()
    {
        QFETCH(QDate, day);
        QFETCH(int, number);
        QCOMPARE(dayNumber(day), number);
    }

    void differencesAreCalendarDays_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Every pair lies inside 01.03.1900 to 28.02.2100, where the count and the calendar agree;
        // the pairs cross month and year ends, the leap days of 2000 and 2024, the missing one of
        // 2023, and spans of up to two centuries.
        const char* pairs[][2] = {
            { "28.02.2000", "01.03.2000" }, { "28.02.2000", "29.02.2000" }, { "29.02.2000", "01.03.2000" },
            { "28.02.2023", "01.03.2023" }, { "28.02.2024", "01.03.2024" }, { "29.02.2024", "01.03.2024" },
            { "31.01.2024", "01.02.2024" }, { "31.12.1999", "01.01.2000" }, { "31.12.2023", "01.01.2024" },
            { "31.12.2024", "01.01.2025" }, { "30.12.2026", "02.01.2027" }, { "01.03.1900", "01.03.2000" },
            { "02.03.1900", "28.02.2100" }, { "15.06.1975", "13.12.2026" }, { "13.12.2026", "12.02.2027" },
            { "13.12.2026", "11.12.2036" }, { "01.01.2024", "31.12.2024" }, { "01.01.2023", "31.12.2023" },
        };
        // Each row is named after its two dates, e.g. "28.02.2000 - 01.03.2000", so a failure
        // names the pair.
        for (const auto& pair : pairs)
            QTest::newRow(qPrintable(QStringLiteral("%1 - %2").arg(QLatin1String(pair[0]), QLatin1String(pair[1]))))
                << date(pair[0]) << date(pair[1]);
    }
    void differencesAreCalendarDays()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // Julian day numbers count calendar days exactly, so both differences must be equal:
        // 28.02.2000 to 01.03.2000 must give 2 on each side.
        QCOMPARE(dayNumber(to) - dayNumber(from), int(to.toJulianDay() - from.toJulianDay()));
    }

    // Day by day the number grows by one over the whole range in which it agrees with the calendar.
    void everyDayFrom1900To2100IsOneMore()
    {
        // The walk starts after 1900's extra counted day and ends before 2100's, so neither of the
        // two days the count adds falls inside it.
        int previous = dayNumber(date("01.03.1900"));
        for (QDate day = date("02.03.1900"); day <= date("28.02.2100"); day = day.addDays(1)) {
            const int number = dayNumber(day);
            // The message is the first date that breaks the step of one, which names exactly where
            // count and calendar part.
            if (number != previous + 1)
                QFAIL(qPrintable(day.toString(QStringLiteral("dd.MM.yyyy"))));
            previous = number;
        }
    }

    // 1900 and 2100 are no leap years, but the count takes every fourth year as one.
    void theCenturyYearsCountALeapDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::newRow("1900") << 1900;
        QTest::newRow("2100") << 2100;
    }
    void theCenturyYearsCountALeapDay()
    {
        QFETCH(int, year);
        // The first compare confirms the calendar: from 28 February to 1 March of 1900 is one day.
        QCOMPARE(QDate(year, 3, 1).toJulianDay() - QDate(year, 2, 28).toJulianDay(), 1);
        // The count gives 2 for the same step, so it reads a 29 February into both years.
        QCOMPARE(Tagesnummer(1, 3, year) - Tagesnummer(28, 2, year), 2);
    }

    void periodsListTheirDays_data()
    {
        QTest::addColumn<TerminZeitraum>("zeitraum");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Heute") << TerminZeitraum::Heute << "für heute und morgen" << 0 << 1;
        QTest::newRow("Woche") << TerminZeitraum::Woche << "für die nächsten 7 Tage" << 0 << 7;
        QTest::newRow("Monat") << TerminZeitraum::Monat << "für die nächsten 31 Tage" << 0 << 31;
        QTest::newRow("2Monate") << TerminZeitraum::ZweiMonate << "für die nächsten 61 Tage" << 0 << 61;
        QTest::newRow("Gestern") << TerminZeitraum::Gestern << "von gestern und vorgestern" << -2 << -1;
        QTest::newRow("LetzteWoche") << TerminZeitraum::LetzteWoche << "der letzten 7 Tage" << -7 << -1;
        QTest::newRow("LetztenMonat") << TerminZeitraum::LetztenMonat << "der letzten 31 Tage" << -31 << -1;
        QTest::newRow("KommendeJahre") << TerminZeitraum::KommendeJahre
                                       << "für dieses Jahr und kommende Jahre, ab heute" << 0 << 3653;
    }
    void periodsListTheirDays()
    {
        QFETCH(TerminZeitraum, zeitraum);
        QFETCH(QString, entry);
        QFETCH(int, from);
        QFETCH(int, to);
        // Indexing by the enum's value works only while the table lists the periods in enum order;
        // the next compare checks that for each row.
        const TerminListZeitraum& period = terminListZeitraeume()[size_t(zeitraum)];
        QCOMPARE(period.zeitraum, zeitraum);
        QCOMPARE(QString::fromUtf8(period.listEntry), entry);
        // The span from -4000 to 4000 reaches past the widest range, 0 to 3653, on both sides of
        // every bound, so each range is checked to be exactly from..to, inclusive at both ends.
        for (int d = -4000; d <= 4000; ++d) {
            if (terminListed(zeitraum, d) != (d >= from && d <= to))
                QFAIL(qPrintable(QStringLiteral("day difference %1").arg(d)));
        }
    }

    void theFirstSetKeyDecides_data()
    {
        QTest::addColumn<QList<int>>("set");
        QTest::addColumn<int>("chosen");
        // With no flag set, firstSetPeriod must return no value, shown here as -1.
        QTest::newRow("none: every appointment") << QList<int> {} << -1;
        QTest::newRow("one") << QList<int> { int(TerminZeitraum::LetztenMonat) } << int(TerminZeitraum::LetztenMonat);
        // Monat, Gestern and KommendeJahre sit at indexes 2, 4 and 7 of the list, so Monat wins
        // although it is set last.
        QTest::newRow("the first in list order, not the last")
            << QList<int> { int(TerminZeitraum::KommendeJahre), int(TerminZeitraum::Gestern), int(TerminZeitraum::Monat) }
            << int(TerminZeitraum::Monat);
    }
    void theFirstSetKeyDecides()
    {
        QFETCH(QList<int>, set);
        QFETCH(int, chosen);
        Preferences preferences;
        // Runs before any flag is set; the empty row expects no period to be chosen after this
        // call alone.
        selectPeriod(preferences, -1);
        for (int index : set)
            setPeriod(preferences, index);
        const std::optional<TerminZeitraum> first = firstSetPeriod(preferences);
        QCOMPARE(first ? int(*first) : -1, chosen);
    }

private:
    // Turns one period's flag on by the period's index, through a table of pointers to the bool
    // members of Preferences.
    static void setPeriod(Preferences& preferences, int index)
    {
        // In list order, as TerminZeitraum counts.
        static constexpr bool Preferences::*keys[] = { &Preferences::heute,        &Preferences::woche,
                                                        &Preferences::monat,        &Preferences::zweiMonate,
                                                        &Preferences::gestern,      &Preferences::letzteWoche,
                                                        &Preferences::letztenMonat, &Preferences::kommendeJahre };
        preferences.*keys[index] = true;
    }
};

QTEST_GUILESS_MAIN(TestTagesnummer)
#include "test_tagesnummer.moc"
