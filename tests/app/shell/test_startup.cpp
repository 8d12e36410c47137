/*
 * Tests the start-up path through Startup::signIn, which runs the notice, the sign-in, opening and
 * upgrading the database, and the user and rights check. Each test writes an ini into a fresh
 * ProgramFolder and, when a real database is needed, creates a TestDatabase. It then installs
 * ScriptedDialogs and ScriptedModal guards: these record message texts and the class names of
 * modal dialogs, and the steps queued with then() fill the modal dialogs in the order they open.
 * signIn returns an optional Session. The tests check whether it is present, which dialogs and
 * messages appeared, whether DataModules exists, and what ended up in the database, the ini and
 * the last-login file.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "app/startup/Startup.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/SchemaUpgrade.h"
#include "data/firebird/Transaction.h"
#include "data/Helpers.h"
#include "data/Passwords.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using db::Query;
using shelltest::control;
using shelltest::ProgramFolder;

using testsupport::storedPassword;

namespace {

// Exact message texts, compared as whole strings against what ScriptedDialogs recorded, so any
// change of wording in the start-up code breaks these comparisons.
const QString noInput = QStringLiteral("Keine Eingabe, daher erfolgt der Programmabbruch!");
const QString unknownUser = QStringLiteral("Dieser Benutzer oder das Kennwort sind unbekannt, es erfolgt daher ein Abbruch!");
const QString rightsQueryFailed = QStringLiteral("Bei der Abfrage Ihrer Rechte trat ein Fehler auf");

// Both user and password are set, so start-up gets past the account check;
// missingAccountEndsBeforeSignIn writes its own incomplete variants instead of this one.
const QString account = QStringLiteral("[DATENBANK]\nBenutzer=SYSDBA\nKennwort=geheim\n");

// A null hinweis leaves the whole HINWEISE section out, which the "absent" row of
// noticeFollowsItsFlag relies on; an empty but non-null string would still write "HINWEIS1=" with
// no value.
QString iniWith(const QString& databasePath, const QString& hinweis)
{
    QString text = QStringLiteral("[PFAD]\nIBPfad=%1\n").arg(databasePath) + account;
    if (!hinweis.isNull())
        text += QStringLiteral("[HINWEISE]\nHINWEIS1=%1\n").arg(hinweis);
    return text;
}

// Adds a user with all rights on the default account's patient.
void addUser(const testsupport::TestDatabase& database, const QString& name, const QString& storedPassword,
             const QString& geloescht = QStringLiteral("N"))
{
    // Uses its own connection and commits at the end, so the row is in place before Startup opens
    // the database. PIDNR is fixed at 1 and all six right columns at 'J'.
    db::Connection connection(database.params());
    db::Transaction transaction(connection);
    db::Query insert(transaction, QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, RBENUTZER, RMESSWERTE, "
                                                 "RPATIENT, RKOSTEN, REREIGNIS, RPLANUNG, GELOESCHT) values (:N, :PW, 1, "
                                                 "'J', 'J', 'J', 'J', 'J', 'J', :G)"));
    // The password column gets exactly what the caller passes, so a test can store either a hash
    // from hashPassword or an old scrambled form from KennwortKodieren.
    insert.bind(QStringLiteral("N"), name).bind(QStringLiteral("PW"), storedPassword);
    // The default "N" leaves the user active; the scrambled-password test passes "J" to show that
    // the conversion also reaches a row marked deleted.
    insert.bind(QStringLiteral("G"), geloescht);
    insert.execute();
    transaction.commit();
}

// The name goes into Edit2 and the password into Edit1, then Button1 is clicked. Both are captured
// by copy because the step runs later, inside signIn, when the sign-in dialog opens.
testsupport::ScriptedModal::Step typeLogin(const QString& name, const QString& password)
{
    return [name, password](QDialog& login) {
        control<QLineEdit>(login, QStringLiteral("Edit2"))->setText(name);
        control<QLineEdit>(login, QStringLiteral("Edit1"))->setText(password);
        control<QPushButton>(login, QStringLiteral("Button1"))->click();
    };
}

// Fills the first entry (Edit1) and its repetition (Edit2), then clicks Button1. The returned step
// can also be called directly on an already open dialog, as
// unsuitableNewPasswordIsRefusedAndAskedAgain does twice.
testsupport::ScriptedModal::Step typeNewPassword(const QString& password, const QString& repeated)
{
    return [password, repeated](QDialog& change) {
        control<QLineEdit>(change, QStringLiteral("Edit1"))->setText(password);
        control<QLineEdit>(change, QStringLiteral("Edit2"))->setText(repeated);
        control<QPushButton>(change, QStringLiteral("Button1"))->click();
    };
}

} // namespace

// The start-up up to the main window: notice, sign-in, database and user check.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around every data row as well, so each row starts without an
    // ini or last-login file left over from the row before.
    void init() { m_folder = std::make_unique<ProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    // Only "J", "JA" and a missing flag show the notice. Lower-case "j" hides it, so the flag is
    // compared case-sensitively and anything not matched counts as "don't show".
    void noticeFollowsItsFlag_data()
    {
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<bool>("shown");
        QTest::newRow("N") << "N" << false;
        QTest::newRow("lower-case j") << "j" << false;
        QTest::newRow("NEIN") << "NEIN" << false;
        QTest::newRow("J") << "J" << true;
        QTest::newRow("JA") << "JA" << true;
        QTest::newRow("absent") << QString() << true;
    }
    void noticeFollowsItsFlag()
    {
        QFETCH(QString, hinweis);
        QFETCH(bool, shown);
        // No step is queued and the database does not exist, so the only thing checked is which
        // modal dialogs opened; signIn returns no session in every row.
        m_folder->writeIni(iniWith(missingDatabase(), hinweis));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;

        QVERIFY(!Startup(m_folder->path()).signIn());

        // When shown, the notice opens before the sign-in dialog; otherwise the sign-in dialog is
        // the only modal dialog.
        const QStringList expected = shown ? QStringList { "THinweis1Form", "TLoginSVForm" } : QStringList { "TLoginSVForm" };
        QCOMPARE(modal->opened(), expected);
    }

    void weiterStoresWhetherToShowTheNoticeAgain_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ticked") << true << "N";
        QTest::newRow("not ticked") << false << "J";
    }
    void weiterStoresWhetherToShowTheNoticeAgain()
    {
        QFETCH(bool, tick);
        QFETCH(QString, stored);
        // A null hinweis writes no flag, so the notice is shown on this first start.
        m_folder->writeIni(iniWith(missingDatabase(), QString()));
        testsupport::ScriptedDialogs::Guard dialogs;
        {
            // The first guard lives in an inner scope so it is gone before the second start
            // creates its own guard.
            testsupport::ScriptedModal::Guard modal;
            modal->then([tick](QDialog& notice) {
                auto* box = control<QCheckBox>(notice, QStringLiteral("CheckBox1"));
                // The box starts unticked; the step then sets it from the data row and clicks the
                // button, whose text must be "&Weiter".
                QVERIFY(!box->isChecked());
                box->setChecked(tick);
                auto* weiter = control<QPushButton>(notice, QStringLiteral("Button1"));
                QCOMPARE(weiter->text(), QStringLiteral("&Weiter"));
                weiter->click();
            });
            QVERIFY(!Startup(m_folder->path()).signIn());
            QCOMPARE(modal->opened(), (QStringList { "THinweis1Form", "TLoginSVForm" }));
        }
        // Ticking means "don't show again", stored as "N"; leaving it unticked stores "J".
        QCOMPARE(m_folder->iniValue(QStringLiteral("HINWEISE"), QStringLiteral("HINWEIS1")), stored);

        // The second start reads the flag the first one wrote, so the notice appears again only in
        // the "not ticked" row.
        testsupport::ScriptedModal::Guard nextStart;
        QVERIFY(!Startup(m_folder->path()).signIn());
        QCOMPARE(nextStart->opened().contains(QStringLiteral("THinweis1Form")), !tick);
    }

    void missingInputEndsBeforeTheDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("no name") << "" << "salvoria" << false;
        QTest::newRow("no password") << "salvoria" << "" << false;
        QTest::newRow("nothing") << "" << "" << false;
        QTest::newRow("Abbruch") << "salvoria" << "salvoria" << true;
    }
    void missingInputEndsBeforeTheDatabase()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, cancel);
        // The file is checked after signIn and must still not exist, which shows start-up stopped
        // before creating or opening any database.
        const QString database = missingDatabase();
        m_folder->writeIni(iniWith(database, QStringLiteral("N")));
        // A remembered name is written first, so the test can show that a failed sign-in leaves it
        // unchanged.
        m_folder->writeLastLogin(QStringLiteral("anna"));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        // Capturing by reference is fine here because signIn runs the step before this function
        // returns.
        modal->then([&](QDialog& login) {
            control<QLineEdit>(login, QStringLiteral("Edit2"))->setText(name);
            control<QLineEdit>(login, QStringLiteral("Edit1"))->setText(password);
            // Button2 cancels. The "Abbruch" row fills in both fields and cancels, and still gets
            // the same no-input message as the rows with empty fields.
            control<QPushButton>(login, cancel ? QStringLiteral("Button2") : QStringLiteral("Button1"))->click();
        });

        QVERIFY(!Startup(m_folder->path()).signIn());

        QCOMPARE(dialogs->messages(), QStringList { noInput });
        QVERIFY(!DataModules::exists());
        QVERIFY(!QFile::exists(database));
        // The last-login file still holds the name written before the start.
        QCOMPARE(IniFile(m_folder->lastLoginPath()).readString("LASTLOGIN", "NAME", {}), QStringLiteral("anna"));
    }

    // Without an account in GB.INI nothing is asked and nothing is opened.
    void missingAccountEndsBeforeSignIn_data()
    {
        QTest::addColumn<QString>("accountSection");
        QTest::newRow("no section") << QString();
        QTest::newRow("no password") << "[DATENBANK]\nBenutzer=SYSDBA\n";
        QTest::newRow("no user") << "[DATENBANK]\nKennwort=geheim\n";
        QTest::newRow("empty values") << "[DATENBANK]\nBenutzer=\nKennwort=\n";
    }
    void missingAccountEndsBeforeSignIn()
    {
        QFETCH(QString, accountSection);
        testsupport::TestDatabase database;
        // The account section comes from the data row and no HINWEISE section is written. Without
        // that flag the notice would normally open, so an empty opened() shows the account check
        // comes before the notice.
        m_folder->writeIni(QStringLiteral("[PFAD]\nIBPfad=%1\n").arg(database.path()) + accountSection);
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;

        QVERIFY(!Startup(m_folder->path()).signIn());

        QVERIFY(modal->opened().isEmpty());
        QCOMPARE(dialogs->messages().size(), 1);
        const QString message = dialogs->lastMessage();
        // The single message must name the account, the section to fix and the ini path with
        // native separators.
        QVERIFY2(message.contains(QStringLiteral("Datenbankkonto")) && message.contains(QStringLiteral("[DATENBANK]"))
                     && message.contains(QDir::toNativeSeparators(m_folder->iniPath())),
                 qPrintable(message));
        QVERIFY(!DataModules::exists());
    }

    void lastLoginNameIsRememberedOnlyAfterASuccessfulSignIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("signed in") << "bert" << "Bert!1" << "bert";
        QTest::newRow("wrong password") << "bert" << "falsch" << "anna";
        QTest::newRow("unknown name") << "niemand" << "Bert!1" << "anna";
        // A trailing blank is not trimmed: the name with a blank after it is refused, and the old
        // remembered name stays.
        QTest::newRow("blank after the name") << "bert " << "Bert!1" << "anna";
    }
    void lastLoginNameIsRememberedOnlyAfterASuccessfulSignIn()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, remembered);
        testsupport::TestDatabase database;
        addUser(database, QStringLiteral("bert"), hashPassword(QStringLiteral("Bert!1")));
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        m_folder->writeLastLogin(QStringLiteral("anna"));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(name, password));

        const bool signedIn = Startup(m_folder->path()).signIn().has_value();

        // A session is expected exactly when the remembered name equals the typed one, which is
        // true only in the "signed in" row.
        QCOMPARE(signedIn, remembered == name);
        QCOMPARE(IniFile(m_folder->lastLoginPath()).readString("LASTLOGIN", "NAME", {}), remembered);
    }

    // Old scrambled passwords can be turned back into the password; none may stay so until
    // its user happens to sign in.
    void oldScrambledPasswordsAreHashedWhenTheDatabaseIsOpened()
    {
        testsupport::TestDatabase database;
        addUser(database, QStringLiteral("bert"), hashPassword(QStringLiteral("Bert!1")));
        // Both old rows are stored in the scrambled form built with the same 170 that
        // checkPassword receives below; the second of them is marked deleted.
        addUser(database, QStringLiteral("opa"), KennwortKodieren(QStringLiteral("Enkel"), 170));
        addUser(database, QStringLiteral("oma"), KennwortKodieren(QStringLiteral("Strick"), 170), QStringLiteral("J"));
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("bert"), QStringLiteral("Bert!1")));

        // Only the user with a hashed password signs in, so the other two rows must be converted
        // without their users ever signing in.
        QVERIFY(Startup(m_folder->path()).signIn().has_value());

        QVERIFY(dialogs->messages().isEmpty());
        // Each formerly scrambled row must now hold a hash that checkPassword accepts for the
        // original word.
        for (const auto& [name, password] : { std::pair { "opa", "Enkel" }, std::pair { "oma", "Strick" } }) {
            const QString stored = storedPassword(database, QString::fromLatin1(name));
            QVERIFY2(isPasswordHash(stored), name);
            QCOMPARE(checkPassword(QString::fromLatin1(password), stored, 170), PasswordCheck::Accepted);
        }
    }

    // A database of an older version of the program (here: without the change log and without
    // a stored version) is backed up, brought up to this program's schema, and the user told;
    // then the sign-in goes on, and the next start finds nothing to do.
    void anOlderDatabaseIsBackedUpAndUpgradedAtStart()
    {
        testsupport::TestDatabase database;
        addUser(database, QStringLiteral("bert"), hashPassword(QStringLiteral("Bert!1")));
        {
            // Collects every trigger whose name ends in _AENDERUNG. The backslash escapes the
            // underscore in LIKE, so it matches a literal underscore rather than any single
            // character.
            db::Connection connection(database.params());
            db::Transaction transaction(connection);
            QStringList drops;
            db::Query triggers(transaction, QStringLiteral("select trim(RDB$TRIGGER_NAME) from RDB$TRIGGERS where "
                                                           "trim(RDB$TRIGGER_NAME) like '%\\_AENDERUNG' escape '\\'"));
            triggers.execute();
            while (triggers.next())
                drops << QStringLiteral("drop trigger \"%1\"").arg(triggers.text(0));
            triggers.close();
            // After the triggers come the log table, its generator and the version table, leaving
            // the database without a change log and without a stored version.
            drops << QStringLiteral("drop table AENDERUNG") << QStringLiteral("drop generator GEN_AENDERUNGID")
                  << QStringLiteral("drop table SCHEMAVERSION");
            // Each drop is executed and committed on its own, in list order, on the same
            // transaction object.
            for (const QString& statement : drops) {
                db::Query(transaction, statement).execute();
                transaction.commit();
            }
            // With SCHEMAVERSION gone the stored version reads 0, which is the "Stand 0" the first
            // message must name.
            QCOMPARE(db::storedSchemaVersion(connection), 0);
        }
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("bert"), QStringLiteral("Bert!1")));

        std::optional<Session> session = Startup(m_folder->path()).signIn();

        QVERIFY(session.has_value());
        const QStringList messages = dialogs->messages();
        // Exactly two messages: one before the upgrade naming the old state, and one after it that
        // also carries the backup file's path.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].contains(QStringLiteral("hat den Stand 0 einer älteren Version")), qPrintable(messages[0]));
        QVERIFY2(messages[1].startsWith(QStringLiteral("Die Datenbank ist jetzt auf dem Stand dieses Programms.")),
                 qPrintable(messages[1]));
        // The backup lies in a Sicherungen folder beside the database; exactly one file matches
        // the name pattern, and it is not empty.
        const QFileInfoList backups = QDir(QFileInfo(database.path()).dir().filePath(QStringLiteral("Sicherungen")))
                                          .entryInfoList({ QStringLiteral("salvoria-vor-aktualisierung-*.fbk") });
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.front().size() > 0);
        QVERIFY2(messages[1].contains(QDir::toNativeSeparators(backups.front().filePath())), qPrintable(messages[1]));
        // Checked through the session's own transaction: the log table exists again, and the
        // stored version equals currentSchemaVersion.
        db::Transaction& transaction = session->modules->module1().IBTransaction1;
        QCOMPARE(testsupport::scalar(transaction, QStringLiteral("select count(*) from RDB$RELATIONS where "
                                                                 "RDB$RELATION_NAME = 'AENDERUNG'")),
                 qint64(1));
        QCOMPARE(db::storedSchemaVersion(session->modules->module1().IBDatabase1), db::currentSchemaVersion);
        // Resetting the session closes its data modules before the second start, which must sign
        // in without showing any message.
        session.reset();

        testsupport::ScriptedDialogs::Guard again;
        testsupport::ScriptedModal::Guard secondModal;
        secondModal->then(typeLogin(QStringLiteral("bert"), QStringLiteral("Bert!1")));
        QVERIFY(Startup(m_folder->path()).signIn().has_value());
        QVERIFY(again->messages().isEmpty());
    }

    // A database of a newer version of the program is refused and left as it is.
    void aNewerDatabaseIsRefusedUnchanged()
    {
        testsupport::TestDatabase database;
        {
            db::Connection connection(database.params());
            db::Transaction transaction(connection);
            // Raises the stored version one step past what this program knows.
            db::Query(transaction, QStringLiteral("update SCHEMAVERSION set VERSION = VERSION + 1")).execute();
            transaction.commit();
        }
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));

        QVERIFY(!Startup(m_folder->path()).signIn());

        QCOMPARE(dialogs->messages().size(), 1);
        QVERIFY2(dialogs->lastMessage().contains(QStringLiteral("einer neueren Version")), qPrintable(dialogs->lastMessage()));
        QVERIFY(!DataModules::exists());
        db::Connection connection(database.params());
        QCOMPARE(db::storedSchemaVersion(connection), db::currentSchemaVersion + 1);
        // No Sicherungen folder was created, so no backup was made before the refusal.
        QVERIFY(!QDir(QFileInfo(database.path()).dir().filePath(QStringLiteral("Sicherungen"))).exists());
    }

    // The default account's password is known to everyone who read the start notice: its
    // first sign-in sets a new one, and the old one never signs in again.
    void defaultAccountSignsInWithAllRightsOnceItsPasswordIsChanged()
    {
        testsupport::TestDatabase database;
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));
        // The second step answers the password-change dialog that the default account's first
        // sign-in opens after the sign-in dialog.
        modal->then(typeNewPassword(QStringLiteral("Neu!2024"), QStringLiteral("Neu!2024")));

        std::optional<Session> session = Startup(m_folder->path()).signIn();

        QVERIFY(session.has_value());
        QCOMPARE(modal->opened(), (QStringList { "TLoginSVForm", "TKennwortAendernForm" }));
        QVERIFY(dialogs->messages().isEmpty());
        QVERIFY(session->modules);
        // DataModules::current is the very object the session owns, and once the session is reset
        // no data modules exist.
        QCOMPARE(&DataModules::current(), session->modules.get());
        const SignedInUser& user = session->user;
        QCOMPARE(user.BenutzerPIDNR, QStringLiteral("1"));
        QVERIFY(user.RechtMesswerte && user.RechtPatient && user.RechtKosten && user.RechtEreignis
                && user.RechtPlanung && user.RechtBenutzer);
        session.reset();
        QVERIFY(!DataModules::exists());
        const QString stored = storedPassword(database, QStringLiteral("salvoria"));
        // The stored value must be accepted for the new password, checked with the same 170 used
        // elsewhere in these tests.
        QCOMPARE(checkPassword(QStringLiteral("Neu!2024"), stored, 170), PasswordCheck::Accepted);

        // The next start: the old password is refused, the new one signs in without a question.
        testsupport::ScriptedDialogs::Guard secondDialogs;
        testsupport::ScriptedModal::Guard second;
        second->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));
        QVERIFY(!Startup(m_folder->path()).signIn());
        QCOMPARE(secondDialogs->messages(), QStringList { unknownUser });
        // No password-change step is queued and only the sign-in dialog opens, so once changed,
        // the default password is not asked for again.
        testsupport::ScriptedModal::Guard third;
        third->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("Neu!2024")));
        QVERIFY(Startup(m_folder->path()).signIn().has_value());
        QCOMPARE(third->opened(), QStringList { "TLoginSVForm" });
    }

    // From the sign-in on, the change log names the program user, not the database account;
    // a changed password shows in it as changed, never with the password or its hash.
    void changesAreLoggedUnderTheSignedInUserAndPasswordsNever()
    {
        testsupport::TestDatabase database;
        // The hash from before the sign-in, kept to prove below that it appears nowhere in the
        // log.
        const QString oldHash = storedPassword(database, QStringLiteral("salvoria"));
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));
        modal->then(typeNewPassword(QStringLiteral("Neu!2024"), QStringLiteral("Neu!2024")));

        std::optional<Session> session = Startup(m_folder->path()).signIn();
        QVERIFY(session.has_value());
        db::Transaction& transaction = session->modules->module1().IBTransaction1;
        // An insert through the session's transaction; commitRetaining makes it permanent while
        // keeping the transaction open for the data modules until the session is reset.
        Query(transaction, QStringLiteral("insert into ARZT (NAME) values ('Kern')")).execute();
        transaction.commitRetaining();
        session.reset();
        const QString newHash = storedPassword(database, QStringLiteral("salvoria"));
        QVERIFY(isPasswordHash(newHash) && newHash != oldHash);

        db::Connection connection(database.params());
        db::Transaction reading(connection);
        // Ordering by AEIDNR lists the entries in the order the changes were made.
        Query log(reading, QStringLiteral("select TABELLE, SCHLUESSEL, ART, BENUTZER, PIDNR, SPALTEN from AENDERUNG "
                                          "order by AEIDNR"));
        log.execute();
        QStringList entries;
        while (log.next()) {
            QStringList values;
            // Every column is joined with '|'. The ARZT entry expects empty PIDNR and SPALTEN,
            // which shows as the two trailing bars.
            for (int i = 0; i < log.columnCount(); ++i)
                values << log.text(i);
            const QString entry = values.join(QLatin1Char('|'));
            // Each entry is checked against the old hash, the new hash and the new password in
            // plain text.
            for (const QString& secret : { oldHash, newHash, QStringLiteral("Neu!2024") })
                QVERIFY2(!entry.contains(secret), qPrintable(entry));
            entries << entry;
        }
        // Exactly two entries: the password change, logged under the signed-in user with PIDNR 1
        // and only "PASSWORT: geändert" as its column note, and then the ARZT insert with key 1.
        QCOMPARE(entries, (QStringList { QStringLiteral("BENUTZER|salvoria|Geändert|salvoria|1|PASSWORT: geändert"),
                                         QStringLiteral("ARZT|1|Neu|salvoria||") }));
    }

    void unsuitableNewPasswordIsRefusedAndAskedAgain_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "" << "Bitte geben Sie ein Kennwort ein.";
        QTest::newRow("repeated differently") << "Neu!1" << "Neu!2"
                                              << "Ihre Kennworteingaben stimmen nicht überein - bitte wiederholen!";
        QTest::newRow("the known word") << "salvoria" << "salvoria"
                                        << "Das Kennwort „salvoria“ ist allgemein bekannt. Bitte wählen Sie ein anderes.";
    }
    void unsuitableNewPasswordIsRefusedAndAskedAgain()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        QFETCH(QString, message);
        testsupport::TestDatabase database;
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        const QString before = storedPassword(database, QStringLiteral("salvoria"));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));
        // One step handles this dialog twice: first the unsuitable input, then, with the dialog
        // still open, an acceptable password that lets the sign-in finish.
        modal->then([&](QDialog& change) {
            typeNewPassword(password, repeated)(change);
            // After a refusal the dialog stays visible, has shown exactly the row's message and
            // has cleared both fields.
            QVERIFY(change.isVisible());
            QCOMPARE(dialogs->messages(), QStringList { message });
            QVERIFY(control<QLineEdit>(change, QStringLiteral("Edit1"))->text().isEmpty());
            QVERIFY(control<QLineEdit>(change, QStringLiteral("Edit2"))->text().isEmpty());
            typeNewPassword(QStringLiteral("Gut!7"), QStringLiteral("Gut!7"))(change);
        });

        QVERIFY(Startup(m_folder->path()).signIn().has_value());
        // The acceptable second entry is stored, replacing the known default password.
        QVERIFY(storedPassword(database, QStringLiteral("salvoria")) != before);
    }

    void notChangingTheDefaultPasswordEndsTheProgram()
    {
        testsupport::TestDatabase database;
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        m_folder->writeLastLogin(QStringLiteral("anna"));
        const QString before = storedPassword(database, QStringLiteral("salvoria"));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));
        // Button2 leaves the password-change dialog without setting a password.
        modal->then([](QDialog& change) { control<QPushButton>(change, QStringLiteral("Button2"))->click(); });

        QVERIFY(!Startup(m_folder->path()).signIn());

        QCOMPARE(dialogs->messages(), QStringList { "Das Standardkonto kann erst verwendet werden, wenn sein Kennwort "
                                                    "geändert ist. Das Programm wird beendet." });
        QVERIFY(!DataModules::exists());
        // The stored password and the remembered name both stay as they were before the start.
        QCOMPARE(storedPassword(database, QStringLiteral("salvoria")), before);
        QCOMPARE(IniFile(m_folder->lastLoginPath()).readString("LASTLOGIN", "NAME", {}), QStringLiteral("anna"));
    }

    void unknownUserEndsTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("unknown name") << "niemand" << "salvoria";
        QTest::newRow("wrong password") << "salvoria" << "falsch";
        // Names are compared case-sensitively: the default name with a capital first letter is
        // refused like an unknown one.
        QTest::newRow("name in other case") << "Salvoria" << "salvoria";
    }
    void unknownUserEndsTheProgram()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        testsupport::TestDatabase database;
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(name, password));

        QVERIFY(!Startup(m_folder->path()).signIn());

        QCOMPARE(dialogs->messages(), QStringList { unknownUser });
        QVERIFY(!DataModules::exists());
    }

    void databaseThatCannotBeOpenedIsReportedThenEnds()
    {
        const QString database = missingDatabase();
        m_folder->writeIni(iniWith(database, QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));

        QVERIFY(!Startup(m_folder->path()).signIn());

        // One message, in German, with the cause; no word of rights or a wrong password.
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Die Datenbank „%1“ kann nicht geöffnet werden. Die Datei „%2“ kann "
                                              "nicht geöffnet werden: nicht vorhanden.\nDas Programm wird beendet.")
                                   .arg(database, QDir::toNativeSeparators(database)) });
        // The failure leaves no data modules and creates no file at the configured path.
        QVERIFY(!DataModules::exists());
        QVERIFY(!QFile::exists(database));
    }

    void failingRightsQueryIsReportedThenEnds()
    {
        testsupport::TestDatabase database;
        {
            db::Connection connection(database.params());
            db::Transaction transaction(connection);
            // The change log's trigger reads every column; without it the column can go.
            db::Query(transaction, QStringLiteral("drop trigger BENUTZER_AENDERUNG")).execute();
            // The trigger drop is committed before the column is dropped.
            transaction.commit();
            // With RPLANUNG gone, the rights query fails for the default account even though its
            // name and password are right.
            db::Query(transaction, QStringLiteral("alter table BENUTZER drop RPLANUNG")).execute();
            transaction.commit();
        }
        m_folder->writeIni(iniWith(database.path(), QStringLiteral("N")));
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        modal->then(typeLogin(QStringLiteral("salvoria"), QStringLiteral("salvoria")));

        QVERIFY(!Startup(m_folder->path()).signIn());

        const QStringList messages = dialogs->messages();
        QCOMPARE(messages.size(), 2);
        // First comes the fixed rights-query text, then the database error naming the missing
        // column and ending with the closing sentence; the unknown-user text must not appear.
        QCOMPARE(messages[0], rightsQueryFailed);
        QVERIFY2(messages[1].contains(QStringLiteral("RPLANUNG")) && messages[1].endsWith(QStringLiteral("Das Programm wird beendet.")),
                 qPrintable(messages[1]));
        QVERIFY(!messages.contains(unknownUser));
        QVERIFY(!DataModules::exists());
    }

private:
    // The path lies in a subfolder that is never created, so no test can find a file there unless
    // start-up made one.
    QString missingDatabase() const { return m_folder->filePath(QStringLiteral("nirgends/gb.fdb")); }

    // Created in init and reset in cleanup, so every test function and data row gets its own
    // folder.
    std::unique_ptr<ProgramFolder> m_folder;
};

// QTEST_MAIN sets up a full application object, which the real dialog widgets opened during signIn
// need.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
