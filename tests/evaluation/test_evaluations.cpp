/*
 * Tests the health report queries, the event and cost option windows, the cost chart and the
 * evaluation panel against a DoctorWorld fixture whose clock is fixed. Before each test, init
 * fixes the clock at 13.12.2026 09:00, builds a fresh world with the two patients Anna and Bernd,
 * and resets the cost context year. The private helpers event and cost insert EREIGNIS and KOSTEN
 * rows. userOf builds a signed-in user whose event and cost rights are either both granted or both
 * withheld. reportedRows runs a report's own SQL with its bound values so a test can read the
 * matched rows directly. The panel tests queue a handler for each modal dialog with
 * m_world->modal()->then, in the order the panel opens those dialogs.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/RecordType.h"
#include "core/evaluation/HealthReport.h"
#include "core/types/KostenType.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "evaluation/charts/TKostenGrafikForm.h"
#include "evaluation/options/TAWKostenForm.h"
#include "evaluation/options/TEreignisAWForm.h"
#include "evaluation/panel/TPopup_AuswertFrm.h"
#include "evaluation/report/TPRN_GesundheitsRepForm.h"
#include "families/CommandTable.h"
#include "medical/kosten/KostenWindows.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/grid/DataGrid.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// Every test runs on this day because init fixes the clock to it. Defaults derive from it, such as
// the "bis:" date 13.12.2026, the first cost year 2026 and the evaluation date printed on each
// report page.
const QDate today(2026, 12, 13);

// Builds count lines of the form "prefix NN", e.g. numbered("X", 3) gives "X 01", "X 02", "X 03".
QStringList numbered(const char* prefix, int count)
{
    QStringList lines;
    // The number is zero-padded to two digits, so with 40 lines the last one is "Bemerkungszeile
    // 40" and every line has the same shape for the remark check in the report test.
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(QString::fromLatin1(prefix)).arg(i, 2, 10, QLatin1Char('0'));
    return lines;
}

// The two bars of every month as the chart draws them: invoiced, reimbursed.
QList<QPair<double, double>> bars(const QWidget& chartWindow)
{
    // Finds the chart view by its object name "Chart1" and reads its first series as a bar series.
    QChart* chart = find<QChartView>(chartWindow, QStringLiteral("Chart1"))->chart();
    auto* series = static_cast<QBarSeries*>(chart->series().first());
    QList<QPair<double, double>> pairs;
    const QList<QBarSet*> sets = series->barSets();
    // Set 0 holds the invoiced sums and set 1 the reimbursed ones. The month count comes from set
    // 0, so index 2 is March and index 11 is December.
    for (int month = 0; month < sets.at(0)->count(); ++month)
        pairs << qMakePair(sets.at(0)->at(month), sets.at(1)->at(month));
    return pairs;
}

} // namespace

// The health report and its option window, the cost chart and the cost option window, and
// the evaluation panel that leads to them.
class TestEvaluations : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The clock is fixed before the world is built, so everything the world and the windows
        // read from Clock sees 13.12.2026.
        Clock::setFixed(QDateTime(today, QTime(9, 0)));
        m_world = std::make_unique<DoctorWorld>();
        m_anna = m_world->insertPatient("Albers", "Anna");
        m_bernd = m_world->insertPatient("Brandt", "Bernd");
        // Resets the cost context year to 0 before each test, so a year chosen in one test cannot
        // carry over into the next.
        kostenContext().listeJahr = 0;
    }
    void cleanup()
    {
        // The world is released while the fixed clock is still in place; only afterwards does
        // Clock return to system time.
        m_world.reset();
        Clock::useSystem();
    }

    // A period holds the events that began on or after its first day and ended on or before
    // its last; open, deleted and other patients' events never appear.
    void periodReportHoldsTheClosedEventsOfThePeriod()
    {
        const int inside = event(m_anna, "Grippe", QDate(1995, 3, 1), QDate(1995, 3, 10));
        // Begins exactly on the first day and ends exactly on the last, so both ends of the period
        // are inclusive.
        const int edges = event(m_anna, "Husten", QDate(1990, 1, 1), QDate(2005, 12, 31));
        // Begins one day before the period and ends inside it, so it must be left out. The next
        // row ends one day after the period and is left out for the same reason.
        event(m_anna, "Früher", QDate(1989, 12, 31), QDate(1990, 1, 5));
        event(m_anna, "Später", QDate(2005, 12, 20), QDate(2006, 1, 1));
        // A null end date makes the event open; the period report leaves it out, while the
        // event-kind report below keeps such an event.
        event(m_anna, "Offen", QDate(2000, 5, 1), QDate());
        event(m_anna, "Gelöscht", QDate(2000, 5, 1), QDate(2000, 5, 2), "J");
        event(m_bernd, "Grippe", QDate(1995, 3, 1), QDate(1995, 3, 10));

        const Gesundheitsreport report = Gesundheitsreport::zeitraum(m_anna, QDate(1990, 1, 1), QDate(2005, 12, 31));
        // The expected order is not the insertion order: edges begins in 1990 and inside in 1995,
        // so the rows come in order of begin date.
        QCOMPARE(reportedEvents(report), (QList<int> { edges, inside }));
        // The header puts the period in single quotes, with both dates in dd.MM.yyyy form.
        QCOMPARE(report.auswertungsart(), QStringLiteral("Auswertungsart: Zeitraum '01.01.1990 bis 31.12.2005'"));
    }

    // One kind of event by its exact name, a quote in it included.
    void eventKindReportHoldsThatNameOnly()
    {
        const QString knee = QStringLiteral("Knie 'links'");
        // The name contains single quotes, so this checks that the name is matched exactly with
        // its quotes intact.
        const int first = event(m_anna, "Knie 'links'", QDate(2001, 1, 1), QDate(2001, 2, 1));
        const int open = event(m_anna, "Knie 'links'", QDate(2003, 1, 1), QDate());
        // "Knie" is only a prefix of the requested name and must not match; the deleted row and
        // Bernd's row with the exact name must not match either.
        event(m_anna, "Knie", QDate(2002, 1, 1), QDate(2002, 2, 1));
        event(m_anna, "Knie 'links'", QDate(2002, 1, 1), QDate(2002, 2, 1), "J");
        event(m_bernd, "Knie 'links'", QDate(2002, 1, 1), QDate(2002, 2, 1));

        const Gesundheitsreport report = Gesundheitsreport::ereignis(m_anna, knee);
        QCOMPARE(reportedEvents(report), (QList<int> { first, open }));
        // The header wraps the name in single quotes and then in double quotes, and keeps the
        // name's own quotes as they are.
        QCOMPARE(report.auswertungsart(), QStringLiteral("Auswertungsart: Ereignis \"'Knie 'links''\""));
    }

    // A doctor or therapist lacking a part (the title) still shows; an event without one
    // shows nothing for him.
    void personTextsLeaveMissingPartsOut()
    {
        // The doctor is stored without TITEL, which tests the case of a missing part.
        const int doctor = m_world->insertDoctor(
            { { "NAME", "Weiß" }, { "VORNAME", "Hanna" }, { "PLZ", "70173" }, { "ORT", "Stuttgart" } });
        const int therapist = m_world->insert(
            "THERAPEUT", "TIDNR",
            { { "TITEL", "Dr." }, { "NAME", "Lang" }, { "VORNAME", "Lea" }, { "PLZ", "10115" }, { "ORT", "Berlin" },
              { "GELOESCHT", "N" } });
        // Links the first event to both people through AIDNR and TIDNR; the second event has no
        // links.
        event(m_anna, "Mit Arzt", QDate(2001, 1, 1), QDate(2001, 1, 2), "N",
              { { "AIDNR", doctor }, { "TIDNR", therapist } });
        event(m_anna, "Ohne Arzt", QDate(2001, 2, 1), QDate(2001, 2, 2));
        const QList<QStringList> rows = reportedRows(Gesundheitsreport::zeitraum(m_anna, QDate(2000, 1, 1), today),
                                                     { "ARZT", "THERAPEUT" });
        // A missing title is simply left out, giving "Weiß, Hanna, 70173 Stuttgart". An unlinked
        // event yields null columns, which reportedRows turns into empty strings.
        QCOMPARE(rows, (QList<QStringList> { { QStringLiteral("Weiß, Hanna, 70173 Stuttgart"),
                                               QStringLiteral("Dr. Lang, Lea, 10115 Berlin") },
                                             { QString(), QString() } }));
    }

    // The option window: the defaults, the own patient without the right, the event names
    // it may see, and what each way out gives the panel.
    void eventOptionsGiveTheChosenReport()
    {
        event(m_anna, "Grippe", QDate(2001, 1, 1), QDate(2001, 1, 2));
        event(m_bernd, "Masern", QDate(2001, 1, 1), QDate(2001, 1, 2));
        // Without rights, the user is limited to his own patient, Anna.
        SignedInUser user = userOf(m_anna, false);

        TEreignisAWForm window(user);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Auswahloptionen der Gesundheitsereignisse"));
        QCOMPARE(shown(window, "MaskEdit1"), QStringLiteral("01.01.1990"));
        QCOMPARE(shown(window, "MaskEdit2"), QStringLiteral("13.12.2026"));
        QVERIFY(find<QRadioButton>(window, "RadioButton1")->isChecked());
        auto* patients = find<QComboBox>(window, "ComboBox2");
        // Without the right, the patient combo is disabled and fixed to the signed-in user's
        // patient.
        QVERIFY(!patients->isEnabled());
        QVERIFY(patients->currentText().startsWith(QStringLiteral("Albers, Anna")));
        auto* names = find<QComboBox>(window, "ComboBox1");
        // Only Anna's event name is offered, plus one empty entry; Bernd's "Masern" is never
        // listed.
        QCOMPARE(names->count(), 2);
        QCOMPARE(names->itemText(0), QStringLiteral("Grippe"));
        QCOMPARE(names->itemText(1), QString());

        // Choosing a name also switches the window to the event-kind option, RadioButton2.
        QVERIFY(choose(window, "ComboBox1", QStringLiteral("Grippe")));
        QVERIFY(find<QRadioButton>(window, "RadioButton2")->isChecked());
        // Button1 confirms the choice, and the resulting report is of kind Ereignis with the
        // chosen name as its text.
        press(window, "Button1");
        QVERIFY(window.gesundheitsreport());
        QCOMPARE(window.gesundheitsreport()->art, Gesundheitsreport::Art::Ereignis);
        QCOMPARE(window.gesundheitsreport()->text, QStringLiteral("Grippe"));

        // Back to the period, with an emptied "von:".
        find<QRadioButton>(window, "RadioButton1")->click();
        // Clearing "von:" makes the period start at 01.01.1900, as the next check shows.
        find<DateField>(window, "MaskEdit1")->setText(QString());
        press(window, "Button1");
        QCOMPARE(window.gesundheitsreport()->art, Gesundheitsreport::Art::Zeitraum);
        QCOMPARE(window.gesundheitsreport()->text, QStringLiteral("01.01.1900 bis 13.12.2026"));

        // Button2 cancels, which leaves no report even though one was produced before.
        press(window, "Button2");
        QVERIFY(!window.gesundheitsreport());
    }

    void eventOptionsRefuseAnImpossibleDate()
    {
        // With rights, the patient combo is enabled.
        TEreignisAWForm window(userOf(m_anna, true));
        window.show();
        QVERIFY(find<QComboBox>(window, "ComboBox2")->isEnabled());
        // 31.02.2005 has the right form but is not a real date, so it must be refused.
        find<DateField>(window, "MaskEdit2")->setText(QStringLiteral("31.02.2005"));
        press(window, "Button1");
        QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Bitte ein gültiges Datum eingeben (TT.MM.JJJJ)."));
        // After the message the window stays open and no report is produced.
        QVERIFY(window.isVisible());
        QVERIFY(!window.gesundheitsreport());
    }

    // The report of a period and of a kind of event: its header, each event's lines, and a
    // long remark that runs on across a page break, every line of it printed once.
    void reportPrintsHeaderEventsAndLongRemarks_data()
    {
        QTest::addColumn<bool>("period");
        QTest::addColumn<QString>("header");
        // Each row runs the same print check, once for a period report and once for an event-kind
        // report, each with its own expected header.
        QTest::newRow("period") << true << QStringLiteral("Auswertungsart: Zeitraum '01.01.1990 bis 31.12.2005'");
        QTest::newRow("event kind") << false << QStringLiteral("Auswertungsart: Ereignis \"'Knie 'links''\"");
    }
    void reportPrintsHeaderEventsAndLongRemarks()
    {
        QFETCH(bool, period);
        QFETCH(QString, header);
        // Forty remark lines, long enough to carry the third event's remark onto the next page.
        const QStringList remark = numbered("Bemerkungszeile", 40);
        event(m_anna, "Knie 'links'", QDate(1995, 1, 1), QDate(1995, 1, 9));
        event(m_anna, "Knie 'links'", QDate(1996, 1, 1), QDate(1996, 1, 9));
        // Only this event carries the remark and the body area "Bein", which the report prints
        // under "Körperbereich:".
        event(m_anna, "Knie 'links'", QDate(1997, 1, 1), QDate(1997, 1, 9), "N",
              { { "BEMERKUNGEN", remark.join(QLatin1Char('\n')) }, { "KBEREICH", "Bein" } });
        // Bernd's matching event carries "Fremd", so that word appearing anywhere would mean
        // another patient's event leaked into the report.
        event(m_bernd, "Knie 'links'", QDate(1997, 1, 1), QDate(1997, 1, 9), "N", { { "KBEREICH", "Fremd" } });
        const Gesundheitsreport request = period
            ? Gesundheitsreport::zeitraum(m_anna, QDate(1990, 1, 1), QDate(2005, 12, 31))
            : Gesundheitsreport::ereignis(m_anna, QStringLiteral("Knie 'links'"));

        QTemporaryDir files;
        const QString pdf = files.filePath(QStringLiteral("report.pdf"));
        // saveAsPdf must report success; pdfPages then reads back the text of each page.
        QVERIFY(TPRN_GesundheitsRepForm(request).saveAsPdf(pdf));
        const QStringList pages = pdfPages(pdf);
        // On failure, the message shows all page texts separated by "----".
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QStringLiteral("\n----\n"))));
        const QString all = pages.join(QLatin1Char('\n'));
        for (const QString& expected : { QStringLiteral("Übersicht von Gesundheitsereignissen"), header,
                                         QStringLiteral("Albers Anna"), QStringLiteral("01.01.1995"),
                                         QStringLiteral("09.01.1997"), QStringLiteral("Körperbereich:"),
                                         QStringLiteral("Bein") })
            QVERIFY2(all.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + all));
        QVERIFY(!all.contains(QStringLiteral("Fremd")));
        // The evaluation date is printed on every page, not only on the first one.
        for (const QString& page : pages)
            QVERIFY2(page.contains(QStringLiteral("Auswertedatum/-zeit: 13.12.2026")), qPrintable(page));
        QStringList printed;
        // Gathers every printed remark line and keeps its last two words, e.g. "Bemerkungszeile
        // 07". Comparing the result with remark shows each line appears once and in order, even
        // across the page break.
        for (const QString& line : all.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("Bemerkungszeile")))
                printed << line.simplified().section(QLatin1Char(' '), -2);
        QCOMPARE(printed, remark);
        // The first page holds the first remark line but not the last one, which proves the remark
        // really continues on the next page.
        QVERIFY2(!pages.first().contains(remark.last()) && pages.first().contains(remark.first()),
                 "the remark starts on the first page and goes on on the next");
    }

    // March's costs of 12,50 and 10,00 are the third pair of bars; a deleted cost and one
    // of another year do not count; every patient's costs count only with the right.
    void costChartSumsEachMonth_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<double>("marchInvoiced");
        QTest::addColumn<double>("marchReimbursed");
        // With the right, March adds up both patients: invoiced 12,50 + 100,00 = 112,50 and
        // reimbursed 10,00 + 10,00 = 20,00. Without it, only Anna's 12,50 and 10,00 count.
        QTest::newRow("household") << true << 112.5 << 20.0;
        QTest::newRow("own patient only") << false << 12.5 << 10.0;
    }
    void costChartSumsEachMonth()
    {
        QFETCH(bool, right);
        QFETCH(double, marchInvoiced);
        QFETCH(double, marchReimbursed);
        // Amounts are given in hundredths: 1250 is charted as 12.5 and 4321 as 43.21.
        cost(m_anna, QDate(2005, 3, 12), 1250, 1000);
        cost(m_bernd, QDate(2005, 3, 31), 10000, 1000);
        // A deleted cost of 999,00 in March 2005 must not be added.
        cost(m_anna, QDate(2005, 3, 15), 99900, 99900, "J");
        // A cost in 2006 must not be added to the 2005 chart.
        cost(m_anna, QDate(2006, 3, 15), 5000, 0);
        cost(m_anna, QDate(2005, 12, 1), 4321, 0);

        // Opens the chart for the year 2005, with rights set by the data row.
        TKostenGrafikForm window(2005, userOf(m_anna, right));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Grafische Kostenauswertung"));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        const QList<QPair<double, double>> months = bars(window);
        QCOMPARE(months.size(), 12);
        QCOMPARE(months.at(2), qMakePair(marchInvoiced, marchReimbursed));
        QCOMPARE(months.at(11), qMakePair(43.21, 0.0));
        // January has no costs and shows a zero pair rather than being left out of the series.
        QCOMPARE(months.at(0), qMakePair(0.0, 0.0));
        QChart* chart = find<QChartView>(window, QStringLiteral("Chart1"))->chart();
        QVERIFY(chart->title().contains(QStringLiteral("Kosten-Jahresauswertung")));
        QVERIFY(chart->title().contains(QStringLiteral("2005")));
        QVERIFY(!chart->legend()->isVisible());
        // No message must be shown on the way to drawing the chart.
        QVERIFY(m_world->dialogs().messages().isEmpty());
    }

    void costChartOfAYearWithoutCostsHasTwentyFourEmptyBars()
    {
        // This 2004 cost must not appear in the 2005 chart, which therefore stays empty.
        cost(m_anna, QDate(2004, 6, 1), 1000, 0);
        TKostenGrafikForm window(2005, userOf(m_anna, true));
        window.show();
        // Twelve zero pairs, each pair being two bars.
        QCOMPARE(bars(window), (QList<QPair<double, double>>(12, qMakePair(0.0, 0.0))));
    }

    // The print goes to the preview in memory; nothing is written beside the program.
    void costChartPrintsItsPicture()
    {
        cost(m_anna, QDate(2005, 3, 12), 1250, 1000);
        TKostenGrafikForm window(2005, userOf(m_anna, true));
        window.show();
        QTemporaryDir files;
        const QString pdf = files.filePath(QStringLiteral("chart.pdf"));
        // Queues the file path answer that the preview's PDF save will ask for.
        m_world->dialogs().answerFile(pdf);
        QString caption;
        // The handler runs when the print preview opens; it records the preview's title and
        // triggers its savePdfAction so the printout lands in the temporary file.
        m_world->modal()->then([&caption](QDialog& preview) {
            caption = preview.windowTitle();
            preview.findChild<QAction*>(QStringLiteral("savePdfAction"))->trigger();
        });
        // SpeedButton2 starts the print.
        press(window, "SpeedButton2");
        QCOMPARE(caption, QStringLiteral("Kosten-Grafik ausdrucken"));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.first().contains(QStringLiteral("Kosten-Jahresauswertung 2005")), qPrintable(pages.first()));
        // The chart is printed as exactly one picture.
        QCOMPARE(PdfText::imageCount(pdf), 1);
        // No "Druck" directory may appear beside the executable.
        QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("Druck")));
    }

    void costOptionsOfferFiftyOneYearsAndTheChoice()
    {
        TAWKostenForm window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Auswahloptionen für Kosten"));
        auto* years = find<QComboBox>(window, "ComboBox1");
        // 51 years: the fixed year 2026 and the 50 years before it, newest first, down to 1976.
        QCOMPARE(years->count(), 51);
        QCOMPARE(years->itemText(0), QStringLiteral("2026"));
        QCOMPARE(years->itemText(50), QStringLiteral("1976"));
        QCOMPARE(years->currentIndex(), 0);
        QVERIFY(!years->isEditable());
        QVERIFY(find<QRadioButton>(window, "RadioButton1")->isChecked());
        // Before any button is pressed, the choice reads as cancelled.
        QCOMPARE(window.wahl(), TAWKostenForm::Abgebrochen);
        QVERIFY(choose(window, "ComboBox1", QStringLiteral("2005")));
        find<QRadioButton>(window, "RadioButton2")->click();
        // Button1 confirms year 2005 with the chart option, RadioButton2.
        press(window, "Button1");
        QCOMPARE(window.wahl(), TAWKostenForm::Grafik);
        QCOMPARE(window.jahr(), 2005);
        // Button2 resets the choice to cancelled, even after an earlier confirmation.
        press(window, "Button2");
        QCOMPARE(window.wahl(), TAWKostenForm::Abgebrochen);
    }

    // "Kosten": cancelling keeps the panel open; a year without costs says so; the list
    // shows that year's costs of the signed-in user's patient; the chart opens with his rights.
    void panelKostenLeadsToTheYearsListOrChart()
    {
        cost(m_anna, QDate(2005, 3, 12), 1250, 1000);
        // Anna's 2004 cost and Bernd's 2005 cost are both expected to stay out of the 2005 list.
        cost(m_anna, QDate(2004, 3, 12), 7000, 0);
        cost(m_bernd, QDate(2005, 3, 12), 9900, 0);
        const SignedInUser user = userOf(m_anna, false);

        QPointer<QWidget> panel = openPanel(user);
        // The first press of BitBtn8 has its options dialog cancelled, and the panel must stay
        // visible.
        m_world->modal()->then([](QDialog& options) { press(options, "Button2"); });
        press(*panel, "BitBtn8");
        QVERIFY(panel->isVisible());

        // 2003 has no costs, so the panel shows the "no records" message and hides.
        m_world->modal()->then([](QDialog& options) {
            QVERIFY(choose(options, "ComboBox1", QStringLiteral("2003")));
            press(options, "Button1");
        });
        press(*panel, "BitBtn8");
        QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden."));
        QVERIFY(panel->isHidden());

        panel->show();
        QStringList listed;
        m_world->modal()->then([](QDialog& options) {
            QVERIFY(choose(options, "ComboBox1", QStringLiteral("2005")));
            press(options, "Button1");
        });
        // The second queued handler catches the cost list dialog that opens after the options, and
        // reads the REBETRAG texts from its grid.
        m_world->modal()->then([&listed](QDialog& list) {
            listed = gridTexts(*list.findChild<DataGrid*>(), QStringLiteral("REBETRAG"));
        });
        press(*panel, "BitBtn8");
        // Only Anna's 2005 cost is listed, shown as "12,50".
        QCOMPARE(listed, QStringList { QStringLiteral("12,50") });
        QVERIFY(panel->isHidden());

        panel->show();
        QList<QPair<double, double>> charted;
        m_world->modal()->then([](QDialog& options) {
            QVERIFY(choose(options, "ComboBox1", QStringLiteral("2005")));
            find<QRadioButton>(options, "RadioButton2")->click();
            press(options, "Button1");
        });
        // After the options choose the chart, the chart dialog opens and its bars are read.
        m_world->modal()->then([&charted](QDialog& chart) { charted = bars(chart); });
        press(*panel, "BitBtn8");
        // value(2) is March, and it returns a default pair if the chart had fewer months.
        QCOMPARE(charted.value(2), qMakePair(12.5, 10.0));
        QVERIFY(panel->isHidden());
        // One options window opens per press of BitBtn8, followed by the list or chart window when
        // one was chosen.
        QCOMPARE(m_world->modal()->opened(),
                 (QStringList { "TAWKostenForm", "TAWKostenForm", "TAWKostenForm", "TKostenUebsForm", "TAWKostenForm",
                                "TKostenGrafikForm" }));
        // The panel was created without a parent, so the test deletes it.
        delete panel;
    }

    // The panel is only hidden when it closes; shown again, it is on its first tab as a new one.
    void panelOpensOnItsFirstTabEveryTime()
    {
        QPointer<QWidget> panel = openPanel(userOf(m_anna, false));
        auto* tabs = find<QTabWidget>(*panel, "PageControl1");
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentIndex(1);
        // Button1 closes the panel, but closing only hides it.
        press(*panel, "Button1");
        QVERIFY(panel->isHidden());
        panel->show();
        // Shown again, the panel is back on its first tab, not the one left selected.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Ereignisse / Kosten"));
        delete panel;
    }

    // "Ereignisse": the report of the chosen options in the preview, or the message when
    // nothing usable was chosen; the panel closes either way.
    void panelEreignisseShowsTheReportOrSaysNothingWasChosen()
    {
        event(m_anna, "Grippe", QDate(2001, 1, 1), QDate(2001, 1, 2));
        QPointer<QWidget> panel = openPanel(userOf(m_anna, false));
        // Cancelling the options gives the "nothing usable" message, and the panel hides.
        m_world->modal()->then([](QDialog& options) { press(options, "Button2"); });
        press(*panel, "BitBtn7");
        QCOMPARE(m_world->dialogs().lastMessage(),
                 QStringLiteral("Es wurden keine verwertbaren Daten eingegeben, daher wird die Auswahl abgebrochen!"));
        QVERIFY(panel->isHidden());

        panel->show();
        QString caption;
        m_world->modal()->then([](QDialog& options) {
            auto* patients = find<QComboBox>(options, "ComboBox2");
            // Without the right, the options window opened from the panel also fixes the patient
            // to Anna.
            QVERIFY(!patients->isEnabled());
            QVERIFY(patients->currentText().startsWith(QStringLiteral("Albers, Anna")));
            press(options, "Button1");
        });
        // After confirmation, the report preview opens with the title "Gesundheitsreport".
        m_world->modal()->then([&caption](QDialog& preview) { caption = preview.windowTitle(); });
        press(*panel, "BitBtn7");
        QCOMPARE(caption, QStringLiteral("Gesundheitsreport"));
        QVERIFY(panel->isHidden());
        delete panel;
    }

private:
    // Inserts an EREIGNIS row for the patient and returns its ERIDNR key. deleted is stored in
    // GELOESCHT ("N" or "J"), and a null end date leaves the event open.
    int event(int pidnr, const char* name, const QDate& begin, const QDate& end, const char* deleted = "N",
              DoctorWorld::Columns more = {})
    {
        DoctorWorld::Columns columns { { "PIDNR", pidnr },    { "EREIGNIS", QString::fromUtf8(name) },
                                       { "BEGINNDATUM", begin }, { "ENDEDATUM", end },
                                       { "GELOESCHT", deleted } };
        // Extra columns such as AIDNR or BEMERKUNGEN are appended after the default ones.
        columns.insert(columns.end(), more.begin(), more.end());
        return m_world->insert(QStringLiteral("EREIGNIS"), QStringLiteral("ERIDNR"), columns);
    }

    // Inserts a KOSTEN row with both amounts given in hundredths, a fixed RE_VON, and the deleted
    // flag.
    void cost(int pidnr, const QDate& invoice, qint64 betrag, qint64 erstattung, const char* deleted = "N")
    {
        m_world->insert("KOSTEN", "KOIDNR",
                        { { "PIDNR", pidnr }, { "RE_DATUM", invoice }, { "RE_BETRAG", betrag },
                          { "ERST_BETRAG", erstattung }, { "RE_VON", "Praxis" }, { "GELOESCHT", deleted } });
    }

    // Sets the patient key as text, and grants or withholds both the event right and the cost
    // right together.
    static SignedInUser userOf(int pidnr, bool rights)
    {
        SignedInUser user;
        user.BenutzerPIDNR = QString::number(pidnr);
        user.RechtEreignis = rights;
        user.RechtKosten = rights;
        return user;
    }

    QList<QStringList> reportedRows(const Gesundheitsreport& report, const QStringList& fields)
    {
        // Runs the report's SQL on module 4's transaction of the current DataModules, with the
        // report's own bound values, so a test sees exactly the rows the report would use.
        db::Query rows(transactionOf(DataModules::current(), TransactionOwner::Module4), report.sql.sql);
        rows.bindAll(report.sql.values);
        rows.execute();
        QList<QStringList> read;
        while (rows.next()) {
            QStringList row;
            for (const QString& field : fields)
                row << (rows.isNull(field) ? QString() : rows.text(field));
            read << row;
        }
        return read;
    }

    // Reads only ERIDNR and converts each key to int, in the order the report's SQL returns the
    // rows.
    QList<int> reportedEvents(const Gesundheitsreport& report)
    {
        QList<int> keys;
        for (const QStringList& row : reportedRows(report, { QStringLiteral("ERIDNR") }))
            keys << row.first().toInt();
        return keys;
    }

    // Registers the evaluation panel in m_table, creates the "Auswertung" window without a parent,
    // hands it the user and shows it. The QPointer becomes null if the panel is deleted.
    QPointer<QWidget> openPanel(const SignedInUser& user)
    {
        registerEvaluationPanel(m_table);
        const ShellWindow* shell = m_table.shellWindow(QStringLiteral("Auswertung"));
        QPointer<QWidget> panel = shell->create(nullptr, m_table);
        shell->setInputs(panel, user);
        panel->show();
        return panel;
    }

    // Recreated by init and released by cleanup before the clock is reset.
    std::unique_ptr<DoctorWorld> m_world;
    CommandTable m_table;
    // The keys of the two patients inserted by init.
    int m_anna = 0;
    int m_bernd = 0;
};

QTEST_MAIN(TestEvaluations)
#include "test_evaluations.moc"
