/*
 * Tests the appointment list window against a fresh database world and a program folder holding
 * the settings file. init fixes the clock at 13.12.2026 10:00 and adds two patients. Each test
 * writes the settings file, inserts PLANUNG rows through appointment(), and opens the window in
 * one of three ways: directly, through the "Termine" command registered in a CommandTable, or from
 * the main window at start. It then reads the window's memo back through memoLines() and
 * subjects(). Dialogs opened modally are driven by steps handed to m_world->modal()->then(), and
 * message boxes are collected in m_world->dialogs().
 */
#include "DoctorWorld.h"
#include "PdfText.h"
#include "ShellFixture.h"

#include "app/mainwindow/TMainForm.h"
#include "appointments/list/TTermin_AnsFrm.h"
#include "data/firebird/WallClock.h"
#include "families/CommandTable.h"
#include "widgets/Clock.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using shelltest::ProgramFolder;

namespace {

// The fixed clock is set to this date, so every day offset given to at() counts from it.
const QDate today(2026, 12, 13);

// Combines the date `days` after today with a time in "hh:mm" form through db::wallClock. For
// example, at(-1, "23:00") gives 12.12.2026 23:00.
QDateTime at(int days, const char* time)
{
    return db::wallClock(today.addDays(days), QTime::fromString(QString::fromLatin1(time), QStringLiteral("hh:mm")));
}

QStringList memoLines(const QWidget& window)
{
    // Splits the memo at each newline. Each listed appointment gives a block of an optional
    // category line, a date line, a "betreffend" line and a line holding a single blank.
    return find<QPlainTextEdit>(window, QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
}

// The subjects of the listed appointments, from their "betreffend" lines.
QStringList subjects(const QWidget& window)
{
    QStringList found;
    for (const QString& line : memoLines(window))
        if (line.startsWith(QLatin1String("    betreffend: ")))
            found << line.mid(16).section(QLatin1Char(','), 0, 0);
    return found;
}

QComboBox* list(const QWidget& window, const char* name)
{
    return find<QComboBox>(window, QString::fromLatin1(name));
}

// Chooses the entry as the user does, which is what the window acts on.
void activate(QComboBox* box, int index)
{
    // setCurrentIndex alone does not emit activated(), so the signal the window reacts to is
    // emitted by hand after it.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

// The appointment list shown at start: which appointments of which patient it lists for the
// period of the settings file, how it writes them, what it writes to the file and when, and
// its print.
class TestAppointmentList : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The clock is fixed before the world is built, so everything created afterwards sees
        // 13.12.2026 10:00.
        Clock::setFixed(QDateTime(today, QTime(10, 0)));
        m_world = std::make_unique<DoctorWorld>();
        m_folder = std::make_unique<ProgramFolder>();
        // insertPatient returns the new patient's PIDNR. The tests use it both as a row key and in
        // the patient list's "Name, Vorname, (id)" text.
        m_anna = m_world->insertPatient("Albers", "Anna");
        m_bernd = m_world->insertPatient("Brandt", "Bernd");
    }
    void cleanup()
    {
        // The folder and world are released before the system clock is restored, so the next test
        // starts with neither left over.
        m_folder.reset();
        m_world.reset();
        Clock::useSystem();
    }

    // Heute: today's and tomorrow's appointments in order of their begin, four lines each;
    // one that began yesterday and ends today is not among them, nor one of another patient
    // or a deleted one.
    void todayAndTomorrowInTheirBlocks()
    {
        // TerminVorschau=JA with Heute=JA selects the first period entry, "für heute und morgen".
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\nHeute=JA\n"));
        appointment(m_anna, at(1, "14:30"), at(1, "15:45"), "Grippe", "zweite Dosis", 1);
        // This one begins yesterday at 23:00, so it falls outside today even though it ends at
        // 01:00 today.
        appointment(m_anna, at(-1, "23:00"), at(0, "01:00"), "Nachtdienst", "Bereitschaft", 2);
        appointment(m_anna, at(0, "09:05"), at(0, "10:00"), "Zahnarzt", "Kontrolle", 0);
        // Day 2 lies beyond tomorrow and must not appear. The "J" row below is the deleted one,
        // and Bernd's belongs to another patient.
        appointment(m_anna, at(2, "08:00"), at(2, "09:00"), "Übermorgen", "", 3);
        appointment(m_anna, at(0, "11:00"), at(0, "12:00"), "Gelöscht", "", 0, "J");
        appointment(m_bernd, at(0, "12:00"), at(0, "13:00"), "Bernds", "", 0);

        TTermin_AnsFrm window(QString::number(m_anna), false, m_folder->path());
        QCOMPARE(window.windowTitle(), QStringLiteral("Termine"));
        QCOMPARE(find<QLabel>(window, "Label1")->text(), QStringLiteral("Termine"));
        // Minutes and hours are written without leading zeros: 09:05 appears as "9:5 Uhr". Image 0
        // adds the "Arzt:" line and image 1 adds "Impfung: ".
        QCOMPARE(memoLines(window),
                 (QStringList { "Arzt:", "13.12.2026, 9:5 Uhr - 13.12.2026, 10:0 Uhr",
                                "    betreffend: Zahnarzt, Kontrolle", " ", "Impfung: ",
                                "14.12.2026, 14:30 Uhr - 14.12.2026, 15:45 Uhr", "    betreffend: Grippe, zweite Dosis",
                                " " }));
        QComboBox* periods = list(window, "ComboBox1");
        QStringList entries;
        for (int i = 0; i < periods->count(); ++i)
            entries << periods->itemText(i);
        QCOMPARE(entries, (QStringList { "für heute und morgen", "für die nächsten 7 Tage", "für die nächsten 31 Tage",
                                         "für die nächsten 61 Tage", "von gestern und vorgestern", "der letzten 7 Tage",
                                         "der letzten 31 Tage", "für dieses Jahr und kommende Jahre, ab heute" }));
        QCOMPARE(periods->currentText(), QStringLiteral("für heute und morgen"));
        QCOMPARE(list(window, "ComboBox2")->currentText(), QStringLiteral("Albers, Anna, (%1)").arg(m_anna));
        QVERIFY(find<QPlainTextEdit>(window, "Memo1")->isReadOnly());
        // Opening the window and filling the list must bring up no message box.
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    void thePeriodOfTheFileDecides_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("listed");
        const QString none = QStringLiteral("[TERMINANZEIGE]\nHeute=NEIN\nWoche=NEIN\nMonat=NEIN\n2Monate=NEIN\n"
                                            "KommendeJahre=NEIN\nGestern=NEIN\nLetzteWoche=NEIN\nLetztenMonat=NEIN\n");
        // With every period key set to NEIN, no entry is chosen (index -1) and all of the
        // patient's appointments are listed, past ones included.
        QTest::newRow("every key NEIN: all")
            << none << -1
            << QStringList { "d-32", "d-31", "d-8", "d-7", "d-2", "d-1", "d0", "d1", "d2", "d7", "d8", "d31", "d32",
                             "d61", "d62", "d3653", "d3654" };
        // Without a Heute key the first entry is used, the same as Heute=JA.
        QTest::newRow("no key Heute: today and tomorrow")
            << "[TERMINANZEIGE]\nTerminVorschau=JA\n" << 0 << QStringList { "d0", "d1" };
        // The rows also mark each range's edge: the 7-day period takes day 7 but not day 8, the
        // 31-day period takes day 31 but not day 32, and the 61-day period takes day 61 but not
        // day 62.
        QTest::newRow("Woche") << "[TERMINANZEIGE]\nHeute=NEIN\nWoche=JA\n" << 1
                               << QStringList { "d0", "d1", "d2", "d7" };
        QTest::newRow("Monat") << "[TERMINANZEIGE]\nHeute=NEIN\nMonat=JA\n" << 2
                               << QStringList { "d0", "d1", "d2", "d7", "d8", "d31" };
        QTest::newRow("2Monate") << "[TERMINANZEIGE]\nHeute=NEIN\n2Monate=JA\n" << 3
                                 << QStringList { "d0", "d1", "d2", "d7", "d8", "d31", "d32", "d61" };
        // Yesterday and the day before (days -1 and -2) make up the "Gestern" period. The past
        // week reaches day -7 and the past month reaches day -31.
        QTest::newRow("Gestern") << "[TERMINANZEIGE]\nHeute=NEIN\nGestern=JA\n" << 4 << QStringList { "d-2", "d-1" };
        QTest::newRow("LetzteWoche") << "[TERMINANZEIGE]\nHeute=NEIN\nLetzteWoche=JA\n" << 5
                                     << QStringList { "d-7", "d-2", "d-1" };
        QTest::newRow("LetztenMonat") << "[TERMINANZEIGE]\nHeute=NEIN\nLetztenMonat=JA\n" << 6
                                      << QStringList { "d-31", "d-8", "d-7", "d-2", "d-1" };
        // The coming years end between day 3653 and day 3654 after today.
        QTest::newRow("KommendeJahre")
            << "[TERMINANZEIGE]\nHeute=NEIN\nKommendeJahre=JA\n" << 7
            << QStringList { "d0", "d1", "d2", "d7", "d8", "d31", "d32", "d61", "d62", "d3653" };
        // KommendeJahre comes first in the file, but Gestern wins because it is earlier in the
        // period list (entry 4 before entry 7).
        QTest::newRow("the first key holding JA, in list order")
            << "[TERMINANZEIGE]\nHeute=NEIN\nKommendeJahre=JA\nGestern=JA\n" << 4 << QStringList { "d-2", "d-1" };
    }
    void thePeriodOfTheFileDecides()
    {
        QFETCH(QString, ini);
        QFETCH(int, entry);
        QFETCH(QStringList, listed);
        m_folder->writeIni(ini);
        // The rows are inserted in descending order of day, so the ascending order expected proves
        // the list sorts by begin, not by insertion.
        for (int days : { 3654, 3653, 62, 61, 32, 31, 8, 7, 2, 1, 0, -1, -2, -7, -8, -31, -32 })
            appointment(m_anna, at(days, "12:00"), at(days, "13:00"), qPrintable(QStringLiteral("d%1").arg(days)),
                        "", 2);
        // Began yesterday late, ends today: only its begin counts.
        appointment(m_anna, at(-1, "23:30"), at(0, "00:30"), "über Nacht", "", 2);
        // "über Nacht" begins on day -1 at 23:30, after d-1's 12:00, so it is expected right
        // behind d-1. If d-1 is not listed, indexOf gives -1, the insert lands at position 0, and
        // the next line removes it again.
        listed.insert(listed.indexOf(QStringLiteral("d-1")) + 1, QStringLiteral("über Nacht"));
        if (!listed.contains(QStringLiteral("d-1")))
            listed.removeAll(QStringLiteral("über Nacht"));

        TTermin_AnsFrm window(QString::number(m_anna), false, m_folder->path());
        QCOMPARE(subjects(window), listed);
        QCOMPARE(list(window, "ComboBox1")->currentIndex(), entry);
    }

    void theCategoryLine_data()
    {
        QTest::addColumn<QVariant>("image");
        QTest::addColumn<QStringList>("block");
        const QString date = QStringLiteral("13.12.2026, 8:0 Uhr - 13.12.2026, 8:30 Uhr");
        const QString about = QStringLiteral("    betreffend: Termin, Text");
        QTest::newRow("0") << QVariant(0) << QStringList { "Arzt:", date, about, " " };
        QTest::newRow("1") << QVariant(1) << QStringList { "Impfung: ", date, about, " " };
        QTest::newRow("2") << QVariant(2) << QStringList { "Sonstiger Termin", date, about, " " };
        QTest::newRow("3") << QVariant(3) << QStringList { "Finanzen: ", date, about, " " };
        // Image values outside 0 to 3, and a NULL image, give no category line, so the block has
        // only three lines.
        QTest::newRow("40: none") << QVariant(40) << QStringList { date, about, " " };
        QTest::newRow("empty: none") << QVariant() << QStringList { date, about, " " };
    }
    void theCategoryLine()
    {
        QFETCH(QVariant, image);
        QFETCH(QStringList, block);
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nHeute=JA\n"));
        // This insert is written out in full, without appointment(), so that ITEMIMAGE can be
        // stored as NULL.
        m_world->execute(QStringLiteral("insert into PLANUNG (ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, ITEMDESC, "
                                        "ITEMIMAGE) values (:K, :P, :B, :E, 'Termin', 'Text', :I)"),
                         { { "K", "{A}" }, { "P", m_anna }, { "B", at(0, "08:00") }, { "E", at(0, "08:30") },
                           { "I", image.isValid() ? db::Value(image.toInt()) : db::Value() } });
        TTermin_AnsFrm window(QString::number(m_anna), false, m_folder->path());
        QCOMPARE(memoLines(window), block);
    }

    // With the planning right every patient can be chosen; without it the list is fixed to
    // the user's own patient, whatever the list is made to show.
    void thePatientList_data()
    {
        QTest::addColumn<bool>("wahl");
        QTest::newRow("with the right") << true;
        QTest::newRow("without") << false;
    }
    void thePatientList()
    {
        QFETCH(bool, wahl);
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nHeute=JA\n"));
        appointment(m_anna, at(0, "08:00"), at(0, "09:00"), "Annas", "", 0);
        appointment(m_bernd, at(0, "08:00"), at(0, "09:00"), "Bernds", "", 0);
        TTermin_AnsFrm window(QString::number(m_anna), wahl, m_folder->path());
        QComboBox* patients = list(window, "ComboBox2");
        // The rows expect the patient list to be enabled only with the right.
        QCOMPARE(patients->isEnabled(), wahl);
        QCOMPARE(patients->currentText(), QStringLiteral("Albers, Anna, (%1)").arg(m_anna));
        const int bernd = patients->findText(QStringLiteral("Brandt, Bernd, (%1)").arg(m_bernd));
        QVERIFY(bernd >= 0);
        QCOMPARE(subjects(window), QStringList { "Annas" });

        // A disabled combo box can still be activated from code. Without the right the window must
        // keep Anna's appointments and her PIDNR anyway.
        activate(patients, bernd);

        QCOMPARE(subjects(window), wahl ? QStringList { "Bernds" } : QStringList { "Annas" });
        QCOMPARE(window.terminPIDNR(), QString::number(wahl ? m_bernd : m_anna));
        // Changing the patient must leave the settings file unchanged, byte for byte.
        QCOMPARE(m_folder->readFile(m_folder->iniPath()), QStringLiteral("[TERMINANZEIGE]\nHeute=JA\n"));
    }

    // Filling, coming back to the window and closing it read the settings file and never write
    // it, so a program folder that cannot be written gives no error; what was added meanwhile
    // is listed when the user comes back.
    void openingAndComingBackLeaveTheFileAlone()
    {
        // The CRLF line ends and the comment line only survive if the file is never rewritten,
        // which the comparison at the end checks.
        const QString ini = QStringLiteral("[TERMINANZEIGE]\r\nTerminVorschau=JA\r\nHeute=NEIN\r\nWoche=JA\r\n; as the user left it\r\n");
        m_folder->writeIni(ini);
        appointment(m_anna, at(3, "08:00"), at(3, "09:00"), "erster", "", 0);
        CommandTable table;
        // Registers the "Termine" command, the same one the main window uses to open the list.
        registerTerminListe(table, m_folder->path());
        QStringList seen;
        m_world->modal()->then([&](QDialog& window) {
            QVERIFY(showActive(window));
            seen << subjects(window).join(QLatin1Char('|'));
            // The new appointment is added while the window is open. The window must pick it up
            // once it becomes active again after another widget was active.
            appointment(m_anna, at(4, "08:00"), at(4, "09:00"), "zweiter", "", 0);
            QWidget other;
            QVERIFY(showActive(other));
            QVERIFY(showActive(window));
            seen << subjects(window).join(QLatin1Char('|'));
            // SpeedButton1 leaves the window, so runShellCommand can return.
            press(window, QStringLiteral("SpeedButton1"));
        });

        SignedInUser user;
        user.BenutzerPIDNR = QString::number(m_anna);
        // With no parent widget, the command takes the patient from the signed-in user's
        // BenutzerPIDNR.
        QVERIFY(table.runShellCommand(QStringLiteral("Termine"), nullptr, user));

        QCOMPARE(m_world->modal()->opened(), QStringList { "TTermin_AnsFrm" });
        QCOMPARE(seen, (QStringList { "erster", "erster|zweiter" }));
        QCOMPARE(m_folder->readFile(m_folder->iniPath()), ini);
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    // A period chosen is saved as the preferences window saves it, only that one "JA", and the
    // list follows it; the other settings stay.
    void choosingAPeriodSavesItAndListsItsAppointments()
    {
        // Heute and Monat are both JA; Heute, as the earlier entry, decides the opening period.
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\nHeute=JA\nMonat=JA\n"
                                          "[SPRACHE]\nD=JA\n"));
        appointment(m_anna, at(-1, "08:00"), at(-1, "09:00"), "gestern", "", 0);
        appointment(m_anna, at(0, "08:00"), at(0, "09:00"), "heute", "", 0);
        TTermin_AnsFrm window(QString::number(m_anna), false, m_folder->path());
        QCOMPARE(subjects(window), QStringList { "heute" });

        // Entry 4 is "von gestern und vorgestern".
        activate(list(window, "ComboBox1"), 4);

        QCOMPARE(subjects(window), QStringList { "gestern" });
        QCOMPARE(list(window, "ComboBox1")->currentIndex(), 4);
        const char* keys[] = { "Heute", "Woche", "Monat", "2Monate", "Gestern", "LetzteWoche", "LetztenMonat",
                               "KommendeJahre" };
        // Every one of the eight period keys is written, and only the chosen one holds "JA".
        for (const char* key : keys)
            QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QString::fromLatin1(key)),
                     QString::fromLatin1(qstrcmp(key, "Gestern") == 0 ? "JA" : "NEIN"));
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("TerminVorschau")),
                 QStringLiteral("JA"));
        QCOMPARE(m_folder->iniValue(QStringLiteral("SPRACHE"), QStringLiteral("D")), QStringLiteral("JA"));
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    // A settings file that cannot be written is told in German; nothing pretends otherwise: the
    // list keeps the period of the file and the window stays open.
    void aFileThatCannotBeWrittenIsTold()
    {
        // The subfolder "weg" is never created, so the settings file inside it cannot be written.
        const QString missing = m_folder->filePath(QStringLiteral("weg"));
        const QString told = QStringLiteral("Die Einstellungsdatei %1 konnte nicht geschrieben werden.")
                                 .arg(QDir::toNativeSeparators(QDir(missing).filePath(QStringLiteral("GB.INI"))));
        appointment(m_anna, at(-1, "08:00"), at(-1, "09:00"), "gestern", "", 0);
        appointment(m_anna, at(0, "08:00"), at(0, "09:00"), "heute", "", 0);
        // With no readable file the window opens on the first period and lists today's
        // appointment.
        TTermin_AnsFrm window(QString::number(m_anna), false, missing);
        QVERIFY(showActive(window));
        QVERIFY(m_world->dialogs().shown().isEmpty());

        activate(list(window, "ComboBox1"), 4);
        QCOMPARE(m_world->dialogs().messages(), QStringList { told });
        // After the failed write, the choice falls back to the period the file still implies, and
        // the list with it.
        QCOMPARE(list(window, "ComboBox1")->currentIndex(), 0);
        QCOMPARE(subjects(window), QStringList { "heute" });

        // Button1 writes TerminVorschau as well. Its failure is told a second time, and the window
        // neither closes nor accepts.
        press(window, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().messages(), (QStringList { told, told }));
        QVERIFY(window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // After sign-in the main window shows the list of the user's own patient when the settings
    // ask for it, and only then.
    void theMainWindowShowsItAtStartWhenAsked_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("shown");
        QTest::newRow("JA") << "[TERMINANZEIGE]\nTerminVorschau=JA\n" << true;
        // An empty settings file has no TerminVorschau key, and the list is still shown at start.
        QTest::newRow("absent") << "" << true;
        QTest::newRow("NEIN") << "[TERMINANZEIGE]\nTerminVorschau=NEIN\n" << false;
    }
    void theMainWindowShowsItAtStartWhenAsked()
    {
        QFETCH(QString, ini);
        QFETCH(bool, shown);
        m_folder->writeIni(ini);
        appointment(m_anna, at(0, "08:00"), at(0, "09:00"), "Annas", "", 0);
        appointment(m_bernd, at(0, "08:00"), at(0, "09:00"), "Bernds", "", 0);
        CommandTable table;
        registerTerminListe(table, m_folder->path());
        // The main window needs a signed-in user; BenutzerPIDNR makes Anna the user's own patient,
        // so only her appointment is expected.
        SignedInUser user = shelltest::userWithAllRights();
        user.BenutzerPIDNR = QString::number(m_anna);
        TMainForm main(user, m_folder->path(), table);
        QStringList listed;
        QWidget* owner = nullptr;
        m_world->modal()->then([&](QDialog& window) {
            listed = subjects(window);
            owner = window.parentWidget();
            press(window, QStringLiteral("SpeedButton1"));
        });

        main.show();
        if (shown) {
            // The list is opened after the main window is shown, so the check retries until it
            // appears.
            QTRY_COMPARE(m_world->modal()->opened(), QStringList { "TTermin_AnsFrm" });
            QCOMPARE(listed, QStringList { "Annas" });
            QCOMPARE(owner, &main);
        } else {
            // Focus and pending events are waited for first, so a list that would open at start
            // has had its chance before the check.
            shelltest::waitForFocus(main);
            QCoreApplication::processEvents();
            QCOMPARE(m_world->modal()->opened(), QStringList());
        }
        QCOMPARE(m_folder->readFile(m_folder->iniPath()), ini);
    }

    // "Termine ausblenden", once in each opening of the list, switches the list at start off
    // and on again; the main window shows it again only when the user comes back from
    // another program, never over the open list and never in a loop.
    void hidingTwiceSwitchesTheStartListOffAndOn()
    {
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\nHeute=JA\n"));
        appointment(m_anna, at(0, "08:00"), at(0, "09:00"), "heute", "", 0);
        CommandTable table;
        registerTerminListe(table, m_folder->path());
        SignedInUser user = shelltest::userWithAllRights();
        user.BenutzerPIDNR = QString::number(m_anna);
        TMainForm main(user, m_folder->path(), table);
        auto& modal = m_world->modal();
        QStringList listed;
        // Stays -1 unless the step runs. It records how many lists were open when the application
        // was left and reactivated while the first list was still shown.
        int openedWhileShown = -1;
        modal->then([&](QDialog& window) {
            // What exec() does with the window, which the scripted step leaves out.
            window.hide();
            window.setWindowModality(Qt::ApplicationModal);
            window.show();
            leaveAndReturn();
            openedWhileShown = int(modal->opened().size());
            listed << subjects(window);
            press(window, QStringLiteral("Button1"));
        });

        main.show();
        QTRY_COMPARE(modal->opened(), QStringList { "TTermin_AnsFrm" });
        // A value of 1 means reactivation did not open a second list over the shown one.
        QCOMPARE(openedWhileShown, 1);
        QCOMPARE(listed, QStringList { "heute" });
        // Button1 in the first opening switches the list at start off.
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("TerminVorschau")),
                 QStringLiteral("NEIN"));
        main.activateWindow();
        shelltest::waitForFocus(main);
        // The list is closed now, and TerminVorschau is NEIN, so coming back must not open it
        // again.
        leaveAndReturn();
        QCOMPARE(modal->opened().size(), 1);

        modal->then([](QDialog& window) { press(window, QStringLiteral("Button1")); });
        // A second opening through the command, where Button1 switches the list at start back on.
        QVERIFY(table.runShellCommand(QStringLiteral("Termine"), &main, user));
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("TerminVorschau")),
                 QStringLiteral("JA"));

        modal->then([](QDialog& window) { press(window, QStringLiteral("SpeedButton1")); });
        // With TerminVorschau=JA again, coming back opens the third list. Its step presses
        // SpeedButton1 and is used up, and the count stopping at 3 shows no further opening
        // followed.
        leaveAndReturn();
        QCOMPARE(modal->opened().size(), 3);
        QCOMPARE(modal->pendingSteps(), 0);
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("Heute")), QStringLiteral("JA"));
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    // The print holds the lines of the list under the patient's name, and a long list goes on
    // over the pages instead of being cut.
    void thePrintHoldsTheList()
    {
        // Heute=NEIN with no other key holding JA lists all of Anna's appointments, 81 in all,
        // enough to need more than one page.
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nHeute=NEIN\n"));
        appointment(m_anna, at(0, "09:05"), at(0, "10:00"), "Zahnarzt", "Kontrolle", 0);
        for (int day = 1; day <= 80; ++day)
            appointment(m_anna, at(day, "08:00"), at(day, "09:00"), qPrintable(QStringLiteral("Termin %1").arg(day)),
                        "", 2);
        appointment(m_bernd, at(0, "08:00"), at(0, "09:00"), "Bernds", "", 0);
        TTermin_AnsFrm window(QString::number(m_anna), true, m_folder->path());
        QVERIFY(showActive(window));

        QTemporaryDir files;
        const QString pdf = files.filePath(QStringLiteral("termine.pdf"));
        // The file dialog opened by the preview's save action is answered with this path.
        m_world->dialogs().answerFile(pdf);
        QString caption;
        m_world->modal()->then([&caption](QDialog& preview) {
            caption = preview.windowTitle();
            preview.findChild<QAction*>(QStringLiteral("savePdfAction"))->trigger();
        });
        press(window, QStringLiteral("SpeedButton2"));

        QCOMPARE(m_world->modal()->opened(), QStringList { "QPrintPreviewDialog" });
        QCOMPARE(caption, QStringLiteral("Terminansicht"));
        QStringList pages = pdfPages(pdf);
        // The text as read, without the ligatures the PDF reader may give ("ﬀ").
        for (QString& page : pages)
            page = page.normalized(QString::NormalizationForm_KC);
        QVERIFY2(pages.size() > 1, qPrintable(QString::number(pages.size())));
        const QString first = pages.first();
        for (const char* expected : { "Termin-Übersicht", "für Patient:", "Albers, Anna", "Arzt:",
                                      "13.12.2026, 9:5 Uhr - 13.12.2026, 10:0 Uhr", "betreffend: Zahnarzt, Kontrolle",
                                      "Sonstiger Termin", "Druck-Datum/-Uhrzeit: 13.12.2026", "Seite: 1" })
            QVERIFY2(first.contains(QString::fromUtf8(expected)), qPrintable(expected + QStringLiteral("\n") + first));
        QVERIFY2(pages.last().contains(QStringLiteral("betreffend: Termin 80,")), qPrintable(pages.last()));
        // The last page's number equals the page count, so the pages are numbered without a gap.
        QVERIFY(pages.last().contains(QStringLiteral("Seite: %1").arg(pages.size())));
        const QString all = pages.join(QLatin1Char('\n'));
        for (int day = 1; day <= 80; ++day)
            QVERIFY2(all.contains(QStringLiteral("betreffend: Termin %1,").arg(day)), qPrintable(QString::number(day)));
        QVERIFY(!all.contains(QStringLiteral("Bernds")));
    }

private:
    void appointment(int pidnr, const QDateTime& begin, const QDateTime& end, const char* subject,
                     const char* description, int image, const char* geloescht = "N")
    {
        m_world->execute(QStringLiteral("insert into PLANUNG (ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, ITEMDESC, "
                                        "ITEMIMAGE, GELOESCHT) values (:K, :P, :B, :E, :S, :D, :I, :G)"),
                         { { "K", QStringLiteral("{%1}").arg(++m_keys) }, { "P", pidnr }, { "B", begin }, { "E", end },
                           { "S", subject }, { "D", description }, { "I", image }, { "G", geloescht } });
    }

    // The window system reports that the user went to another program and came back.
    static void leaveAndReturn()
    {
        // Inactive is emitted before Active, like a real switch to another program and back. The
        // main window's start list reacts to the return to Active.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }

    std::unique_ptr<DoctorWorld> m_world;
    std::unique_ptr<ProgramFolder> m_folder;
    // PIDNRs returned by insertPatient in init.
    int m_anna = 0;
    int m_bernd = 0;
    int m_keys = 0;
};

// A full application object is needed here, because the tests create windows.
QTEST_MAIN(TestAppointmentList)
#include "test_appointment_list.moc"
