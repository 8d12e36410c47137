/*
 * Checks that Monatsanfang and Monatsende return the first and last day of the month holding a
 * date. This is checked across the leap-year rules and the 30- and 31-day months, under a default
 * locale with another date format, and for an invalid date, which gives an invalid result.
 */
#include "core/MonthBounds.h"

#include <QtTest>

class TestMonthBounds : public QObject {
    Q_OBJECT

private slots:
    void boundsOfTheMonth_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // February across the leap-year rules: by 4, not by 100, but by 400.
        QTest::newRow("1900-02 not leap") << QDate(1900, 2, 14) << QDate(1900, 2, 1) << QDate(1900, 2, 28);
        QTest::newRow("2000-02 leap") << QDate(2000, 2, 1) << QDate(2000, 2, 1) << QDate(2000, 2, 29);
        QTest::newRow("2023-02 not leap") << QDate(2023, 2, 28) << QDate(2023, 2, 1) << QDate(2023, 2, 28);
        QTest::newRow("2024-02 leap") << QDate(2024, 2, 29) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("31 days, January") << QDate(2024, 1, 31) << QDate(2024, 1, 1) << QDate(2024, 1, 31);
        QTest::newRow("31 days, July") << QDate(2023, 7, 1) << QDate(2023, 7, 1) << QDate(2023, 7, 31);
        QTest::newRow("31 days, August") << QDate(1900, 8, 15) << QDate(1900, 8, 1) << QDate(1900, 8, 31);
        QTest::newRow("31 days, December") << QDate(2000, 12, 24) << QDate(2000, 12, 1) << QDate(2000, 12, 31);
        QTest::newRow("30 days, April") << QDate(2024, 4, 30) << QDate(2024, 4, 1) << QDate(2024, 4, 30);
        QTest::newRow("30 days, September") << QDate(2023, 9, 2) << QDate(2023, 9, 1) << QDate(2023, 9, 30);
        QTest::newRow("30 days, November") << QDate(1900, 11, 11) << QDate(1900, 11, 1) << QDate(1900, 11, 30);
    }

    void boundsOfTheMonth()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(Monatsanfang(day), first);
        QCOMPARE(Monatsende(day), last);
    }

    void aLocaleWithAnotherDateFormatGivesTheSameDays()
    {
        // Keeps the default locale, so it can be restored before the comparisons. A failing
        // QCOMPARE returns early and would otherwise leave the English locale in place.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDate first = Monatsanfang(QDate(2024, 2, 10));
        const QDate last = Monatsende(QDate(2024, 2, 10));
        QLocale::setDefault(before);
        QCOMPARE(first, QDate(2024, 2, 1));
        QCOMPARE(last, QDate(2024, 2, 29));
    }

    void noDateGivesNoDay()
    {
        QVERIFY(!Monatsanfang(QDate()).isValid());
        QVERIFY(!Monatsende(QDate()).isValid());
    }
};

// No GUI is needed, only an application core for QLocale and the test loop.
QTEST_GUILESS_MAIN(TestMonthBounds)
#include "test_month_bounds.moc"
