/*
 * Drives the main window's backup and restore commands, the automatic backup on exit, and the
 * German progress texts against a test database, with message boxes and modal windows answered by
 * scripted dialogs. Each test gets a fresh program folder with a minimal ini, an emptied backup
 * folder beside the database, and a clock fixed at 9:30, so backup file names can be predicted.
 * The data modules are opened once for the whole case and serve as the reference when a restored
 * database is compared.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "app/backup/BackupTexts.h"
#include "app/backup/ExitBackup.h"
#include "app/mainwindow/TMainForm.h"
#include "data/DataModules.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/firebird/Query.h"
#include "widgets/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace shelltest;

namespace {

// Separators become "-" so that a menu's layout can be compared as a plain list; the &
// accelerators stay in the texts.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

// All tests use the same day; only the hour and minute vary, and they appear in backup file names
// as four digits, for example 0930.
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open is recorded as a test failure, and the helper returns without writing.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The backup commands of the main window, its automatic backup on exit, and the two windows.
class TestBackupWindows : public QObject {
    Q_OBJECT

private slots:
    // Created once and shared by all tests; the restore test counts users through them to compare
    // with the restored file.
    void initTestCase() { m_modules = std::make_unique<DataModules>(m_database.params()); }
    void cleanupTestCase()
    {
        m_modules.reset();
        // Returns the clock to system time, so nothing after this case runs at the fixed time.
        Clock::useSystem();
    }
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n"));
        // Both the folder and a plain file of the same name are removed, because one test puts a
        // file where the folder should be.
        QDir(backupFolder()).removeRecursively();
        QFile::remove(backupFolder());
        // Backups made now get names ending in -0930.fbk.
        Clock::setFixed(at(9, 30));
    }

    // The backup commands stand before "Beenden", which ends the menu as in every program.
    void theBackupCommandsStandBeforeQuitting()
    {
        TMainForm main(userWithAllRights(), m_folder->path(), m_table);
        const QStringList items = itemsOf(*control<QMenu>(main, QStringLiteral("Datei1")));
        // Only the last four entries are compared, so commands above them can change without
        // breaking this test.
        QCOMPARE(items.mid(items.size() - 4), (QStringList { QStringLiteral("Datensicherung &erstellen…"),
                                                             QStringLiteral("Datensicherung &zurückspielen…"),
                                                             QStringLiteral("-"), QStringLiteral("&Beenden") }));
        QVERIFY(action(main, QStringLiteral("DatensicherungErstellen1"))->isEnabled());
        QVERIFY(action(main, QStringLiteral("DatensicherungZurueckspielen1"))->isEnabled());
    }

    // The progress window speaks German: known engine lines are told in German, any other
    // line leaves the last German one standing.
    void progressLinesAreGerman_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("shown");
        // Each row pairs a line as the backup engine writes it with the text the progress window
        // shows; an empty expectation means progressLine returns nothing for that line.
        QTest::newRow("backing up a table") << "gbak:writing data for table ARZT" << "Daten der Tabelle ARZT werden gesichert";
        QTest::newRow("rows written") << "gbak:        12 records written" << "12 Datensätze gesichert";
        QTest::newRow("restoring a table") << "gbak:restoring data for table PATIENT"
                                           << "Daten der Tabelle PATIENT werden zurückgespielt";
        QTest::newRow("rows restored") << "gbak:   3 records restored" << "3 Datensätze zurückgespielt";
        QTest::newRow("structure") << "gbak:    restoring column NAME" << "Aufbau der Datenbank wird zurückgespielt";
        QTest::newRow("indexes") << "gbak:activating and creating deferred index IX_ARZT_NAME" << "Indizes werden angelegt";
        QTest::newRow("unknown") << "gbak:transportable backup -- data in XDR format" << "";
        QTest::newRow("engine complaint") << "gbak: ERROR:expected data attribute" << "";
    }
    void progressLinesAreGerman()
    {
        QFETCH(QString, engine);
        QFETCH(QString, shown);
        QCOMPARE(backuptexts::progressLine(engine), shown);
    }

    void aUserWithTheRightBacksUpIntoTheDatedFileBesideTheDatabase()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        SignedInUser user = userWithAllRights();
        // An unrelated right is taken away to show that only the right to manage users decides.
        user.RechtPatient = false;
        const QString expected = backupFolder() + QStringLiteral("/salvoria-2026-12-13-0930.fbk");
        QString offered;
        // The scripted window records the path it offers, then presses Button1 to start the
        // backup.
        modal->then([&](QDialog& window) {
            offered = control<QLineEdit>(window, QStringLiteral("Edit1"))->text();
            QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Button1")), Qt::LeftButton);
        });
        TMainForm main(user, m_folder->path(), m_table);
        action(main, QStringLiteral("DatensicherungErstellen1"))->trigger();

        QCOMPARE(modal->opened(), QStringList { QStringLiteral("TSicherungForm") });
        QCOMPARE(offered, expected);
        // A non-empty file shows that the backup was written, not only offered.
        QVERIFY(QFileInfo(expected).size() > 0);
        const QString shown = dialogs->lastMessage();
        // The middle of the message carries a duration that varies, so only its start and end are
        // checked.
        QVERIFY2(shown.startsWith(QStringLiteral("Die Datensicherung wurde erstellt: %1, ").arg(expected))
                     && shown.endsWith(QStringLiteral(" s.")),
                 qPrintable(shown));
    }

    // A backup holds every patient's records and all password hashes: without the right to
    // manage users there is none, neither from the menu nor on exit.
    void backupIsRefusedWithoutTheUserRight()
    {
        // Backup on exit is switched on here to show that closing the window makes no backup for
        // this user either.
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n[SICHERUNG]\nBeimBeenden=JA\n"));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        SignedInUser user = userWithAllRights();
        user.RechtBenutzer = false;
        TMainForm main(user, m_folder->path(), m_table);
        main.show();
        action(main, QStringLiteral("DatensicherungErstellen1"))->trigger();
        QCOMPARE(modal->opened(), QStringList());
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Sie haben keine Rechte, eine Datensicherung zu erstellen - Abbruch!") });
        QVERIFY(main.close());
        QVERIFY(!QFileInfo::exists(backupFolder()));
        // The only message is the refusal from the menu; closing the window added none.
        QCOMPARE(dialogs->messages().size(), 1);
    }

    void restoreIsRefusedWithoutTheUserRight()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        SignedInUser user = userWithAllRights();
        user.RechtBenutzer = false;
        TMainForm main(user, m_folder->path(), m_table);
        action(main, QStringLiteral("DatensicherungZurueckspielen1"))->trigger();
        QCOMPARE(modal->opened(), QStringList());
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Sie haben keine Rechte, eine Datensicherung zurückzuspielen - Abbruch!") });
    }

    void restoreIntoANewDatabaseSwitchesOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("switchTo");
        QTest::newRow("switch") << true;
        QTest::newRow("keep the old one") << false;
    }
    void restoreIntoANewDatabaseSwitchesOnlyWhenAsked()
    {
        QFETCH(bool, switchTo);
        QDir().mkpath(backupFolder());
        const QString backup = backupFolder() + QStringLiteral("/salvoria-2026-12-13-0800.fbk");
        db::backup::backupDatabase(m_database.params(), backup);
        // Each data row restores into its own file, named with the switchTo value, so the two runs
        // do not collide.
        const QString target = QFileInfo(m_database.path()).absolutePath() + QStringLiteral("/neu-%1.fdb").arg(switchTo);

        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        // The answer goes to the one question asked after the restore: whether to switch to the
        // new database.
        if (switchTo)
            dialogs->answerYes();
        else
            dialogs->answerNo();
        QString offeredBackup;
        modal->then([&](QDialog& window) {
            offeredBackup = control<QLineEdit>(window, QStringLiteral("Edit1"))->text();
            control<QLineEdit>(window, QStringLiteral("Edit2"))->setText(target);
            QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Button1")), Qt::LeftButton);
        });
        TMainForm main(userWithAllRights(), m_folder->path(), m_table);
        action(main, QStringLiteral("DatensicherungZurueckspielen1"))->trigger();

        QCOMPARE(offeredBackup, backup);
        QCOMPARE(dialogs->questions().size(), 1);
        // The question names the new file and the table count that the restored test database is
        // expected to report.
        QVERIFY2(dialogs->questions().first().startsWith(
                     QStringLiteral("Die Datensicherung wurde in die neue Datenbank %1 zurückgespielt und geprüft (40 Tabellen")
                         .arg(target)),
                 qPrintable(dialogs->questions().first()));
        // Only a yes writes IBPfad to the ini; a no leaves the key unset.
        QCOMPARE(m_folder->iniValue(QStringLiteral("PFAD"), QStringLiteral("IBPfad")),
                 switchTo ? target : QStringLiteral("<absent>"));
        db::Connection restored({ target, QStringLiteral("SYSDBA"), QString() });
        db::Transaction transaction(restored);
        // Equal user counts in the restored file and the running database show that the data came
        // across.
        QCOMPARE(testsupport::scalar(transaction, QStringLiteral("select count(*) from BENUTZER")),
                 testsupport::scalar(m_modules->module1().IBTransaction1, QStringLiteral("select count(*) from BENUTZER")));
    }

    void aDamagedBackupIsRefusedAndChangesNothing()
    {
        const QString garbage = QFileInfo(m_database.path()).absolutePath() + QStringLiteral("/kaputt.fbk");
        // 16 bytes repeated 500 times make 8000 bytes that are not a backup, so the restore fails
        // on the content, not on a missing file.
        writeFile(garbage, QByteArray("keine Sicherung ").repeated(500));
        const QString target = QFileInfo(m_database.path()).absolutePath() + QStringLiteral("/kaputt.fdb");

        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        bool stayedOpen = false;
        modal->then([&](QDialog& window) {
            control<QLineEdit>(window, QStringLiteral("Edit1"))->setText(garbage);
            control<QLineEdit>(window, QStringLiteral("Edit2"))->setText(target);
            QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Button1")), Qt::LeftButton);
            // Checked right after the click: a refused restore keeps the window open for another
            // try.
            stayedOpen = window.isVisible();
        });
        TMainForm main(userWithAllRights(), m_folder->path(), m_table);
        action(main, QStringLiteral("DatensicherungZurueckspielen1"))->trigger();

        QVERIFY(stayedOpen);
        QCOMPARE(dialogs->questions(), QStringList());
        QVERIFY2(dialogs->lastMessage().startsWith(
                     QStringLiteral("Die Datensicherung „%1“ konnte nicht zurückgespielt werden").arg(garbage)),
                 qPrintable(dialogs->lastMessage()));
        // No database file is left behind, and the ini is not switched to it.
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(m_folder->iniValue(QStringLiteral("PFAD"), QStringLiteral("IBPfad")), QStringLiteral("<absent>"));
    }

    void exitBackupKeepsTheNewestFilesAndLeavesOthersAlone()
    {
        // Anzahl=2 limits how many dated backups are kept.
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n[SICHERUNG]\nBeimBeenden=JA\nAnzahl=2\n"));
        QDir().mkpath(backupFolder());
        // A backup cut off earlier keeps its interim name and never counts as a kept one.
        const QStringList foreign { QStringLiteral("notizen.txt"), QStringLiteral("salvoria-alt.fbk"),
                                    QStringLiteral("gb-kopie.fdb"), QStringLiteral("salvoria-2026-12-13-0935.fbk.teil") };
        // Each foreign file is written with its own name as its content.
        for (const QString& name : foreign)
            writeFile(backupFolder() + u'/' + name, name.toLatin1());

        testsupport::ScriptedDialogs::Guard dialogs;
        // Three backups at 9:30, 9:31 and 9:32, then the exit at 9:33 makes a fourth; with two
        // kept, only 9:32 and 9:33 remain.
        for (int minute : { 30, 31, 32 })
            backupOnExit(nullptr, m_folder->path(), m_database.params(), at(9, minute));
        {
            // The clock moves on so that the exit backup gets a newer name than the three before
            // it.
            Clock::setFixed(at(9, 33));
            TMainForm main(userWithAllRights(), m_folder->path(), m_table);
            main.show();
            QVERIFY(main.close());
        }
        // A successful exit backup shows no message.
        QCOMPARE(dialogs->messages(), QStringList());
        // Both lists are sorted by name, so the order in which the files were written does not
        // matter.
        QStringList left = QDir(backupFolder()).entryList(QDir::Files, QDir::Name);
        QStringList expected = foreign + QStringList { QStringLiteral("salvoria-2026-12-13-0932.fbk"),
                                                       QStringLiteral("salvoria-2026-12-13-0933.fbk") };
        expected.sort();
        QCOMPARE(left, expected);
    }

    void exitBackupIsOffByDefault()
    {
        testsupport::ScriptedDialogs::Guard dialogs;
        TMainForm main(userWithAllRights(), m_folder->path(), m_table);
        main.show();
        QVERIFY(main.close());
        // Without a SICHERUNG section in the ini, closing does not even create the backup folder.
        QVERIFY(!QFileInfo::exists(backupFolder()));
        QCOMPARE(dialogs->messages(), QStringList());
    }

    void aFailedExitBackupIsToldAndTheProgramStillEnds()
    {
        m_folder->writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n[SICHERUNG]\nBeimBeenden=JA\n"));
        // A file where the folder should be: the backup cannot be written.
        writeFile(backupFolder(), "kein Ordner");
        testsupport::ScriptedDialogs::Guard dialogs;
        TMainForm main(userWithAllRights(), m_folder->path(), m_table);
        main.show();
        QVERIFY(main.close());
        // The window is closed even though the backup failed.
        QVERIFY(!main.isVisible());
        // Exactly one message is shown, the notice of the failure.
        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY2(dialogs->lastMessage().startsWith(
                     QStringLiteral("Die automatische Datensicherung beim Beenden ist nicht gelungen. ")),
                 qPrintable(dialogs->lastMessage()));
    }

private:
    // Backups are written to a Sicherungen folder beside the database file.
    QString backupFolder() const { return QFileInfo(m_database.path()).absolutePath() + QStringLiteral("/Sicherungen"); }

    testsupport::TestDatabase m_database;
    std::unique_ptr<DataModules> m_modules;
    std::unique_ptr<ProgramFolder> m_folder;
    CommandTable m_table;
};

QTEST_MAIN(TestBackupWindows)
#include "test_backupwindows.moc"
