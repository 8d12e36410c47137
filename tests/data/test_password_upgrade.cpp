/*
 * Tests hashScrambledPasswords against a fresh attached database per test. Rows are added to
 * BENUTZER through addUser, the upgrade runs in the test's own transaction, and the stored PW
 * values are read back. The cases cover which values get replaced, a count of 0 on a second run, a
 * value scrambled with another mask, and a failing update that undoes the run.
 */
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/Helpers.h"
#include "data/Passwords.h"
#include "data/PasswordUpgrade.h"

#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The mask given both to the upgrade and to checkPassword, so both unscramble the same way.
constexpr quint8 mask = 170;

} // namespace

// Replacing the old, reversible scrambled passwords by hashes for every user at once.
class TestPasswordUpgrade : public QObject {
    Q_OBJECT

private slots:
    // A new AttachedDatabase per test function, released afterwards, keeps the rows and triggers
    // of one test out of the next.
    void init() { m_db = std::make_unique<testsupport::AttachedDatabase>(); }
    void cleanup() { m_db.reset(); }

    void everyScrambledPasswordBecomesAHashOfTheSamePassword()
    {
        addUser(QStringLiteral("opa"), KennwortKodieren(QStringLiteral("Enkel"), mask));
        addUser(QStringLiteral("oma"), KennwortKodieren(QStringLiteral("Bär & Co"), mask), QStringLiteral("J"));
        const QString annasHash = hashPassword(QStringLiteral("Anna!1"));
        addUser(QStringLiteral("anna"), annasHash);
        addUser(QStringLiteral("leer"), QString());
        addUser(QStringLiteral("ohne"), std::nullopt);
        const QString defaultHash = stored(QStringLiteral("salvoria"));

        // Only opa and oma hold scrambled values, so 2 are replaced; oma counts although her row
        // is marked J, while the hash, the empty value, the NULL and the salvoria row stay as they
        // were.
        QCOMPARE(hashScrambledPasswords(m_db->transaction, mask), 2);

        // "Bär & Co" holds a non-ASCII letter and is read with fromUtf8, while the ASCII names are
        // read with fromLatin1.
        for (const auto& [name, password] : { std::pair { "opa", "Enkel" }, std::pair { "oma", "Bär & Co" } }) {
            const QString now = stored(QString::fromLatin1(name));
            QVERIFY2(isPasswordHash(now), name);
            QCOMPARE(checkPassword(QString::fromUtf8(password), now, mask), PasswordCheck::Accepted);
        }
        QCOMPARE(stored(QStringLiteral("anna")), annasHash);
        QCOMPARE(stored(QStringLiteral("salvoria")), defaultHash);
        QCOMPARE(stored(QStringLiteral("leer")), QString());
        QVERIFY(isNull(QStringLiteral("ohne")));

        QCOMPARE(hashScrambledPasswords(m_db->transaction, mask), 0);
    }

    // A value that does not unscramble to typed text was written with another mask: its
    // hash would hold a password nobody knows.
    void valueOfAnotherMaskIsLeftForTheSignIn()
    {
        const QString otherMask = KennwortKodieren(QStringLiteral("abc"), 0x55);
        addUser(QStringLiteral("fremd"), otherMask);
        QCOMPARE(hashScrambledPasswords(m_db->transaction, mask), 0);
        QCOMPARE(stored(QStringLiteral("fremd")), otherMask);
    }

    // All or nothing: when one replacement fails, the ones before it are undone, and the
    // failure is reported.
    void failureReplacesNone()
    {
        // The trigger makes every update of tim's row fail, so one of the two replacements is
        // bound to fail.
        execute(QStringLiteral("create exception SALVORIA_GESPERRT 'gesperrt'"));
        execute(QStringLiteral("create trigger BENUTZER_GESPERRT for BENUTZER before update as begin "
                               "if (old.LOGNAME = 'tim') then exception SALVORIA_GESPERRT; end"));
        const QString opa = KennwortKodieren(QStringLiteral("Enkel"), mask);
        const QString tim = KennwortKodieren(QStringLiteral("Tim"), mask);
        addUser(QStringLiteral("opa"), opa);
        addUser(QStringLiteral("tim"), tim);
        QVERIFY_THROWS_EXCEPTION(db::Error, hashScrambledPasswords(m_db->transaction, mask));
        // A separate attachment sees only committed data, so finding both old values there shows
        // that opa's replacement was not kept either.
        db::Connection other(m_db->database.params());
        db::Transaction theirs(other);
        for (const auto& [name, value] : { std::pair { "opa", opa }, std::pair { "tim", tim } }) {
            db::Query query(theirs, QStringLiteral("select PW from BENUTZER where LOGNAME = :N"));
            query.bind(0, QString::fromLatin1(name));
            query.execute();
            QVERIFY(query.next());
            QCOMPARE(query.text(0), value);
        }
    }

private:
    // Inserts one user with PIDNR 1, binding db::Value() for a NULL password. commitRetaining
    // commits the row, so other attachments see it and a later failing upgrade cannot undo it.
    void addUser(const QString& name, const std::optional<QString>& pw, const QString& geloescht = QStringLiteral("N"))
    {
        db::Query insert(m_db->transaction, QStringLiteral("insert into BENUTZER (LOGNAME, PW, PIDNR, GELOESCHT) "
                                                        "values (:N, :PW, 1, :G)"));
        insert.bind(QStringLiteral("N"), name).bind(QStringLiteral("G"), geloescht);
        if (pw)
            insert.bind(QStringLiteral("PW"), *pw);
        else
            insert.bind(QStringLiteral("PW"), db::Value());
        insert.execute();
        m_db->transaction.commitRetaining();
    }

    void execute(const QString& sql)
    {
        db::Query(m_db->transaction, sql).execute();
        m_db->transaction.commitRetaining();
    }

    QString stored(const QString& name)
    {
        db::Query query(m_db->transaction, QStringLiteral("select PW from BENUTZER where LOGNAME = :N"));
        query.bind(0, name);
        query.execute();
        // A missing user gives a text no stored value holds, so comparing it with any real value,
        // the empty one included, fails.
        return query.next() ? query.text(0) : QStringLiteral("<kein Benutzer>");
    }

    bool isNull(const QString& name)
    {
        db::Query query(m_db->transaction, QStringLiteral("select PW from BENUTZER where LOGNAME = :N"));
        query.bind(0, name);
        query.execute();
        // True only for an existing row whose PW is NULL; a missing user gives false.
        return query.next() && query.isNull(0);
    }

    std::unique_ptr<testsupport::AttachedDatabase> m_db;
};

QTEST_GUILESS_MAIN(TestPasswordUpgrade)
#include "test_password_upgrade.moc"
