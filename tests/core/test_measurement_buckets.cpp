/*
 * Checks charts::courseOf. The checks show that it groups readings into hour buckets for a day,
 * day buckets for a month and month buckets for a year. It averages each bucket and fills
 * unmeasured buckets between measured ones on a straight line. Readings carry hundredths, so 3700
 * becomes 37.0. Data-driven rows cover the day period, and the other slots check month and year
 * labels, bucket counts, first and last bucket, single and empty courses, and shortestText.
 * Readings without a valid time or date take no part.
 */
#include "core/charts/MeasurementBuckets.h"

#include <QtTest>

using charts::Period;
using charts::Reading;

// Declared as metatypes so that QTest::addColumn and QFETCH can carry these types.
Q_DECLARE_METATYPE(Period)
Q_DECLARE_METATYPE(std::vector<Reading>)

namespace {

// Builds a reading from hundredths, an "hh:mm" time and a "dd.MM.yyyy" date. The date defaults to
// one fixed day, so day-period rows share one date.
Reading at(qint64 hundredths, const QString& time, const QString& date = QStringLiteral("13.12.2026"))
{
    return { hundredths, QTime::fromString(time, QStringLiteral("hh:mm")), QDate::fromString(date, QStringLiteral("dd.MM.yyyy")) };
}

} // namespace

// Averaging per bucket and bridging the gaps, as the measurement charts draw them.
class TestMeasurementBuckets : public QObject {
    Q_OBJECT

private slots:
    void pointsOfAPeriod_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<std::vector<Reading>>("readings");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");

        QTest::newRow("two values in one hour are one mean")
            << Period::Day << std::vector<Reading> { at(3700, "08:10"), at(3800, "08:50") }
            << QStringList { "8 Uhr" } << QList<double> { 37.5 };
        // 37.0 at 8 and 38.0 at 12 are four steps apart, so each bridged hour adds 0.25.
        QTest::newRow("hours between two measured ones are bridged")
            << Period::Day << std::vector<Reading> { at(3700, "08:10"), at(3800, "12:30") }
            << QStringList { "8 Uhr", "9 Uhr", "10 Uhr", "11 Uhr", "12 Uhr" }
            << QList<double> { 37.0, 37.25, 37.5, 37.75, 38.0 };
        QTest::newRow("the hour after midnight is a bucket")
            << Period::Day << std::vector<Reading> { at(3650, "00:20"), at(3750, "02:00") }
            << QStringList { "0 Uhr", "1 Uhr", "2 Uhr" } << QList<double> { 36.5, 37.0, 37.5 };
        QTest::newRow("the last hour of the day is a bucket")
            << Period::Day << std::vector<Reading> { at(8000, "22:59"), at(8200, "23:59") }
            << QStringList { "22 Uhr", "23 Uhr" } << QList<double> { 80.0, 82.0 };
        // (12000 + 13000 + 14500) / 3 = 39500 / 3 hundredths, divided by 100 for the value.
        QTest::newRow("three values running into one mean")
            << Period::Day << std::vector<Reading> { at(12000, "07:00"), at(13000, "07:05"), at(14500, "07:59") }
            << QStringList { "7 Uhr" } << QList<double> { 39500.0 / 3 / 100 };
        QTest::newRow("a measured zero is a value, not a gap")
            << Period::Day << std::vector<Reading> { at(0, "06:00"), at(400, "08:00") }
            << QStringList { "6 Uhr", "7 Uhr", "8 Uhr" } << QList<double> { 0.0, 2.0, 4.0 };
    }
    // Labels are compared exactly. Values are compared within 1e-9, since means such as 395/3 are
    // not exact in binary.
    void pointsOfAPeriod()
    {
        QFETCH(Period, period);
        QFETCH(std::vector<Reading>, readings);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        const charts::Course course = charts::courseOf(period, readings);
        QStringList gotLabels;
        QList<double> gotValues;
        for (const charts::Point& point : course.points) {
            gotLabels << point.label;
            gotValues << point.value;
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotValues.size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            QVERIFY2(qAbs(gotValues[i] - values[i]) < 1e-9, qPrintable(QString::number(gotValues[i])));
    }

    void monthBucketsAreDays()
    {
        const charts::Course course = charts::courseOf(
            Period::Month, { at(7000, "09:00", "03.05.2026"), at(7170, "09:00", "20.05.2026"), at(7010, "18:00", "03.05.2026") });
        QCOMPARE(int(course.points.size()), 18);
        QCOMPARE(course.points.front().label, QStringLiteral("3.Tag"));
        QCOMPARE(course.points.back().label, QStringLiteral("20.Tag"));
        QCOMPARE(course.points.front().value, 70.05);
        QCOMPARE(course.points.back().value, 71.7);
        // Buckets are indexed by day number: the 3rd holds two readings, and the 4th is bridged
        // with a count of 0.
        QCOMPARE(course.buckets[3].count, 2);
        QCOMPARE(course.buckets[4].count, 0);
        QCOMPARE(*course.first, 3);
        QCOMPARE(*course.last, 20);
        QVERIFY(!course.isSingle());
    }

    void yearBucketsAreTheTwelveMonths()
    {
        const charts::Course course = charts::courseOf(
            Period::Year, { at(8000, "08:00", "31.12.2025"), at(8200, "08:00", "01.01.2025"), at(8100, "08:00", "15.06.2025") });
        QCOMPARE(int(course.points.size()), 12);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(course.points[size_t(month - 1)].label, QStringLiteral("%1.Monat").arg(month));
        QCOMPARE(course.points[0].value, 82.0);
        QCOMPARE(course.points[5].value, 81.0);
        QCOMPARE(course.points[11].value, 80.0);
    }

    void oneBucketIsSingleAndNoneIsEmpty()
    {
        const charts::Course single = charts::courseOf(Period::Day, { at(3700, "08:10"), at(3800, "08:50") });
        QVERIFY(single.isSingle());
        // A comma is used as the decimal mark, and a whole number drops its fraction.
        QCOMPARE(charts::shortestText(single.points.front().value), QStringLiteral("37,5"));
        QCOMPARE(charts::shortestText(38.0), QStringLiteral("38"));

        // With no readings the course is empty and not single, and it has no points.
        const charts::Course none = charts::courseOf(Period::Month, {});
        QVERIFY(none.isEmpty());
        QVERIFY(!none.isSingle());
        QVERIFY(none.points.empty());
    }

    // A row without a time or a date has no bucket and takes no part in the course.
    void readingsWithoutTheirMomentAreLeftOut()
    {
        const charts::Course course
            = charts::courseOf(Period::Day, { Reading { 3700, QTime(), QDate(2026, 1, 1) }, at(3800, "10:00") });
        QCOMPARE(int(course.points.size()), 1);
        QCOMPARE(course.points.front().value, 38.0);
        const charts::Course month = charts::courseOf(Period::Month, { Reading { 3700, QTime(9, 0), QDate() } });
        QVERIFY(month.isEmpty());
    }
};

// No application object is created, since only plain computation runs.
QTEST_APPLESS_MAIN(TestMeasurementBuckets)
#include "test_measurement_buckets.moc"
