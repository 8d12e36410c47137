/*
 * Tests the user-account windows against a fresh test database for each test: the command
 * registered for "Benutzer", the editor TBenutzerNeuForm and the overview TBenutzerForm. Each test
 * fills the shared benutzerContext(), which the windows read when they are constructed. It then
 * builds a window, drives its widgets by object name, and checks the messages and questions
 * recorded by ScriptedDialogs and the rows in BENUTZER. Saved passwords are checked by signing in
 * through checkUser rather than by reading the PW column. init adds a patient and three accounts,
 * and cleanup resets the context before dropping the modules and the database.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"
#include "WindowControls.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/Passwords.h"
#include "data/session/UserCheck.h"
#include "families/CommandTable.h"
#include "records/benutzer/BenutzerContext.h"
#include "records/benutzer/BenutzerWindows.h"
#include "records/benutzer/TBenutzerForm.h"
#include "records/benutzer/TBenutzerNeuForm.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;

using testsupport::find;

namespace {

// Passed as the last argument to checkUser on every sign-in in this file.
constexpr quint8 mask = 170;

// Manager account with PIDNR "1" and the user-management and patient rights. Its login salvoria
// exists in the test database, since later tests sign in with it. Its other rights keep the
// SignedInUser defaults.
SignedInUser manager()
{
    SignedInUser user;
    user.AnmeldeName = QStringLiteral("salvoria");
    user.BenutzerPIDNR = QStringLiteral("1");
    user.RechtBenutzer = true;
    user.RechtPatient = true;
    return user;
}

// Ordinary user without the user-management right, matching the "anna" row that init adds for
// patient 2.
SignedInUser anna()
{
    SignedInUser user;
    user.AnmeldeName = QStringLiteral("anna");
    user.BenutzerPIDNR = QStringLiteral("2");
    return user;
}

} // namespace

// The user windows: accounts, passwords and who may change what.
class TestUsers : public QObject {
    Q_OBJECT

private slots:
    // Built anew for each test, so no test sees another test's rows.
    void init()
    {
        m_database = std::make_unique<testsupport::TestDatabase>();
        m_modules = std::make_unique<DataModules>(m_database->params());
        // The editor lists this patient as "Berg, Anna, (2)", so the two accounts added below with
        // PIDNR 2 belong to it.
        execute(QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Berg', 'Anna')"));
        // anna and anna2 share patient 2, so tests can check that a change touches only one of the
        // two rows. opa belongs to patient 1 and supplies a name that is already taken.
        addUser(QStringLiteral("anna"), 2, QStringLiteral("Anna!1"));
        addUser(QStringLiteral("anna2"), 2, QStringLiteral("zweites"));
        addUser(QStringLiteral("opa"), 1, QStringLiteral("Enkel"));
    }
    void cleanup()
    {
        // The context is emptied first because every window reads it on construction. Modules and
        // database are released in the reverse order of their creation.
        benutzerContext() = BenutzerContext {};
        m_modules.reset();
        m_database.reset();
    }

    // The callback answers the modal editor that the "Neu" command opens. It chooses patient 2,
    // types the name and the same password twice, ticks CheckBox3 and saves. Afterwards the stored
    // PW must be a hash and not the typed text. Signing in as Tim must yield patient 2 with the
    // cost right, which CheckBox3 therefore controls, and without the user right.
    void managerCreatesAUserWhoCanSignIn()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        CommandTable table;
        registerBenutzerWindows(table);
        modal->then([](QDialog& editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Benutzer anlegen"));
            auto* patients = find<QComboBox>(editor, "ComboBox1");
            QVERIFY(patients->isEnabled());
            patients->setCurrentIndex(patients->findText(QStringLiteral("Berg, Anna, (2)")));
            find<QLineEdit>(editor, "Edit1")->setText(QStringLiteral("Tim"));
            find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("Geheim 7"));
            find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("Geheim 7"));
            find<QCheckBox>(editor, "CheckBox3")->setChecked(true);
            find<QPushButton>(editor, "Button1")->click();
        });
        QVERIFY(table.run(CommandKind::Neu, QStringLiteral("Benutzer"), nullptr, manager()));
        QVERIFY(dialogs->messages().isEmpty());
        QVERIFY(isPasswordHash(text(QStringLiteral("select PW from BENUTZER where LOGNAME = 'Tim'"))));
        const UserCheckResult check = signIn(QStringLiteral("Tim"), QStringLiteral("Geheim 7"));
        QCOMPARE(check.outcome, UserCheckResult::Outcome::SignedIn);
        QCOMPARE(check.user.BenutzerPIDNR, QStringLiteral("2"));
        QVERIFY(check.user.RechtKosten);
        QVERIFY(!check.user.RechtBenutzer);
    }

    // Without RechtBenutzer the command shows its refusal, returns false and opens no modal window
    // at all.
    void creatingWithoutTheUserRightIsRefused()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        CommandTable table;
        registerBenutzerWindows(table);
        QVERIFY(!table.run(CommandKind::Neu, QStringLiteral("Benutzer"), nullptr, anna()));
        QCOMPARE(dialogs->messages(), QStringList { "Sie haben keine Rechte, Benutzer anzulegen - Abbruch!" });
        QVERIFY(modal->opened().isEmpty());
    }

    // The editor loads anna with both password fields empty. Saving with them still empty keeps
    // the stored password and only adds the right from CheckBox1, which sign-in shows as
    // RechtMesswerte.
    void editingWithoutPasswordKeepsThePasswordAndChangesOnlyThatRow()
    {
        ScriptedDialogs::Guard dialogs;
        openEditor(manager(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        QCOMPARE(find<QLineEdit>(editor, "Edit1")->text(), QStringLiteral("anna"));
        QVERIFY(find<QLineEdit>(editor, "Edit2")->text().isEmpty());
        QVERIFY(find<QLineEdit>(editor, "Edit3")->text().isEmpty());
        find<QCheckBox>(editor, "CheckBox1")->setChecked(true);
        find<QPushButton>(editor, "Button1")->click();
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(signIn(QStringLiteral("anna"), QStringLiteral("Anna!1")).outcome, UserCheckResult::Outcome::SignedIn);
        QVERIFY(signIn(QStringLiteral("anna"), QStringLiteral("Anna!1")).user.RechtMesswerte);
        // The other user of the same patient is untouched.
        QCOMPARE(text(QStringLiteral("select RMESSWERTE from BENUTZER where LOGNAME = 'anna2'")), QStringLiteral("N"));
    }

    // A second connection commits a change to anna's RKOSTEN after the editor has loaded the row
    // and before it saves. The save must notice this, keep the dialog unaccepted (result 0) and
    // write nothing. RKOSTEN therefore stays 'J' and RMESSWERTE stays 'N'.
    void rightsChangedMeanwhileByAnotherManagerAreNotOverwritten()
    {
        ScriptedDialogs::Guard dialogs;
        openEditor(manager(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        {
            // The braces make the other transaction commit and the connection close before the
            // save is clicked.
            db::Connection other(m_database->params());
            db::Transaction theirs(other);
            db::Query(theirs, QStringLiteral("update BENUTZER set RKOSTEN = 'J' where LOGNAME = 'anna'")).execute();
            theirs.commit();
        }
        find<QCheckBox>(editor, "CheckBox1")->setChecked(true);
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(dialogs->messages(),
                 QStringList { "Der Benutzer wurde inzwischen von einem anderen Benutzer geändert oder gelöscht. "
                               "Die Daten wurden NICHT gespeichert! Bitte öffnen Sie ihn erneut." });
        QCOMPARE(editor.result(), 0);
        QCOMPARE(text(QStringLiteral("select RKOSTEN from BENUTZER where LOGNAME = 'anna'")), QStringLiteral("J"));
        QCOMPARE(text(QStringLiteral("select RMESSWERTE from BENUTZER where LOGNAME = 'anna'")), QStringLiteral("N"));
    }

    // Mismatched entries raise one message and empty both fields. The stored password "Anna!1"
    // still signs in afterwards.
    void differingPasswordsAreRefusedAndCleared()
    {
        ScriptedDialogs::Guard dialogs;
        openEditor(manager(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("eins"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("zwei"));
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(dialogs->messages(),
                 QStringList { "Ihre Kennworteingaben stimmen nicht überein - bitte wiederholen!" });
        QVERIFY(find<QLineEdit>(editor, "Edit2")->text().isEmpty());
        QVERIFY(find<QLineEdit>(editor, "Edit3")->text().isEmpty());
        QCOMPARE(signIn(QStringLiteral("anna"), QStringLiteral("Anna!1")).outcome, UserCheckResult::Outcome::SignedIn);
    }

    // BenutzerModus 0, with patient 1 preselected, opens the editor for a new account. Entering
    // the existing name opa must be refused with a single message, and the typed name stays in
    // Edit1. The result stays 0, and opa's own password still works.
    void duplicateNameIsRefusedAndTheEditorKeepsItsInput()
    {
        ScriptedDialogs::Guard dialogs;
        BenutzerContext& context = benutzerContext();
        context.angemeldet = manager();
        context.BenutzerModus = 0;
        context.BenutzerPatientVorwahl = QStringLiteral("1");
        context.BenutzerPatientWahl = true;
        TBenutzerNeuForm editor;
        find<QLineEdit>(editor, "Edit1")->setText(QStringLiteral("opa"));
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("x"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("x"));
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY(dialogs->lastMessage().contains(QStringLiteral("bereits vergeben")));
        QCOMPARE(find<QLineEdit>(editor, "Edit1")->text(), QStringLiteral("opa"));
        QCOMPARE(editor.result(), 0);
        QCOMPARE(signIn(QStringLiteral("opa"), QStringLiteral("Enkel")).outcome, UserCheckResult::Outcome::SignedIn);
    }

    // In list mode for patient 2, with BenutzerListeAlle false, a user without the user right sees
    // only that patient's accounts and cannot change the patient combo. Grid rows are counted from
    // 1, column 2 holds the login name and column 3 shows passwordMask instead of the stored hash.
    void withoutTheUserRightOnlyOwnPatientsUsersAreListedAndNothingChosen()
    {
        BenutzerContext& context = benutzerContext();
        context.angemeldet = anna();
        context.BenutzerModus = 1;
        context.BenutzerListePIDNR = QStringLiteral("2");
        context.BenutzerListeAlle = false;
        TBenutzerForm overview;
        QStringList names;
        for (int row = 1; row <= overview.grid()->rowCount(); ++row)
            names << overview.grid()->cellText(row, 2);
        QCOMPARE(names, (QStringList { "anna", "anna2" }));
        QVERIFY(!find<QComboBox>(overview, "ComboBox1")->isEnabled());
        QCOMPARE(overview.grid()->cellText(1, 3), passwordMask);

        // With BenutzerListeAlle set, a newly built form lists all four accounts: the three added
        // in init plus salvoria.
        context.BenutzerListeAlle = true;
        TBenutzerForm all;
        QCOMPARE(all.grid()->rowCount(), 4);
    }

    // Editing her own row, anna cannot tick rights or rename herself. A tick forced onto the
    // disabled CheckBox6 must not be saved, so her RechtBenutzer stays false. With the current
    // password in Edit4 she can set a new one. The braces destroy this editor before the second
    // one is built.
    void withoutTheUserRightOnlyTheOwnPasswordCanBeChanged()
    {
        ScriptedDialogs::Guard dialogs;
        openEditor(anna(), QStringLiteral("2"), QStringLiteral("anna"));
        {
            TBenutzerNeuForm own;
            for (const char* box : { "CheckBox1", "CheckBox6" })
                QVERIFY(!find<QCheckBox>(own, box)->isEnabled());
            QVERIFY(find<QLineEdit>(own, "Edit1")->isReadOnly());
            find<QCheckBox>(own, "CheckBox6")->setChecked(true); // disabled boxes must not count
            find<QLineEdit>(own, "Edit4")->setText(QStringLiteral("Anna!1"));
            find<QLineEdit>(own, "Edit2")->setText(QStringLiteral("Neu!2"));
            find<QLineEdit>(own, "Edit3")->setText(QStringLiteral("Neu!2"));
            find<QPushButton>(own, "Button1")->click();
        }
        QCOMPARE(signIn(QStringLiteral("anna"), QStringLiteral("Neu!2")).outcome, UserCheckResult::Outcome::SignedIn);
        QVERIFY(!signIn(QStringLiteral("anna"), QStringLiteral("Neu!2")).user.RechtBenutzer);

        // On another account of her patient, the save button is disabled and the password field is
        // read-only.
        openEditor(anna(), QStringLiteral("2"), QStringLiteral("anna2"));
        TBenutzerNeuForm other;
        QVERIFY(!find<QPushButton>(other, "Button1")->isEnabled());
        QVERIFY(find<QLineEdit>(other, "Edit2")->isReadOnly());
    }

    // Whoever changes his own password proves he knows the current one; a manager setting
    // another user's password does not need it.
    void changingOnesOwnPasswordAsksForTheCurrentOne_data()
    {
        // managing selects salvoria or anna, current is typed into Edit4, and saved is the
        // expected outcome.
        QTest::addColumn<bool>("managing");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("saved");
        QTest::newRow("user, current right") << false << "Anna!1" << true;
        // Differs from "Anna!1" only in the case of the first letter, so this row requires a
        // case-sensitive comparison.
        QTest::newRow("user, current wrong") << false << "anna!1" << false;
        QTest::newRow("user, current empty") << false << "" << false;
        QTest::newRow("manager, own account, current right") << true << "salvoria" << true;
        QTest::newRow("manager, own account, current wrong") << true << "falsch" << false;
    }
    // Edit4 must exist, be visible after show() and hide its input. On a refused save, the new
    // password must not sign in, the old one must still work and Edit4 must be emptied again.
    void changingOnesOwnPasswordAsksForTheCurrentOne()
    {
        QFETCH(bool, managing);
        QFETCH(QString, current);
        QFETCH(bool, saved);
        ScriptedDialogs::Guard dialogs;
        const QString name = managing ? QStringLiteral("salvoria") : QStringLiteral("anna");
        // The manager's password before the change is his login name, salvoria.
        const QString old = managing ? QStringLiteral("salvoria") : QStringLiteral("Anna!1");
        openEditor(managing ? manager() : anna(), managing ? QStringLiteral("1") : QStringLiteral("2"), name);
        TBenutzerNeuForm editor;
        editor.show();
        auto* currentField = editor.findChild<QLineEdit*>(QStringLiteral("Edit4"));
        QVERIFY2(currentField && currentField->isVisible(), "no field for the current password");
        QCOMPARE(currentField->echoMode(), QLineEdit::Password);
        currentField->setText(current);
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("Neu!5"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("Neu!5"));
        find<QPushButton>(editor, "Button1")->click();

        // A result of 0 means the dialog was neither accepted nor rejected, so it stays open for
        // another attempt.
        QCOMPARE(editor.result(), saved ? int(QDialog::Accepted) : 0);
        QCOMPARE(dialogs->messages(), saved ? QStringList()
                                            : QStringList { "Das bisherige Kennwort ist nicht richtig. Die Daten "
                                                            "wurden NICHT gespeichert!" });
        QCOMPARE(signIn(name, QStringLiteral("Neu!5")).outcome == UserCheckResult::Outcome::SignedIn, saved);
        QCOMPARE(signIn(name, old).outcome == UserCheckResult::Outcome::SignedIn, !saved);
        if (!saved)
            QVERIFY(currentField->text().isEmpty());
    }

    // When a manager edits someone else's account, Edit4 is either absent or hidden. The new
    // password is saved without it.
    void managerSetsAnotherUsersPasswordWithoutTheCurrentOne()
    {
        ScriptedDialogs::Guard dialogs;
        openEditor(manager(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        editor.show();
        auto* currentField = editor.findChild<QLineEdit*>(QStringLiteral("Edit4"));
        QVERIFY(!currentField || !currentField->isVisible());
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("Neu!6"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("Neu!6"));
        find<QPushButton>(editor, "Button1")->click();
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(signIn(QStringLiteral("anna"), QStringLiteral("Neu!6")).outcome, UserCheckResult::Outcome::SignedIn);
    }

    // The default account's word is printed in the start notice; it must not become its
    // password again.
    void theDefaultAccountCannotGetTheKnownWordBack()
    {
        // salvoria's password is first set to "Eigen!1". The current-password check then passes,
        // and only the known word itself can cause the refusal.
        ScriptedDialogs::Guard dialogs;
        {
            // commitRetaining commits but keeps the module's transaction open for the reads and
            // sign-ins that follow.
            db::Transaction& transaction = m_modules->module1().IBTransaction1;
            db::Query update(transaction, QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = 'salvoria'"));
            update.bind(0, hashPassword(QStringLiteral("Eigen!1")));
            update.execute();
            transaction.commitRetaining();
        }
        openEditor(manager(), QStringLiteral("1"), QStringLiteral("salvoria"));
        TBenutzerNeuForm editor;
        // Edit4 is filled only if it exists, so this test does not depend on the current-password
        // field.
        if (auto* currentField = editor.findChild<QLineEdit*>(QStringLiteral("Edit4")))
            currentField->setText(QStringLiteral("Eigen!1"));
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("salvoria"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("salvoria"));
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(dialogs->messages(),
                 QStringList { "Das Kennwort „salvoria“ ist allgemein bekannt. Bitte wählen Sie ein anderes." });
        QCOMPARE(editor.result(), 0);
        QCOMPARE(signIn(QStringLiteral("salvoria"), QStringLiteral("salvoria")).outcome,
                 UserCheckResult::Outcome::Unknown);
        QCOMPARE(signIn(QStringLiteral("salvoria"), QStringLiteral("Eigen!1")).outcome,
                 UserCheckResult::Outcome::SignedIn);
    }

    // The row is found by its name in column 2 rather than by a fixed position. After one
    // confirmed question, only anna's row gets GELOESCHT 'J', anna2 of the same patient keeps 'N',
    // and signing in as anna yields Unknown.
    void deleteMarksOnlyTheRowWithThatPatientAndName()
    {
        ScriptedDialogs::Guard dialogs;
        BenutzerContext& context = benutzerContext();
        context.angemeldet = manager();
        context.BenutzerModus = 1;
        context.BenutzerListePIDNR = QStringLiteral("1");
        context.BenutzerListeAlle = true;
        TBenutzerForm overview;
        // If no row named anna is found, row stays 0 and the delete has no chosen row.
        int row = 0;
        for (int r = 1; r <= overview.grid()->rowCount(); ++r)
            if (overview.grid()->cellText(r, 2) == QLatin1String("anna"))
                row = r;
        overview.grid()->setCurrentCell(row, 2);
        dialogs->answerYes();
        overview.BitBtn3Click();
        QCOMPARE(dialogs->questions(), QStringList { "Möchten Sie den markierten Datensatz löschen?" });
        QCOMPARE(text(QStringLiteral("select GELOESCHT from BENUTZER where LOGNAME = 'anna'")), QStringLiteral("J"));
        QCOMPARE(text(QStringLiteral("select GELOESCHT from BENUTZER where LOGNAME = 'anna2'")), QStringLiteral("N"));
        QCOMPARE(signIn(QStringLiteral("anna"), QStringLiteral("Anna!1")).outcome, UserCheckResult::Outcome::Unknown);
    }

    // A real mouse click chooses anna2 and colours that cell moneyGreen. Two Yes answers are
    // queued, but clicking delete twice must ask only once. After the first delete the current row
    // is 0 and the highlight is gone, so the second click finds nothing chosen and exactly one row
    // is marked.
    void aSecondDeleteNeedsANewChoice()
    {
        ScriptedDialogs::Guard dialogs;
        BenutzerContext& context = benutzerContext();
        context.angemeldet = manager();
        context.BenutzerModus = 1;
        context.BenutzerListePIDNR = QStringLiteral("1");
        context.BenutzerListeAlle = true;
        TBenutzerForm overview;
        DataGrid& grid = *overview.grid();
        int row = 0;
        for (int r = 1; r <= grid.rowCount(); ++r)
            if (grid.cellText(r, 2) == QLatin1String("anna2"))
                row = r;
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        // Grid rows are numbered from 1 and model rows from 0, so grid row r corresponds to model
        // row r - 1.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row - 1, 1)).center());
        QCOMPARE(grid.cellColor(row, 2), look::moneyGreen());
        dialogs->answerYes(2);
        auto* erase = find<QPushButton>(overview, "BitBtn3");
        erase->click();
        erase->click();
        QCOMPARE(dialogs->questions(), QStringList { "Möchten Sie den markierten Datensatz löschen?" });
        QCOMPARE(text(QStringLiteral("select count(*) from BENUTZER where GELOESCHT = 'J'")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("select GELOESCHT from BENUTZER where LOGNAME = 'anna2'")), QStringLiteral("J"));
        QCOMPARE(grid.currentRow(), 0);
        QVERIFY(grid.cellColor(row, 2) != look::moneyGreen());
    }

    // Only what the user may change is emptied: his own editor keeps the name and rights
    // he cannot change, so a new password can still be saved right away.
    void clearingEmptiesOnlyWhatTheUserCanChange_data()
    {
        // name is the expected content of Edit1 after clearing, and right is the expected state of
        // CheckBox1.
        QTest::addColumn<bool>("managing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("right");
        QTest::newRow("own account") << false << "anna" << true;
        QTest::newRow("manager") << true << "" << false;
    }
    // anna's RMESSWERTE is set to 'J' first, so CheckBox1 starts ticked. Button3 then clears the
    // form. In her own editor the name and the right survive, while a manager's editor empties
    // both. For the own account, a save right after clearing must succeed and keep RechtMesswerte.
    void clearingEmptiesOnlyWhatTheUserCanChange()
    {
        QFETCH(bool, managing);
        QFETCH(QString, name);
        QFETCH(bool, right);
        ScriptedDialogs::Guard dialogs;
        execute(QStringLiteral("update BENUTZER set RMESSWERTE = 'J' where LOGNAME = 'anna'"));
        openEditor(managing ? manager() : anna(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("halb"));
        find<QPushButton>(editor, "Button3")->click();
        QCOMPARE(find<QLineEdit>(editor, "Edit1")->text(), name);
        QVERIFY(find<QLineEdit>(editor, "Edit2")->text().isEmpty());
        QCOMPARE(find<QCheckBox>(editor, "CheckBox1")->isChecked(), right);
        if (managing)
            return;

        find<QLineEdit>(editor, "Edit4")->setText(QStringLiteral("Anna!1"));
        find<QLineEdit>(editor, "Edit2")->setText(QStringLiteral("Neu!3"));
        find<QLineEdit>(editor, "Edit3")->setText(QStringLiteral("Neu!3"));
        find<QPushButton>(editor, "Button1")->click();
        QCOMPARE(dialogs->messages(), QStringList());
        const UserCheckResult check = signIn(QStringLiteral("anna"), QStringLiteral("Neu!3"));
        QCOMPARE(check.outcome, UserCheckResult::Outcome::SignedIn);
        QVERIFY(check.user.RechtMesswerte);
    }

    // The patient combo must keep all its entries after clearing. Requiring at least two shows
    // that it had been filled at all.
    void clearingKeepsThePatientList()
    {
        openEditor(manager(), QStringLiteral("2"), QStringLiteral("anna"));
        TBenutzerNeuForm editor;
        const int patients = find<QComboBox>(editor, "ComboBox1")->count();
        find<QPushButton>(editor, "Button3")->click();
        QCOMPARE(find<QComboBox>(editor, "ComboBox1")->count(), patients);
        QVERIFY(patients >= 2);
    }

private:
    // Only fills the context for edit mode (BenutzerModus 1) with the patient in BenutzerID and
    // the login name. It must run before the TBenutzerNeuForm is constructed, because the form
    // reads the context then.
    static void openEditor(const SignedInUser& user, const QString& pidnr, const QString& logname)
    {
        BenutzerContext& context = benutzerContext();
        context.angemeldet = user;
        context.BenutzerModus = 1;
        context.BenutzerID = pidnr;
        context.BenutzerLogname = logname;
    }

    // Each call checks again against the current rows, so it reflects every commit made before it.
    UserCheckResult signIn(const QString& name, const QString& password)
    {
        return checkUser(m_modules->module1().IBTransaction1, name, password, mask);
    }

    // Adds an account with every right set to 'N' and the password stored as a hash.
    // commitRetaining makes the row visible to reads through module3 and to other connections.
    void addUser(const QString& name, int pidnr, const QString& password)
    {
        db::Transaction& transaction = m_modules->module1().IBTransaction1;
        db::Query insert(transaction, QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, RBENUTZER, RMESSWERTE, "
                                                     "RPATIENT, RKOSTEN, REREIGNIS, RPLANUNG) values (:N, :PW, :P, "
                                                     "'N', 'N', 'N', 'N', 'N', 'N')"));
        insert.bind(QStringLiteral("N"), name).bind(QStringLiteral("PW"), hashPassword(password));
        insert.bind(QStringLiteral("P"), pidnr);
        insert.execute();
        transaction.commitRetaining();
    }

    // Runs one statement on module1's transaction and commits it, keeping the transaction open.
    void execute(const QString& sql)
    {
        db::Transaction& transaction = m_modules->module1().IBTransaction1;
        db::Query(transaction, sql).execute();
        transaction.commitRetaining();
    }

    // Reads through module3's transaction. It returns the first column of the first row as text,
    // for example "1" for a count, or a null QString when no row matches.
    QString text(const QString& sql)
    {
        db::Query query(m_modules->module3().IBTransaction1, sql);
        query.execute();
        return query.next() ? query.text(0) : QString();
    }

    std::unique_ptr<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
};

QTEST_MAIN(TestUsers)
#include "test_users.moc"
