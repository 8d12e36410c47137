/*
 * Tests when the main window runs the "Termine" shell command. It runs once after the first
 * showing, depending on TerminVorschau, and not again after a modal window of the program closes
 * or while one is open. It runs again after the application goes inactive and active, and whenever
 * the TermineAnzeigen1 action is triggered. init() gives each test a fresh program folder and a
 * command table whose "Termine" entry only counts runs and keeps the parent and user it got.
 * cleanup() drops both, and each test writes GB.INI before constructing TMainForm.
 */
#include "ScriptedModal.h"
#include "ShellFixture.h"
#include "app/mainwindow/TMainForm.h"

#include <QApplication>
#include <QDialog>

using namespace shelltest;

// The list of coming appointments that the main window shows after sign-in when the
// preferences ask for it ("Termine" stands in for the appointment overview here).
class TestAppointmentHook : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts with an empty folder, a new table and a run count of zero.
        m_folder = std::make_unique<ProgramFolder>();
        m_table = std::make_unique<CommandTable>();
        m_runs = 0;
        m_table->addShellCommand(QStringLiteral("Termine"),
                                 [this](QWidget* parent, const SignedInUser& user, CommandKind) {
                                     ++m_runs;
                                     m_parent = parent;
                                     m_user = user;
                                 });
    }
    void cleanup()
    {
        m_table.reset();
        m_folder.reset();
    }

    void runsOnceAfterTheFirstShowing_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("runs");
        QTest::newRow("JA") << "[TERMINANZEIGE]\nTerminVorschau=JA\n" << 1;
        // An INI file without the preference is expected to behave like JA.
        QTest::newRow("absent") << "" << 1;
        QTest::newRow("NEIN") << "[TERMINANZEIGE]\nTerminVorschau=NEIN\n" << 0;
    }
    void runsOnceAfterTheFirstShowing()
    {
        QFETCH(QString, ini);
        QFETCH(int, runs);
        m_folder->writeIni(ini);
        SignedInUser user = userWithAllRights();
        // The planning right is withdrawn, yet the expected counts stay the same: the preview runs
        // without that right.
        user.RechtPlanung = false;
        TMainForm main(user, m_folder->path(), *m_table);
        // Constructing the window and handling its pending events must not yet run the command;
        // only showing it may.
        QCoreApplication::processEvents();
        QCOMPARE(m_runs, 0);

        showAndSettle(main);
        QCOMPARE(m_runs, runs);
        if (runs) {
            QCOMPARE(m_parent, &main);
            QVERIFY(sameUser(m_user, user));
        }

        // Hiding and showing the window again leaves the count unchanged, because only the first
        // showing counts.
        main.hide();
        showAndSettle(main);
        QCOMPARE(m_runs, runs);
    }

    void notAgainAfterAWindowOfTheProgramCloses()
    {
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\n"));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        showAndSettle(main);
        QCOMPARE(m_runs, 1);

        testsupport::ScriptedModal::Guard modal;
        bool aboutBoxHadTheFocus = false;
        modal->then([&](QDialog& box) {
            waitForFocus(box);
            // waitForFocus() fails the test through QTRY_COMPARE instead of throwing, so
            // currentTestFailed() tells whether the box got the focus.
            aboutBoxHadTheFocus = !QTest::currentTestFailed();
        });
        action(main, QStringLiteral("Info1"))->trigger();
        QCOMPARE(modal->opened(), QStringList { "TAboutBox" });
        QVERIFY(aboutBoxHadTheFocus);
        // The focus goes back to the main window, as the window system does after a modal window.
        main.activateWindow();
        waitForFocus(main);
        QCoreApplication::processEvents();

        QCOMPARE(m_runs, 1);
    }

    void returningFromAnotherProgramShowsItAgain_data()
    {
        QTest::addColumn<QString>("terminVorschau");
        QTest::addColumn<int>("runs");
        // Two runs are expected: one for the first showing and one for the return.
        QTest::newRow("JA") << "JA" << 2;
        QTest::newRow("NEIN") << "NEIN" << 0;
    }
    void returningFromAnotherProgramShowsItAgain()
    {
        QFETCH(QString, terminVorschau);
        QFETCH(int, runs);
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=%1\n").arg(terminVorschau));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        showAndSettle(main);

        leaveAndReturn();

        QCOMPARE(m_runs, runs);
    }

    void notOverAnOpenModalWindow()
    {
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\n"));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        showAndSettle(main);
        QCOMPARE(m_runs, 1);
        testsupport::ScriptedModal::Guard modal;
        int runsWhileOpen = -1;
        modal->then([&](QDialog& box) {
            // What exec() does with the window, which the scripted step leaves out.
            box.hide();
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            leaveAndReturn();
            runsWhileOpen = m_runs;
        });

        action(main, QStringLiteral("Info1"))->trigger();

        QCOMPARE(runsWhileOpen, 1);
        QCOMPARE(m_runs, 1);
    }

    void termineAnzeigenSwitchesTheListOnAndShowsIt()
    {
        // Heute=JA must survive the rewrite that turns the preview on.
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\nHeute=JA\n"));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        showAndSettle(main);
        QCOMPARE(m_runs, 0);

        action(main, QStringLiteral("TermineAnzeigen1"))->trigger();

        QCOMPARE(m_runs, 1);
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("TerminVorschau")),
                 QStringLiteral("JA"));
        QCOMPARE(m_folder->iniValue(QStringLiteral("TERMINANZEIGE"), QStringLiteral("Heute")), QStringLiteral("JA"));
    }

    void termineAnzeigenLeavesTheFileAloneWhenAlreadyOn()
    {
        // The comment line makes the byte-for-byte comparison below show that a preference already
        // on is not rewritten, while the command still runs a second time.
        const QString ini = QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=JA\n; kept as it is\n");
        m_folder->writeIni(ini);
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        showAndSettle(main);
        QCOMPARE(m_runs, 1);

        action(main, QStringLiteral("TermineAnzeigen1"))->trigger();

        QCOMPARE(m_runs, 2);
        QCOMPARE(m_folder->readFile(m_folder->iniPath()), ini);
    }

private:
    static void showAndSettle(QWidget& window)
    {
        window.show();
        waitForFocus(window);
        // Handles the events queued by showing the window, so work the main window posts after its
        // first showing has run before the counts are compared.
        QCoreApplication::processEvents();
    }

    // The window system reports that the user went to another program and came back.
    static void leaveAndReturn()
    {
        // Inactive is sent before active, directly on the application object, with no other window
        // involved.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<CommandTable> m_table;
    int m_runs = 0;
    // Written by the command entry in init(); only read when a run is expected.
    QWidget* m_parent = nullptr;
    SignedInUser m_user;
};

QTEST_MAIN(TestAppointmentHook)
#include "test_appointmenthook.moc"
