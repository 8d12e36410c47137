/*
 * Qt Test cases for the temperature, weight and blood pressure chart windows, run against a fresh
 * DoctorWorld database for each test. Each test writes measurement rows through measure(), opens a
 * chart window, sets the period controls and presses Button1 to evaluate. It then reads the drawn
 * series, axis labels, count label and scripted dialog messages. The clock is fixed at 9:00 on one
 * date, so "today", the year list and the print date are the same on every run. The helpers in the
 * anonymous namespace find Chart1's series and axes by name and build expected point lists from
 * bucket numbers.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/MesswerteType.h"
#include "evaluation/charts/MeasurementCharts.h"
#include "evaluation/panel/TPopup_AuswertFrm.h"
#include "families/CommandTable.h"
#include "widgets/Clock.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>
#include <QtTest>

using namespace testsupport;

namespace {

// The fixed date that init() hands to Clock, so "today" in every test and in the window's own date
// defaults are the same day.
const QDate today(2026, 12, 13);

// The patient the charts start with, and whether the user may chart every patient.
void chartInputs(const QString& pidnr, bool alle)
{
    // Both fields are read when a chart window is built, so this must be called before the window
    // is constructed, as in patientIsFixedWithoutTheRight.
    messwerteContext().listePIDNR = pidnr;
    messwerteContext().listeAlle = alle;
}

// Finds the series by its legend name and returns its points. A missing name throws rather than
// returning an empty list, because an empty list is a valid answer that several tests check for.
QList<QPointF> pointsOf(const QWidget& window, const QString& series)
{
    for (QAbstractSeries* one : find<QChartView>(window, QStringLiteral("Chart1"))->chart()->series())
        if (one->name() == series)
            return static_cast<QXYSeries*>(one)->points();
    throw std::runtime_error(("no series " + series).toStdString());
}

// Pairs each bucket with the value at the same index; values must be at least as long as buckets.
// For example, line({7, 8}, {125.0, 135.0}) gives (7,125) and (8,135).
QList<QPointF> line(const QList<int>& buckets, const QList<double>& values)
{
    QList<QPointF> points;
    for (qsizetype i = 0; i < buckets.size(); ++i)
        points << QPointF(buckets[i], values[i]);
    return points;
}

// A flat line from bucket from to bucket to, both ends included. level(8, 12, 38.0) gives five
// points, which is how the maximum and minimum lines are drawn across the evaluated buckets.
QList<QPointF> level(int from, int to, double value)
{
    QList<QPointF> points;
    for (int bucket = from; bucket <= to; ++bucket)
        points << QPointF(bucket, value);
    return points;
}

QStringList bucketLabels(const QWidget& window)
{
    // Expects the first horizontal axis to be the category axis that names the buckets, such as "8
    // Uhr" or "3.Tag".
    const auto axes = find<QChartView>(window, QStringLiteral("Chart1"))->chart()->axes(Qt::Horizontal);
    return static_cast<QCategoryAxis*>(axes.first())->categoriesLabels();
}

// Clicks the box only if it is enabled and reports whether it did, so a QVERIFY around it also
// checks that the evaluation enabled the box. The click toggles the box, so calling it twice
// unchecks it.
bool checkedBox(QWidget& window, const char* name)
{
    auto* box = find<QCheckBox>(window, QString::fromLatin1(name));
    if (!box->isEnabled())
        return false;
    box->click();
    return true;
}

} // namespace

// The temperature, weight and blood pressure charts over the measured values of a period.
class TestMeasurementCharts : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fixed before the world is built, so anything created from here on sees 9:00 on the fixed
        // date.
        Clock::setFixed(QDateTime(today, QTime(9, 0)));
        // A new world for each test, so rows and dialog messages from one test never reach the
        // next.
        m_world = std::make_unique<DoctorWorld>();
        m_anna = m_world->insertPatient("Albers", "Anna");
        m_bernd = m_world->insertPatient("Brandt", "Bernd");
        // By default Anna is the starting patient and the user may chart every patient.
        chartInputs(QString::number(m_anna), true);
    }
    void cleanup()
    {
        // Torn down before the system clock returns, so nothing closed with the world reads the
        // real time.
        m_world.reset();
        Clock::useSystem();
    }

    // The means per hour with the gaps bridged; the lines of the maximum and the minimum
    // over exactly the same hours; the count of every row of the day, a row without a
    // temperature included and a deleted one left out.
    void dayDrawsMeansMaximumMinimumAndCount()
    {
        // Values are stored in hundredths: 3700 is drawn as 37.0.
        measure(m_anna, today, "08:10", { { "TEMPERATUR", 3700 } });
        measure(m_anna, today, "12:30", { { "TEMPERATUR", 3800 } });
        // A row without a temperature, which still counts toward Label4.
        measure(m_anna, today, "09:00", { { "KOERPERGEWICHT", 7200 } });
        // Deleted, so its 42.0 must appear in neither the means nor the maximum.
        measure(m_anna, today, "10:00", { { "TEMPERATUR", 4200 }, { "GELOESCHT", "J" } });
        // Yesterday's value and Bernd's value lie outside today's evaluation for Anna.
        measure(m_anna, today.addDays(-1), "10:00", { { "TEMPERATUR", 3900 } });
        measure(m_bernd, today, "11:00", { { "TEMPERATUR", 4000 } });

        TAWTempForm window;
        window.show();
        // The print button stays hidden and the option boxes stay disabled until an evaluation
        // draws something.
        QVERIFY(find<QToolButton>(window, "SpeedButton6")->isHidden());
        QVERIFY(!find<QCheckBox>(window, "CheckBox1")->isEnabled());
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        // Hour 8 holds 37.0 and hour 12 holds 38.0. The three empty hours between them are filled
        // in steps of (38 - 37) / 4 = 0.25.
        QCOMPARE(pointsOf(window, "Temperatur im Mittel"),
                 line({ 8, 9, 10, 11, 12 }, { 37.0, 37.25, 37.5, 37.75, 38.0 }));
        QCOMPARE(bucketLabels(window), (QStringList { "8 Uhr", "9 Uhr", "10 Uhr", "11 Uhr", "12 Uhr" }));
        QVERIFY(!find<QToolButton>(window, "SpeedButton6")->isHidden());

        QVERIFY(checkedBox(window, "CheckBox1"));
        QCOMPARE(pointsOf(window, "Maximum Temperatur"), level(8, 12, 38.0));
        QVERIFY(checkedBox(window, "CheckBox2"));
        QCOMPARE(pointsOf(window, "Minimum Temperatur"), level(8, 12, 37.0));
        QVERIFY(checkedBox(window, "CheckBox3"));
        // Three of Anna's rows today are not deleted: 08:10, 09:00 and 12:30. The weight-only row
        // counts, and the deleted 10:00 row does not.
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QStringLiteral("3"));

        // Unchecking a box removes its line or clears its text again without starting a new
        // evaluation.
        find<QCheckBox>(window, "CheckBox1")->click();
        QVERIFY(pointsOf(window, "Maximum Temperatur").isEmpty());
        find<QCheckBox>(window, "CheckBox3")->click();
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QString());

        // A new evaluation starts over: the lines go, the boxes are unchecked.
        press(window, "Button1");
        QVERIFY(pointsOf(window, "Minimum Temperatur").isEmpty());
        QVERIFY(!find<QCheckBox>(window, "CheckBox2")->isChecked());
    }

    // Times before 1:00 fall into bucket 0, which is labelled "0 Uhr". The first bucket is not
    // dropped.
    void theHourAfterMidnightIsShown()
    {
        // 3650 hundredths becomes 36.5.
        measure(m_anna, today, "00:15", { { "TEMPERATUR", 3650 } });
        measure(m_anna, today, "01:40", { { "TEMPERATUR", 3700 } });
        TAWTempForm window;
        window.show();
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Temperatur im Mittel"), line({ 0, 1 }, { 36.5, 37.0 }));
        QCOMPARE(bucketLabels(window), (QStringList { "0 Uhr", "1 Uhr" }));
    }

    // Both values fall in hour 8, so there is one bucket with mean (37.0 + 38.0) / 2 = 37.5. The
    // message prints it with a decimal comma, and the print button and the maximum and minimum
    // boxes stay unavailable.
    void oneBucketIsToldNotDrawnAsACurve()
    {
        measure(m_anna, today, "08:10", { { "TEMPERATUR", 3700 } });
        measure(m_anna, today, "08:50", { { "TEMPERATUR", 3800 } });
        TAWTempForm window;
        window.show();
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().messages(),
                 QStringList { "Es wird nichts grafisch dargestellt, da es nur 1 Wert gibt: \nWert: 37,5" });
        QCOMPARE(pointsOf(window, "Temperatur im Mittel"), line({ 8 }, { 37.5 }));
        QVERIFY(find<QToolButton>(window, "SpeedButton6")->isHidden());
        QVERIFY(!find<QCheckBox>(window, "CheckBox1")->isEnabled());
        QVERIFY(!find<QCheckBox>(window, "CheckBox2")->isEnabled());
    }

    // Three days that leave today with nothing to chart: no rows, rows without a temperature, and
    // only deleted temperatures.
    void nothingToDraw_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("an empty day") << QString();
        QTest::newRow("a day without a temperature") << QStringLiteral("KOERPERGEWICHT");
        QTest::newRow("a day of deleted temperatures") << QStringLiteral("GELOESCHT");
    }
    void nothingToDraw()
    {
        QFETCH(QString, column);
        // Two days back gives 37.0 at hour 8 and 39.0 at hour 10, so the first evaluation draws
        // three points, with hour 9 bridged.
        measure(m_anna, today.addDays(-2), "08:00", { { "TEMPERATUR", 3700 } });
        measure(m_anna, today.addDays(-2), "10:00", { { "TEMPERATUR", 3900 } });
        if (column == QLatin1String("KOERPERGEWICHT"))
            measure(m_anna, today, "08:00", { { "KOERPERGEWICHT", 7000 } });
        if (column == QLatin1String("GELOESCHT")) {
            measure(m_anna, today, "08:00", { { "TEMPERATUR", 3700 }, { "GELOESCHT", "J" } });
            measure(m_anna, today, "11:00", { { "TEMPERATUR", 3800 }, { "GELOESCHT", "J" } });
        }
        TAWTempForm window;
        window.show();
        // What an earlier evaluation drew goes.
        find<QDateEdit>(window, "DateTimePicker1")->setDate(today.addDays(-2));
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Temperatur im Mittel").size(), 3);
        find<QDateEdit>(window, "DateTimePicker1")->setDate(today);
        press(window, "Button1");
        // The second evaluation must clear the first one's curve and disable the print button and
        // the option boxes again.
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Keine Messwerte vorhanden!" });
        QVERIFY(pointsOf(window, "Temperatur im Mittel").isEmpty());
        QVERIFY(find<QToolButton>(window, "SpeedButton6")->isHidden());
        for (const char* box : { "CheckBox1", "CheckBox2", "CheckBox3" })
            QVERIFY2(!find<QCheckBox>(window, QString::fromLatin1(box))->isEnabled(), box);
    }

    // January finds January only, not November; the month's days are its buckets.
    void monthIsMatchedExactly()
    {
        // Two November 2026 weights and one from November 2025. The 2025 row must not be matched,
        // because the year is part of the filter.
        measure(m_anna, QDate(2026, 11, 3), "08:00", { { "KOERPERGEWICHT", 7000 } });
        measure(m_anna, QDate(2026, 11, 20), "08:00", { { "KOERPERGEWICHT", 7170 } });
        measure(m_anna, QDate(2025, 11, 10), "08:00", { { "KOERPERGEWICHT", 9000 } });
        TAWGewichtForm window;
        window.show();
        // Month mode swaps the date picker for the month and year combos.
        find<QRadioButton>(window, "RadioGroup1Monat")->click();
        QVERIFY(find<QComboBox>(window, "ComboBox1")->isVisibleTo(&window));
        QVERIFY(!find<QDateEdit>(window, "DateTimePicker1")->isVisibleTo(&window));
        // The month combo starts at the fixed date's month.
        QCOMPARE(shown(window, "ComboBox1"), QStringLiteral("12"));
        enter(window, "ComboBox1", "01");
        enter(window, "ComboBox2", "2026");
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Keine Messwerte vorhanden!" });

        m_world->dialogs().clear();
        enter(window, "ComboBox1", "11");
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        const QList<QPointF> means = pointsOf(window, "Gewicht im Mittel");
        // The buckets run from day 3 to day 20, so there are 20 - 3 + 1 = 18 points. The days in
        // between are bridged from 70.0 to 71.7.
        QCOMPARE(means.size(), 18);
        QCOMPARE(means.first(), QPointF(3, 70.0));
        QCOMPARE(means.last(), QPointF(20, 71.7));
        QCOMPARE(bucketLabels(window).first(), QStringLiteral("3.Tag"));
        QCOMPARE(bucketLabels(window).last(), QStringLiteral("20.Tag"));
        QVERIFY(checkedBox(window, "CheckBox3"));
        // Only the two November 2026 rows are counted.
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QStringLiteral("2"));
    }

    void yearBucketsAreMonths()
    {
        // February's mean is (80 + 82) / 2 = 81. May holds 77. March and April are bridged in
        // steps of (77 - 81) / 3, which gives about 79.67 and 78.33 as the exact doubles compared
        // below.
        measure(m_anna, QDate(2025, 2, 3), "08:00", { { "KOERPERGEWICHT", 8000 } });
        measure(m_anna, QDate(2025, 2, 27), "08:00", { { "KOERPERGEWICHT", 8200 } });
        measure(m_anna, QDate(2025, 5, 1), "08:00", { { "KOERPERGEWICHT", 7700 } });
        TAWGewichtForm window;
        window.show();
        find<QRadioButton>(window, "RadioGroup1Jahr")->click();
        QVERIFY(!find<QComboBox>(window, "ComboBox1")->isVisibleTo(&window));
        enter(window, "ComboBox2", "2025");
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Gewicht im Mittel"), line({ 2, 3, 4, 5 }, { 81.0, 79.666666666666671, 78.333333333333329, 77.0 }));
        QCOMPARE(bucketLabels(window), (QStringList { "2.Monat", "3.Monat", "4.Monat", "5.Monat" }));
    }

    void yearListHoldsThisYearAndFiftyBefore()
    {
        TAWBlutdruckForm window;
        window.show();
        auto* years = find<QComboBox>(window, "ComboBox2");
        // From the fixed year back 50 years, newest first: 2026 at index 0 and 1976 at index 50.
        QCOMPARE(years->count(), 51);
        QCOMPARE(years->itemText(0), QStringLiteral("2026"));
        QCOMPARE(years->itemText(50), QStringLiteral("1976"));
        QCOMPARE(years->currentText(), QStringLiteral("2026"));
        QVERIFY(!years->isEditable());
        // The month combo holds the twelve months.
        QVERIFY(find<QComboBox>(window, "ComboBox1")->count() == 12);
    }

    void typedYearMustHaveFourDigits_data()
    {
        // Each row must be refused with the four-digit message and leave the previous drawing
        // untouched.
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "20x6";
        QTest::newRow("three digits") << "202";
        QTest::newRow("empty") << "";
        QTest::newRow("quote") << "2'26";
    }
    void typedYearMustHaveFourDigits()
    {
        QFETCH(QString, typed);
        measure(m_anna, QDate(2026, 3, 1), "08:00", { { "TEMPERATUR", 3700 } });
        measure(m_anna, QDate(2026, 4, 1), "08:00", { { "TEMPERATUR", 3800 } });
        TAWTempForm window;
        window.show();
        find<QRadioButton>(window, "RadioGroup1Jahr")->click();
        // Year mode defaults to the fixed year 2026. March (37.0) and April (38.0) are two month
        // buckets.
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Temperatur im Mittel").size(), 2);
        // Cleared so that the next comparison sees only the refusal message.
        m_world->dialogs().clear();

        find<QComboBox>(window, "ComboBox2")->lineEdit()->setText(typed);
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Bitte die Jahreszahl vierstellig (JJJJ) eingeben!" });
        // Nothing was evaluated: the last evaluation stays as it was.
        QCOMPARE(pointsOf(window, "Temperatur im Mittel").size(), 2);
        QVERIFY(!find<QToolButton>(window, "SpeedButton6")->isHidden());
    }

    // A statement the database refuses ends the evaluation with the message; the curve
    // drawn before stays.
    void aFailingQueryEndsTheEvaluation()
    {
        // Two hourly values draw two points, giving a curve to check after the failure.
        measure(m_anna, today, "08:00", { { "TEMPERATUR", 3700 } });
        measure(m_anna, today, "09:00", { { "TEMPERATUR", 3800 } });
        TAWTempForm window;
        window.show();
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Temperatur im Mittel").size(), 2);
        // The change log's trigger reads every column; without it the column can go.
        m_world->execute(QStringLiteral("drop trigger MESSWERTE_AENDERUNG"));
        // Removing the column makes the chart's query fail inside the evaluation.
        m_world->execute(QStringLiteral("alter table MESSWERTE drop TEMPERATUR"));
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Bei der Abfrage trat ein Fehler auf - ABBRUCH!" });
        // The failed query leaves the earlier curve in place.
        QCOMPARE(pointsOf(window, "Temperatur im Mittel").size(), 2);
    }

    void bloodPressureDrawsSystoleAndDiastole()
    {
        // Hour 7 averages 120 and 130 into 125 for systole, and 80 and 90 into 85 for diastole.
        // Hour 9 holds 145/95, and hour 8 is bridged to 135/90.
        measure(m_anna, today, "07:00", { { "BLUTDRUCKSYS", 12000 }, { "BLUTDRUCKDIA", 8000 } });
        measure(m_anna, today, "07:30", { { "BLUTDRUCKSYS", 13000 }, { "BLUTDRUCKDIA", 9000 } });
        measure(m_anna, today, "09:00", { { "BLUTDRUCKSYS", 14500 }, { "BLUTDRUCKDIA", 9500 } });
        // This row has a systole and no diastole. The means do not reach hour 10, yet the systole
        // maximum below is 200, so the row still counts for the maximum.
        measure(m_anna, today, "10:00", { { "BLUTDRUCKSYS", 20000 } });
        TAWBlutdruckForm window;
        window.show();
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        QCOMPARE(pointsOf(window, "Blutdruck, Systole im Mittel"), line({ 7, 8, 9 }, { 125.0, 135.0, 145.0 }));
        QCOMPARE(pointsOf(window, "Blutdruck, Diastole im Mittel"), line({ 7, 8, 9 }, { 85.0, 90.0, 95.0 }));
        // The series at index 3 is a scatter series.
        QVERIFY(qobject_cast<QScatterSeries*>(
            find<QChartView>(window, "Chart1")->chart()->series().at(3)));
        QVERIFY(checkedBox(window, "CheckBox1"));
        // The maximum and minimum lines span only the means' buckets, 7 to 9, whatever row set
        // them.
        QCOMPARE(pointsOf(window, "Maximum Blutdruck, Systole"), level(7, 9, 200.0));
        QCOMPARE(pointsOf(window, "Maximum Blutdruck, Diastole"), level(7, 9, 95.0));
        QVERIFY(checkedBox(window, "CheckBox2"));
        QCOMPARE(pointsOf(window, "Minimum Blutdruck, Systole"), level(7, 9, 120.0));
        QCOMPARE(pointsOf(window, "Minimum Blutdruck, Diastole"), level(7, 9, 80.0));
    }

    void bloodPressureSingleValueNamesBoth()
    {
        // 8050 hundredths is printed as 80,5 and 12000 as 120, with no decimal part.
        measure(m_anna, today, "07:00", { { "BLUTDRUCKSYS", 12000 }, { "BLUTDRUCKDIA", 8050 } });
        TAWBlutdruckForm window;
        window.show();
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().messages(),
                 QStringList { "Es wird nichts grafisch dargestellt, da es nur 1 Wert gibt: \n"
                               "Wert, Systole: 120 Wert, Diastole: 80,5" });
    }

    // Without the right the list only shows the patient; whatever it shows, the user's own
    // patient is charted. With the right the chosen one is.
    void patientIsFixedWithoutTheRight_data()
    {
        QTest::addColumn<bool>("alle");
        QTest::addColumn<double>("expected");
        // Without the right Anna's 36.0 is charted even after Bernd is chosen. With the right
        // Bernd's 39.0 is charted.
        QTest::newRow("without the right") << false << 36.0;
        QTest::newRow("with the right") << true << 39.0;
    }
    void patientIsFixedWithoutTheRight()
    {
        QFETCH(bool, alle);
        QFETCH(double, expected);
        measure(m_anna, today, "08:00", { { "TEMPERATUR", 3600 } });
        measure(m_anna, today, "09:00", { { "TEMPERATUR", 3600 } });
        measure(m_bernd, today, "08:00", { { "TEMPERATUR", 3900 } });
        measure(m_bernd, today, "09:00", { { "TEMPERATUR", 3900 } });
        chartInputs(QString::number(m_anna), alle);
        TAWTempForm window;
        window.show();
        auto* patients = find<QComboBox>(window, "ComboBox3");
        // The patient combo is enabled only when the user may chart every patient.
        QCOMPARE(patients->isEnabled(), alle);
        QVERIFY(patients->currentText().startsWith(QStringLiteral("Albers, Anna")));
        QVERIFY(choose(window, "ComboBox3", QStringLiteral("Brandt, Bernd, (%1)").arg(m_bernd)));
        press(window, "Button1");
        QCOMPARE(pointsOf(window, "Temperatur im Mittel"), line({ 8, 9 }, { expected, expected }));
    }

    // The evaluation panel opens each chart maximised with the signed-in user's patient and
    // right, and closes.
    void thePanelOpensTheChartsForTheSignedInUser_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("right");
        QTest::newRow("temperature without the right") << "BitBtn3" << "AWTempForm" << false;
        QTest::newRow("weight with the right") << "BitBtn2" << "AWGewichtForm" << true;
        QTest::newRow("blood pressure without the right") << "BitBtn1" << "AWBlutdruckForm" << false;
    }
    void thePanelOpensTheChartsForTheSignedInUser()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(bool, right);
        // Cleared so that the patient and right seen in the chart can only come from what the
        // panel passes on.
        chartInputs({}, false);
        CommandTable table;
        registerMeasurementCharts(table);
        registerEvaluationPanel(table);
        SignedInUser user;
        user.BenutzerPIDNR = QString::number(m_bernd);
        user.RechtMesswerte = right;
        bool checked = false;
        // Registered before the button is pressed, because the chart opens modally and this step
        // is run on it.
        m_world->modal()->then([&](QDialog& chart) {
            QCOMPARE(chart.objectName(), window);
            QVERIFY(chart.windowState() & Qt::WindowMaximized);
            auto* patients = find<QComboBox>(chart, "ComboBox3");
            QCOMPARE(patients->isEnabled(), right);
            QVERIFY(patients->currentText().startsWith(QStringLiteral("Brandt, Bernd")));
            checked = true;
        });
        const ShellWindow* shell = table.shellWindow(QStringLiteral("Auswertung"));
        QVERIFY(shell);
        // Held in a QPointer so the delete below acts on the panel only while it still exists.
        QPointer<QWidget> panel = shell->create(nullptr, table);
        shell->setInputs(panel, user);
        panel->show();
        QCOMPARE(panel->windowTitle(), QStringLiteral("Messwerte anzeigen"));
        press(*panel, button);
        QVERIFY(checked);
        // The panel hides itself once the chart has run.
        QVERIFY(panel->isHidden());
        delete panel;
        // The modal script records the chart's class name, which is the object name with a leading
        // T.
        QCOMPARE(m_world->modal()->opened(), QStringList { QLatin1String("T") + window });
    }

    // The preview holds the chart's picture under the print form's title; nothing is
    // written beside the program.
    void printShowsTheChartUnderItsTitle()
    {
        measure(m_anna, today, "08:00", { { "TEMPERATUR", 3700 } });
        measure(m_anna, today, "10:00", { { "TEMPERATUR", 3800 } });
        TAWTempForm window;
        window.show();
        press(window, "Button1");

        QTemporaryDir files;
        const QString pdf = files.filePath(QStringLiteral("chart.pdf"));
        // The file dialog the preview opens when saving as PDF is answered with this path inside
        // the temporary directory.
        m_world->dialogs().answerFile(pdf);
        QString caption;
        // Runs inside the modal preview, records its title, and saves the pages to the answered
        // file.
        m_world->modal()->then([&caption](QDialog& preview) {
            caption = preview.windowTitle();
            preview.findChild<QAction*>(QStringLiteral("savePdfAction"))->trigger();
        });
        press(window, "SpeedButton6");
        QCOMPARE(m_world->modal()->opened(), QStringList { "QPrintPreviewDialog" });
        QCOMPARE(caption, QStringLiteral("Temperatur-Übersicht"));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // The print date comes from the fixed clock.
        for (const char* expected : { "Temperatur-Übersicht", "Druck-Datum/-Uhrzeit: 13.12.2026", "Seite: 1" })
            QVERIFY2(pages.first().contains(QString::fromUtf8(expected)), qPrintable(pages.first()));
        QCOMPARE(PdfText::imageCount(pdf), 1);
        // Printing leaves no Druck directory beside the executable.
        QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("Druck")));
    }

    void theChartLooksAsDesigned()
    {
        TAWBlutdruckForm window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Blutdruck-Auswertung"));
        QChart* chart = find<QChartView>(window, "Chart1")->chart();
        QCOMPARE(chart->title(), QStringLiteral("Blutdruckverlauf"));
        auto* axis = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
        // The vertical axis spans 40 to 300 mm Hg before any evaluation.
        QCOMPARE(axis->min(), 40.0);
        QCOMPARE(axis->max(), 300.0);
        QCOMPARE(axis->titleText(), QStringLiteral("[mm Hg]"));
        // Six series: presumably the two means, two maxima and two minima that the other blood
        // pressure test names. Each is drawn with a pen two pixels wide.
        QCOMPARE(chart->series().size(), 6);
        for (QAbstractSeries* series : chart->series())
            QCOMPARE(static_cast<QXYSeries*>(series)->pen().width(), 2);
        QCOMPARE(find<QCheckBox>(window, "CheckBox1")->text(), QStringLiteral("Maximum:"));
        QCOMPARE(find<QCheckBox>(window, "CheckBox3")->toolTip(), QStringLiteral("Zeigt die Anzahl der Messwerte"));
        QCOMPARE(shown(window, "RadioGroup1"), QStringLiteral("Tag"));
    }

private:
    // Adds the patient, date and time parsed as hh:mm. GELOESCHT is set to "N" only when the
    // caller did not pass it, so a test can mark a row deleted with "J".
    void measure(int pidnr, const QDate& date, const char* time, DoctorWorld::Columns columns)
    {
        columns.push_back({ "PIDNR", pidnr });
        columns.push_back({ "DATUM", date });
        columns.push_back({ "ZEIT", QTime::fromString(QString::fromLatin1(time), QStringLiteral("hh:mm")) });
        if (std::none_of(columns.begin(), columns.end(), [](const auto& column) { return column.first == "GELOESCHT"; }))
            columns.push_back({ "GELOESCHT", "N" });
        // MIDNR is the key whose largest value insert returns.
        m_world->insert(QStringLiteral("MESSWERTE"), QStringLiteral("MIDNR"), columns);
    }

    std::unique_ptr<DoctorWorld> m_world;
    int m_anna = 0;
    int m_bernd = 0;
};

QTEST_MAIN(TestMeasurementCharts)
#include "test_measurement_charts.moc"
