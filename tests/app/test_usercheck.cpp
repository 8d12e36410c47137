/*
 * Checks checkUser, which signs a user in by login name and password against the BENUTZER table,
 * on a database attached fresh before each case and released after it. Each test seeds or alters
 * rows through execute, which commits but keeps the shared transaction open. It then calls
 * checkUser with that transaction and the fixed mask and inspects the outcome and the user's
 * rights flags. One test passes a recording hook to show that each attempt runs exactly one hash
 * check.
 */
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/Helpers.h"
#include "data/Passwords.h"
#include "data/session/UserCheck.h"

#include <QtTest>

using Outcome = UserCheckResult::Outcome;

namespace {

// Used as the legacy mask in every checkUser and checkPassword call and in KennwortKodieren, so a
// scrambled password is written and read back with the same mask.
constexpr quint8 mask = 170;

} // namespace

// The sign-in check against BENUTZER on a fresh database with the default account.
class TestUserCheck : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and each data row, so every case starts with
    // only the default account. Changes such as the rewritten password or the dropped column
    // cannot reach the next case.
    void init() { m_db = std::make_unique<testsupport::AttachedDatabase>(); }
    void cleanup() { m_db.reset(); }

    void defaultAccountSignsInWithAllRights()
    {
        const UserCheckResult result = checkUser(m_db->transaction, QStringLiteral("salvoria"), QStringLiteral("salvoria"), mask);
        QCOMPARE(result.outcome, Outcome::SignedIn);
        QCOMPARE(result.user.BenutzerPIDNR, QStringLiteral("1"));
        QVERIFY(result.user.RechtMesswerte && result.user.RechtPatient && result.user.RechtKosten
                && result.user.RechtEreignis && result.user.RechtPlanung && result.user.RechtBenutzer);
    }

    void wrongNameOrPasswordIsUnknown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // Every row must fail. Names and passwords are compared case-sensitively, blanks around
        // the name are not trimmed, and the last row's quotes and always-true comparison must
        // reach the query as plain values.
        QTest::newRow("name in other case") << "Salvoria" << "salvoria";
        QTest::newRow("password in other case") << "salvoria" << "SALVORIA";
        QTest::newRow("wrong password") << "salvoria" << "salvoria1";
        QTest::newRow("unknown user") << "niemand" << "salvoria";
        QTest::newRow("blank after name") << "salvoria " << "salvoria";
        QTest::newRow("blanks after name") << "salvoria   " << "salvoria";
        QTest::newRow("blank before name") << " salvoria" << "salvoria";
        QTest::newRow("quote in name") << "salvoria' or '1'='1" << "x' or '1'='1";
    }
    void wrongNameOrPasswordIsUnknown()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        const UserCheckResult result = checkUser(m_db->transaction, name, password, mask);
        QCOMPARE(result.outcome, Outcome::Unknown);
        // A failed check leaves the user record empty, with no PIDNR and no rights.
        QVERIFY(result.user.BenutzerPIDNR.isEmpty());
        QVERIFY(!result.user.RechtBenutzer);
    }

    // Every attempt costs one full password check against a hash, whether the name exists
    // or not, so the time taken does not tell which names exist.
    void everyAttemptChecksAPasswordHash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("right password") << "salvoria" << "salvoria" << true;
        QTest::newRow("wrong password") << "salvoria" << "falsch" << false;
        QTest::newRow("unknown name") << "niemand" << "salvoria" << false;
        QTest::newRow("blank after name") << "salvoria " << "salvoria" << false;
    }
    void everyAttemptChecksAPasswordHash()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, signedIn);
        QStringList checkedAgainst;
        // The hook has checkPassword's signature. It records the stored value it is handed and
        // then returns the real check's result, so the outcome stays the same.
        const auto recording = [&checkedAgainst](const QString& typed, const QString& stored, quint8 legacyMask) {
            checkedAgainst << stored;
            return checkPassword(typed, stored, legacyMask);
        };
        const UserCheckResult result = checkUser(m_db->transaction, name, password, mask, recording);
        QCOMPARE(result.outcome == Outcome::SignedIn, signedIn);
        // Even the unknown name and the name with a trailing blank lead to one check against a
        // value in hash form, so checkUser must compare against some hash when no row matches.
        QCOMPARE(checkedAgainst.size(), 1);
        QVERIFY2(isPasswordHash(checkedAgainst.first()), qPrintable(checkedAgainst.first()));
    }

    void deletedUserCannotSignIn()
    {
        execute(QStringLiteral("update BENUTZER set GELOESCHT = 'J' where LOGNAME = 'salvoria'"));
        QCOMPARE(checkUser(m_db->transaction, QStringLiteral("salvoria"), QStringLiteral("salvoria"), mask).outcome,
                 Outcome::Unknown);
    }

    void rightsFollowTheirColumns()
    {
        // Rights come from J/N columns. Here J appears only in RMESSWERTE and RKOSTEN, so exactly
        // Messwerte and Kosten must be set, and the password goes in already hashed through :PW.
        execute(QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, RMESSWERTE, RPATIENT, RKOSTEN, REREIGNIS, "
                               "RPLANUNG, RBENUTZER) values ('anna', :PW, 1, 'J', 'N', 'J', 'N', 'N', 'N')"),
                hashPassword(QStringLiteral("Geheim!")));
        const UserCheckResult result = checkUser(m_db->transaction, QStringLiteral("anna"), QStringLiteral("Geheim!"), mask);
        QCOMPARE(result.outcome, Outcome::SignedIn);
        QVERIFY(result.user.RechtMesswerte);
        QVERIFY(!result.user.RechtPatient);
        QVERIFY(result.user.RechtKosten);
        QVERIFY(!result.user.RechtEreignis && !result.user.RechtPlanung && !result.user.RechtBenutzer);
    }

    void oldScrambledPasswordIsAcceptedAndReplacedByHash()
    {
        // PW holds the scrambled form of Enkel, not a hash. The lower-case attempt must fail, so
        // the old form is still compared case-sensitively.
        execute(QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, RPATIENT) values ('opa', :PW, 1, 'N')"),
                KennwortKodieren(QStringLiteral("Enkel"), mask));
        QCOMPARE(checkUser(m_db->transaction, QStringLiteral("opa"), QStringLiteral("enkel"), mask).outcome,
                 Outcome::Unknown);
        QCOMPARE(checkUser(m_db->transaction, QStringLiteral("opa"), QStringLiteral("Enkel"), mask).outcome,
                 Outcome::SignedIn);

        // A separate transaction sees the rewritten PW only once it is committed. The value must
        // now be a hash accepted for Enkel, and signing in against it must still work.
        db::Transaction reader(m_db->connection);
        db::Query stored(reader, QStringLiteral("select PW from BENUTZER where LOGNAME = 'opa'"));
        stored.execute();
        QVERIFY(stored.next());
        QVERIFY(isPasswordHash(stored.text("PW")));
        QCOMPARE(checkPassword(QStringLiteral("Enkel"), stored.text("PW"), mask), PasswordCheck::Accepted);
        stored.close();
        QCOMPARE(checkUser(m_db->transaction, QStringLiteral("opa"), QStringLiteral("Enkel"), mask).outcome,
                 Outcome::SignedIn);
    }

    void failingQueryIsReported()
    {
        // The change log's trigger reads every column; without it the column can go.
        execute(QStringLiteral("drop trigger BENUTZER_AENDERUNG"));
        execute(QStringLiteral("alter table BENUTZER drop RKOSTEN"));
        // The metadata changes are committed first, so checkUser's select runs against a table
        // without RKOSTEN. The failure must come back as QueryFailed, not Unknown.
        m_db->transaction.commit();
        QCOMPARE(checkUser(m_db->transaction, QStringLiteral("salvoria"), QStringLiteral("salvoria"), mask).outcome,
                 Outcome::QueryFailed);
    }

private:
    // pw binds :PW only when it is non-empty, so statements without that parameter pass none.
    // commitRetaining commits each change but keeps the transaction usable for the checkUser call
    // that follows.
    void execute(const QString& sql, const QString& pw = {})
    {
        db::Query query(m_db->transaction, sql);
        if (!pw.isEmpty())
            query.bind(QStringLiteral("PW"), pw);
        query.execute();
        m_db->transaction.commitRetaining();
    }

    std::unique_ptr<testsupport::AttachedDatabase> m_db;
};

QTEST_GUILESS_MAIN(TestUserCheck)
#include "test_usercheck.moc"
