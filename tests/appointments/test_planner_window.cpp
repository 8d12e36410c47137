/*
 * Drives the appointment planner window end to end over a fresh embedded database, with the clock
 * pinned to a Sunday morning so that "today" is the same in every run. Each test seeds rows
 * through the appointment store, opens the window as a signed-in user, then presses its buttons,
 * chooses from its combo boxes or clicks in the planner view. It then checks titles, shown
 * subjects, placements, the print range and the stored rows. Modal editors, file dialogs and
 * message boxes are answered before the action that opens them, through the world's modal and
 * dialog hooks. init and cleanup rebuild the world and release the clock around every test, so
 * nothing carries over between tests.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "appointments/planner/TPRN_TerminUebsFrm.h"
#include "appointments/planner/TTerminForm.h"
#include "appointments/store/AppointmentStore.h"
#include "data/DataModules.h"
#include "data/firebird/WallClock.h"
#include "families/CommandTable.h"
#include "widgets/Clock.h"
#include "widgets/planner/PlannerView.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {

// A Sunday: the week view must begin six days earlier.
const QDate sunday(2024, 3, 10);

// Builds a moment through db::wallClock, so seeded rows and the fixed clock use the same
// conversion as the database layer. Seconds default to zero.
QDateTime at(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return db::wallClock(day, QTime(hour, minute, second));
}

// Reads the loaded items rather than their placements and sorts the subjects, so the comparisons
// do not depend on display order. Deleted or filtered rows show up only as absences.
QStringList subjectsShown(const QWidget& window)
{
    QStringList subjects;
    for (const PlannerItem& item : find<PlannerView>(window, "DBPlanner1")->items())
        subjects << item.subject;
    subjects.sort();
    return subjects;
}

// The heading above the planner, whose text follows the current view: one day, a week range or a
// month.
QString title(const QWidget& window) { return find<QLabel>(window, "PlannerTitle")->text(); }

} // namespace

// The planner window over a fresh embedded database: what each view shows for one patient.
class TestPlannerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<DoctorWorld> m_world;
    // PIDNRs of the two seeded patients, set anew in init for every test.
    int m_anna = 0;
    int m_bernd = 0;

    // Inserts one row through the store in the current data module's transaction and returns the
    // key the store reports, which remove and byKey take later. The description is derived from
    // the subject, so the print test can look for "Notiz zu Zahnarzt".
    QString appointment(int pidnr, const char* subject, const QDateTime& begin, const QDateTime& end, int picture = 0)
    {
        appointments::Appointment row;
        row.patient = pidnr;
        row.subject = QString::fromUtf8(subject);
        row.description = QStringLiteral("Notiz zu ") + row.subject;
        row.begin = begin;
        row.end = end;
        row.picture = picture;
        return appointments::insert(DataModules::current().module1().IBTransaction1, row);
    }

    // The signed-in user's own patient is the given PIDNR, and right sets RechtPlanung. The
    // no-right test shows that this decides whether other patients can be chosen. The login name
    // is the same whatever pidnr is.
    SignedInUser user(int pidnr, bool right)
    {
        SignedInUser signedIn;
        signedIn.AnmeldeName = QStringLiteral("anna");
        signedIn.BenutzerPIDNR = QString::number(pidnr);
        signedIn.RechtPlanung = right;
        return signedIn;
    }

    // The planner as the main window opens it for the user.
    std::unique_ptr<TTerminForm> open(int pidnr, bool right = true)
    {
        // The test owns the window, so it is destroyed when the test function returns, before
        // cleanup resets the world.
        auto window = std::make_unique<TTerminForm>();
        window->setUser(user(pidnr, right));
        window->show();
        return window;
    }

    // Appointments around the Sunday: across its midnights, at 00:00:00, deleted, another patient's.
    void sundayAppointments()
    {
        // Runs from Saturday 23:30 to Sunday 00:30, so it overlaps the Sunday only across the
        // first midnight.
        appointment(m_anna, "Nachtwache", at(sunday.addDays(-1), 23, 30), at(sunday, 0, 30));
        // Begins exactly at 00:00:00 on the Sunday, the boundary case for the day filter. Its
        // picture is 1.
        appointment(m_anna, "Mitternacht", at(sunday, 0, 0, 0), at(sunday, 1, 0), 1);
        appointment(m_anna, "Zahnarzt", at(sunday, 10), at(sunday, 11), 0);
        // Runs from Sunday 23:00 into Monday 02:00, so it belongs both to the Sunday and to the
        // Monday the calendar test picks.
        appointment(m_anna, "Spätdienst", at(sunday, 23), at(sunday.addDays(1), 2), 2);
        // This row and "Montag davor" lie inside the week but outside the Sunday. "Montag danach"
        // lies outside the week, but inside the month and on the Monday picked later.
        appointment(m_anna, "Samstag", at(sunday.addDays(-1), 9), at(sunday.addDays(-1), 10));
        appointment(m_anna, "Montag davor", at(sunday.addDays(-6), 8), at(sunday.addDays(-6), 9));
        appointment(m_anna, "Montag danach", at(sunday.addDays(1), 8), at(sunday.addDays(1), 9));
        // Inserted and then removed at once, so it must not appear in any view or print.
        const QString deleted = appointment(m_anna, "Abgesagt", at(sunday, 12), at(sunday, 13));
        appointments::remove(DataModules::current().module1().IBTransaction1, deleted);
        // Another patient's row on the same Sunday, shown only when Bernd is the chosen patient.
        appointment(m_bernd, "Bernds Termin", at(sunday, 14), at(sunday, 15));
    }

private slots:
    void init()
    {
        // Pins now to the Sunday at 09:00. The window opens on this day, and the print stamp
        // carries its date.
        Clock::setFixed(at(sunday, 9));
        m_world = std::make_unique<DoctorWorld>();
        m_anna = m_world->insertPatient("Albers", "Anna");
        m_bernd = m_world->insertPatient("Brandt", "Bernd");
    }

    void cleanup()
    {
        // Undoes init in reverse order: the database world goes first, then the clock returns to
        // system time.
        m_world.reset();
        Clock::useSystem();
    }

    void opensOnTodayWithEveryAppointmentOverlappingIt()
    {
        sundayAppointments();
        auto window = open(m_anna);
        QCOMPARE(window->windowTitle(), QStringLiteral("Terminplanung"));
        QCOMPARE(title(*window), QStringLiteral("10.März 2024"));
        QCOMPARE(shown(*window, "ComboBox2"), QStringLiteral("Albers, Anna, (%1)").arg(m_anna));
        QVERIFY(find<QComboBox>(*window, "ComboBox2")->isEnabled());
        // The default row height is offered as 30, and the planner uses the same value.
        QCOMPARE(shown(*window, "ComboBox1"), QStringLiteral("30"));
        QCOMPARE(find<PlannerView>(*window, "DBPlanner1")->rowHeight(), 30);
        // Across both midnights and from 00:00:00 on; deleted and other patients' never.
        QCOMPARE(subjectsShown(*window),
                 (QStringList { "Mitternacht", "Nachtwache", "Spätdienst", "Zahnarzt" }));
        const auto* planner = find<PlannerView>(*window, "DBPlanner1");
        // Day mode starting on the Sunday, with one placement for each of the four subjects.
        QCOMPARE(planner->mode(), PlannerView::Mode::Day);
        QCOMPARE(planner->firstDay(), sunday);
        QCOMPARE(planner->placements().size(), 4);
        QCOMPARE(find<QCalendarWidget>(*window, "DBPlannerCalendar1")->selectedDate(), sunday);
    }

    // The week button on a Sunday shows the Monday-to-Sunday week, so firstDay lies six days back.
    // The print range (druck) follows the shown week, and the day button then returns to the
    // Sunday.
    void weekOpenedOnASundayStartsOnTheMondayBefore()
    {
        sundayAppointments();
        auto window = open(m_anna);
        press(*window, "SpeedButton4");
        QCOMPARE(title(*window), QStringLiteral("Mo, 4.März 24 - So, 10.März 24"));
        const auto* planner = find<PlannerView>(*window, "DBPlanner1");
        QCOMPARE(planner->mode(), PlannerView::Mode::Week);
        QCOMPARE(planner->firstDay(), QDate(2024, 3, 4));
        // "Montag danach" starts after the week ends, so it is left out, while "Spätdienst" starts
        // inside the week and stays.
        QCOMPARE(subjectsShown(*window), (QStringList { "Mitternacht", "Montag davor", "Nachtwache", "Samstag",
                                                        "Spätdienst", "Zahnarzt" }));
        QCOMPARE(window->druck().TerminDruckVon, QDate(2024, 3, 4));
        QCOMPARE(window->druck().TerminDruckBis, sunday);

        press(*window, "SpeedButton3");
        QCOMPARE(title(*window), QStringLiteral("10.März 2024"));
        QCOMPARE(planner->mode(), PlannerView::Mode::Day);
    }

    void februaryOfALeapYearShowsItsTwentyNinth()
    {
        // Moves the clock into February after init has pinned it, so the month view opens on a
        // leap-year February.
        Clock::setFixed(at(QDate(2024, 2, 10), 9));
        appointment(m_anna, "Schalttag", at(QDate(2024, 2, 29), 10), at(QDate(2024, 2, 29), 11));
        appointment(m_anna, "In den März", at(QDate(2024, 2, 29), 23, 30), at(QDate(2024, 3, 1), 0, 30));
        appointment(m_anna, "Aus dem Januar", at(QDate(2024, 1, 31), 23), at(QDate(2024, 2, 1), 1));
        appointment(m_anna, "März", at(QDate(2024, 3, 1), 10), at(QDate(2024, 3, 1), 11));
        appointment(m_anna, "Januar", at(QDate(2024, 1, 31), 10), at(QDate(2024, 1, 31), 11));
        auto window = open(m_anna);
        press(*window, "SpeedButton5");
        QCOMPARE(title(*window), QStringLiteral("Februar 2024"));
        const auto* planner = find<PlannerView>(*window, "DBPlanner1");
        // One row for each day of the month, 29 here.
        QCOMPARE(planner->rowCount(), 29);
        // Rows reaching in from January or out into March are kept, while rows lying wholly in
        // those months are not.
        QCOMPARE(subjectsShown(*window), (QStringList { "Aus dem Januar", "In den März", "Schalttag" }));
        QList<QDate> days;
        for (const PlannerView::Placement& placement : planner->placements())
            days << placement.day;
        // Two placements fall on the 29th, one for "Schalttag" and one for the start of "In den
        // März".
        QCOMPARE(days.count(QDate(2024, 2, 29)), 2);
        // In the month view the print range spans the whole month.
        QCOMPARE(window->druck().TerminDruckVon, QDate(2024, 2, 1));
        QCOMPARE(window->druck().TerminDruckBis, QDate(2024, 2, 29));
    }

    void choosingAnotherPatientReloadsTheView()
    {
        sundayAppointments();
        auto window = open(m_anna);
        press(*window, "SpeedButton5");
        // Changing the patient reloads the view and keeps the month view, which TerminAnsicht
        // reports as 3.
        QVERIFY(choose(*window, "ComboBox2", QStringLiteral("Brandt, Bernd, (%1)").arg(m_bernd)));
        QCOMPARE(window->TerminAnsicht(), 3);
        QCOMPARE(title(*window), QStringLiteral("März 2024"));
        QCOMPARE(subjectsShown(*window), QStringList { "Bernds Termin" });
        // The print parameters follow the chosen patient.
        QCOMPARE(window->druck().TerminDruckPIDNR, QString::number(m_bernd));
        QVERIFY(choose(*window, "ComboBox2", QStringLiteral("Albers, Anna, (%1)").arg(m_anna)));
        // Anna's seven live rows all lie in March: the deleted one is not among them.
        QCOMPARE(subjectsShown(*window).size(), 7);
    }

    // A user without the right sees his own patient only, and cannot choose another.
    void withoutTheRightOnlyTheOwnPatient()
    {
        sundayAppointments();
        auto window = open(m_bernd, false);
        // Only the user's own patient is listed, and the box is disabled.
        auto* patients = find<QComboBox>(*window, "ComboBox2");
        QVERIFY(!patients->isEnabled());
        QCOMPARE(patients->count(), 1);
        QCOMPARE(patients->currentText(), QStringLiteral("Brandt, Bernd, (%1)").arg(m_bernd));
        QCOMPARE(subjectsShown(*window), QStringList { "Bernds Termin" });
    }

    void calendarPicksTheDayAndPagesTheMonth()
    {
        sundayAppointments();
        auto window = open(m_anna);
        press(*window, "SpeedButton4");
        auto* calendar = find<QCalendarWidget>(*window, "DBPlannerCalendar1");
        // Picking a day shows it, also from the week view.
        calendar->setSelectedDate(QDate(2024, 3, 11));
        QCOMPARE(window->TerminAnsicht(), 1);
        QCOMPARE(title(*window), QStringLiteral("11.März 2024"));
        // The Monday shows its own row and the late shift carried over midnight.
        QCOMPARE(subjectsShown(*window), (QStringList { "Montag danach", "Spätdienst" }));
        // Paging leaves the view; the next month view shows the month paged to.
        find<QToolButton>(*calendar, "qt_calendar_nextmonth")->click();
        QCOMPARE(title(*window), QStringLiteral("11.März 2024"));
        press(*window, "SpeedButton5");
        // The paged-to month has 30 rows.
        QCOMPARE(title(*window), QStringLiteral("April 2024"));
        QCOMPARE(find<PlannerView>(*window, "DBPlanner1")->rowCount(), 30);
        // The month view after that follows the day again.
        press(*window, "SpeedButton5");
        QCOMPARE(title(*window), QStringLiteral("März 2024"));
    }

    void rowHeightChangesAtOnce()
    {
        auto window = open(m_anna);
        // The new height applies as soon as it is chosen, for both a large and a small value.
        QVERIFY(choose(*window, "ComboBox1", QStringLiteral("125")));
        QCOMPARE(find<PlannerView>(*window, "DBPlanner1")->rowHeight(), 125);
        QVERIFY(choose(*window, "ComboBox1", QStringLiteral("5")));
        QCOMPARE(find<PlannerView>(*window, "DBPlanner1")->rowHeight(), 5);
    }

    // Clicking a picture only changes what is shown: the stored category stays.
    void pictureClickIsNeverStored()
    {
        // Stored with picture 3, so a reset to 0 is distinguishable.
        const QString key = appointment(m_anna, "Zahnarzt", at(sunday, 1), at(sunday, 2), 3);
        auto window = open(m_anna);
        // Waits until the window is on screen, so placements have geometry that a click can hit.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* planner = find<PlannerView>(*window, "DBPlanner1");
        const QRect item = planner->placements().first().rect;
        // Clicks the centre of the picture area that PlannerView::pictureRect derives from the
        // item's rectangle.
        QTest::mouseClick(planner->viewport(), Qt::LeftButton, {}, PlannerView::pictureRect(item).center());
        QCOMPARE(planner->items().first().picture, 0);
        QCOMPARE(appointments::byKey(DataModules::current().module1().IBTransaction1, key)->picture, 3);
        // Reloading the day view reads from the store again and brings back the stored 3.
        press(*window, "SpeedButton3");
        QCOMPARE(planner->items().first().picture, 3);
    }

    void aNewAppointmentShowsOnceTheEditorStoredIt()
    {
        auto window = open(m_anna);
        QVERIFY(find<QPushButton>(*window, "Button1")->isEnabled());
        // The handler is queued before the press, because the press opens the editor modally and
        // returns only after it closes.
        m_world->modal()->then([](QDialog& editor) {
            enter(editor, "Edit1", QStringLiteral("Blutabnahme"));
            press(editor, "Button1");
        });
        press(*window, "Button1");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TTerminNeuFrm" });
        // The dialogs hook records the success message instead of showing it.
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Die Daten wurden erfolgreich gespeichert!" });
        QCOMPARE(subjectsShown(*window), QStringList { "Blutabnahme" });
        // Counts straight from the PLANUNG table with a bound PIDNR, independent of the view.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG where PIDNR = :P"), { { "P", m_anna } }), 1);

        // Left without storing, the editor changes nothing and the planner keeps its items.
        m_world->modal()->then([](QDialog& editor) { press(editor, "Button2"); });
        press(*window, "Button1");
        QCOMPARE(subjectsShown(*window), QStringList { "Blutabnahme" });
        // The count covers every patient's rows, so the number must still be exactly one.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 1);
    }

    void doubleClickOpensTheAppointmentToChangeOrDelete()
    {
        sundayAppointments();
        auto window = open(m_anna);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* planner = find<PlannerView>(*window, "DBPlanner1");
        planner->setRowHeight(10); // the whole day in sight
        // Finds the centre of the placement whose item has the subject. It throws instead of
        // returning a default point, so a missing item cannot turn into a click on empty space.
        auto itemCentre = [planner](const QString& subject) {
            for (const PlannerView::Placement& placement : planner->placements())
                if (planner->items()[placement.item].subject == subject)
                    return placement.rect.center();
            throw std::runtime_error("not shown: " + subject.toStdString());
        };

        QString opened;
        m_world->modal()->then([&opened](QDialog& editor) {
            // Records what the editor opened with before overwriting it, which shows that the
            // double-clicked row was the one loaded.
            opened = shown(editor, "Edit1");
            enter(editor, "Edit1", QStringLiteral("Zahnarzt, verschoben"));
            press(editor, "Button1");
        });
        QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, itemCentre(QStringLiteral("Zahnarzt")));
        QCOMPARE(opened, QStringLiteral("Zahnarzt"));
        QCOMPARE(subjectsShown(*window),
                 (QStringList { "Mitternacht", "Nachtwache", "Spätdienst", "Zahnarzt, verschoben" }));

        // The delete confirmation is answered yes in advance, and Button3 in the editor deletes
        // the row.
        m_world->dialogs().answerYes();
        m_world->modal()->then([](QDialog& editor) { press(editor, "Button3"); });
        QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, itemCentre(QStringLiteral("Mitternacht")));
        QCOMPARE(subjectsShown(*window), (QStringList { "Nachtwache", "Spätdienst", "Zahnarzt, verschoben" }));
        // Both double-clicks opened the same editor class.
        QCOMPARE(m_world->modal()->opened(), (QStringList { "TTerminNeuFrm", "TTerminNeuFrm" }));
    }

    // Saving an appointment opened in the day view leaves the view where the user had scrolled
    // it, not at the day's first appointment.
    void aSavedAppointmentLeavesTheDayViewWhereItWas()
    {
        sundayAppointments();
        auto window = open(m_anna);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* planner = find<PlannerView>(*window, "DBPlanner1");
        planner->scrollToRow(44); // 22:00, with the late shift in sight
        // Remembered, so it can be compared after the save reloads the view.
        const int scrolled = planner->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QPoint late;
        // Looks for the late shift's centre, and then requires it to be visible so the double
        // click lands on it.
        for (const PlannerView::Placement& placement : planner->placements())
            if (planner->items()[placement.item].subject == QStringLiteral("Spätdienst"))
                late = placement.rect.center();
        QVERIFY(planner->viewport()->rect().contains(late));
        m_world->modal()->then([](QDialog& editor) {
            enter(editor, "Edit1", QStringLiteral("Spätdienst, getauscht"));
            press(editor, "Button1");
        });
        QTest::mouseDClick(planner->viewport(), Qt::LeftButton, {}, late);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TTerminNeuFrm" });
        QVERIFY(subjectsShown(*window).contains(QStringLiteral("Spätdienst, getauscht")));
        QCOMPARE(planner->verticalScrollBar()->value(), scrolled);
    }

    void printWithoutAppointmentsSaysSo()
    {
        auto window = open(m_anna);
        // With no rows for the patient, the print button only reports this and opens no preview.
        press(*window, "SpeedButton2");
        QCOMPARE(m_world->dialogs().messages(), QStringList { "Es sind keine Termineinträge vorhanden." });
        QVERIFY(m_world->modal()->opened().isEmpty());
    }

    void printListsTheShownRangeOfThePatient()
    {
        sundayAppointments();
        auto window = open(m_anna);
        press(*window, "SpeedButton4");
        QTemporaryDir files;
        const QString pdf = files.filePath(QStringLiteral("termine.pdf"));
        // The file dialog is answered with a path in a temporary directory that is removed when
        // the test ends.
        m_world->dialogs().answerFile(pdf);
        QString caption;
        m_world->modal()->then([&caption](QDialog& preview) {
            caption = preview.windowTitle();
            // The PDF is written from inside the preview by its own save action.
            preview.findChild<QAction*>(QStringLiteral("savePdfAction"))->trigger();
        });
        press(*window, "SpeedButton2");
        QCOMPARE(m_world->modal()->opened(), QStringList { "QPrintPreviewDialog" });
        QCOMPARE(caption, QStringLiteral("Termin-Übersicht"));
        // The PDF sets "ff" as one ligature; read back it is one character.
        const QString printed = pdfPages(pdf).join(QLatin1Char('\n')).replace(QChar(0xFB00), QStringLiteral("ff"));
        // Week rows, the overnight row's begin and end, a description and a print stamp with the
        // fixed date must all appear.
        for (const char* expected : { "Termin-Übersicht", "Patient:", "Albers, Anna", "Betreff:", "Beginn:", "Ende:",
                                      "Beschreibung:", "Montag davor", "Nachtwache", "Spätdienst",
                                      "09.03.2024 23:30", "10.03.2024 00:30", "Notiz zu Zahnarzt",
                                      "Druck-Datum/-Uhrzeit: 10.03.2024", "Seite:1" })
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
        // Deleted rows, another patient's rows and rows outside the week must not appear.
        for (const char* absent : { "Abgesagt", "Bernds Termin", "Montag danach" })
            QVERIFY2(!printed.contains(QString::fromUtf8(absent)), absent);

        // Built straight from the window's print parameters: landscape, with one row for each of
        // the six rows shown in the week.
        TPRN_TerminUebsFrm print(window->druck());
        QCOMPARE(print.model().page.orientation, QPageLayout::Landscape);
        QCOMPARE(print.rowCount(), 6);
    }

    void theMainWindowOpensItAsTerminplanung()
    {
        CommandTable table;
        registerAppointmentPlanner(table);
        const ShellWindow* shell = table.shellWindow(QStringLiteral("Terminplanung"));
        QVERIFY(shell);
        // The shell creates the window without a parent, so the unique_ptr owns it.
        std::unique_ptr<QWidget> window(shell->create(nullptr, table));
        shell->setInputs(window.get(), user(m_anna, true));
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("Terminplanung"));
        QCOMPARE(title(*window), QStringLiteral("10.März 2024"));
        // Opened again while open, it keeps the day chosen.
        find<QCalendarWidget>(*window, "DBPlannerCalendar1")->setSelectedDate(QDate(2024, 3, 20));
        shell->setInputs(window.get(), user(m_anna, true));
        QCOMPARE(title(*window), QStringLiteral("20.März 2024"));
        // Closed, the next opening starts again on today.
        press(*window, "SpeedButton1");
        QVERIFY(!window->isVisible());
        shell->setInputs(window.get(), user(m_anna, true));
        window->show();
        QCOMPARE(title(*window), QStringLiteral("10.März 2024"));
    }
};

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
