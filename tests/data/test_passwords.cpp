/*
 * Tests the password functions built on libsodium: hashing and checking new hashes, a rehash
 * request for argon2i and weak-cost hashes, old scrambled values, recognising hashes, the dummy
 * hash for unknown users, and confirmsPassword. initTestCase initialises libsodium before any slot
 * or data slot calls into it.
 */
#include "data/Helpers.h"
#include "data/Passwords.h"

#include <QTest>

#include <sodium.h>

namespace {

constexpr quint8 kMask = 170;

// Builds an argon2i hash with libsodium's interactive limits, a kind hashPassword does not write,
// since its hashes start with $argon2id$. An empty string comes back when libsodium fails.
QString argon2iHash(const QByteArray& password)
{
    char hash[crypto_pwhash_argon2i_STRBYTES];
    if (crypto_pwhash_argon2i_str(hash, password.constData(), password.size(),
                                  crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_argon2i_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return QString::fromLatin1(hash);
}

} // namespace

// Lets PasswordCheck be a column of QTest data and be read with QFETCH.
Q_DECLARE_METATYPE(PasswordCheck)

class TestPasswords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void hash_data();
    void hash();
    void sameTextHashesDifferently();
    void olderHashesAskForRehash();
    void scrambled_data();
    void scrambled();
    void isPasswordHash_data();
    void isPasswordHash();
    void unknownUserHashCostsWhatARealOneCosts();
    void confirmsPasswordOnlyAgainstAHash_data();
    void confirmsPasswordOnlyAgainstAHash();
};

void TestPasswords::initTestCase()
{
    // sodium_init gives 0, or 1 when already initialised, and -1 on failure; the later libsodium
    // calls need it to have succeeded.
    QVERIFY(sodium_init() >= 0);
}

void TestPasswords::hash_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PasswordCheck>("result");

    QTest::newRow("right") << "geheim" << "geheim" << PasswordCheck::Accepted;
    QTest::newRow("wrong") << "geheim" << "gehein" << PasswordCheck::Rejected;
    QTest::newRow("case differs") << "geheim" << "Geheim" << PasswordCheck::Rejected;
    QTest::newRow("trailing blank") << "geheim" << "geheim " << PasswordCheck::Rejected;
    QTest::newRow("prefix") << "geheim" << "geh" << PasswordCheck::Rejected;
    QTest::newRow("empty typed") << "geheim" << "" << PasswordCheck::Rejected;
    QTest::newRow("umlauts right") << QStringLiteral("Größe€") << QStringLiteral("Größe€") << PasswordCheck::Accepted;
    // The decomposed form with a combining diaeresis is a different character sequence and is
    // rejected, so no Unicode normalisation is expected.
    QTest::newRow("umlauts decomposed") << QStringLiteral("Größe") << QStringLiteral("Gro\u0308ße")
                                        << PasswordCheck::Rejected;
    QTest::newRow("long") << QString(500, u'x') << QString(500, u'x') << PasswordCheck::Accepted;
    QTest::newRow("long, last differs") << QString(500, u'x') << QString(499, u'x') + u'y'
                                        << PasswordCheck::Rejected;
}

void TestPasswords::hash()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(PasswordCheck, result);

    const QString stored = hashPassword(password);
    // A new hash must be argon2id, fit in 128 characters and not contain the password in clear.
    QVERIFY2(stored.startsWith(u"$argon2id$"), qPrintable(stored));
    QVERIFY2(stored.size() <= 128, qPrintable(stored));
    QVERIFY(!stored.contains(password));
    QCOMPARE(checkPassword(typed, stored, kMask), result);
}

void TestPasswords::sameTextHashesDifferently()
{
    const QString first = hashPassword(QStringLiteral("geheim"));
    const QString second = hashPassword(QStringLiteral("geheim"));
    // Each hash gets its own random salt, so equal passwords give different strings that both
    // verify.
    QVERIFY(first != second);
    QCOMPARE(checkPassword(QStringLiteral("geheim"), first, kMask), PasswordCheck::Accepted);
    QCOMPARE(checkPassword(QStringLiteral("geheim"), second, kMask), PasswordCheck::Accepted);
}

void TestPasswords::olderHashesAskForRehash()
{
    const QString argon2i = argon2iHash("geheim");
    QVERIFY(argon2i.startsWith(u"$argon2i$"));
    QCOMPARE(checkPassword(QStringLiteral("geheim"), argon2i, kMask), PasswordCheck::AcceptedNeedsRehash);
    QCOMPARE(checkPassword(QStringLiteral("Geheim"), argon2i, kMask), PasswordCheck::Rejected);

    char weak[crypto_pwhash_STRBYTES];
    // A hash made with libsodium's minimum costs; 6 is the length of "geheim". The right password
    // is expected to be accepted with a rehash request, the wrong one rejected.
    QCOMPARE(crypto_pwhash_str(weak, "geheim", 6, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    QCOMPARE(checkPassword(QStringLiteral("geheim"), QString::fromLatin1(weak), kMask),
             PasswordCheck::AcceptedNeedsRehash);
    QCOMPARE(checkPassword(QStringLiteral("geheim!"), QString::fromLatin1(weak), kMask), PasswordCheck::Rejected);
}

void TestPasswords::scrambled_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("mask");
    QTest::addColumn<PasswordCheck>("result");

    const QString stored = KennwortKodieren(QStringLiteral("Tulpe7"), kMask);
    // A stored value that is no hash is checked as scrambled: the right text with the right mask
    // is accepted with a rehash request. Another mask, the scrambled form itself, or anything
    // against an empty stored value is rejected.
    QTest::newRow("right") << stored << "Tulpe7" << int(kMask) << PasswordCheck::AcceptedNeedsRehash;
    QTest::newRow("case differs") << stored << "tulpe7" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("wrong") << stored << "Tulpe8" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("longer") << stored << "Tulpe77" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("other mask") << stored << "Tulpe7" << 85 << PasswordCheck::Rejected;
    QTest::newRow("scrambled form typed") << stored << stored << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("empty typed") << stored << "" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("empty typed, empty stored") << "" << "" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("empty stored") << "" << "Tulpe7" << int(kMask) << PasswordCheck::Rejected;
    QTest::newRow("umlauts") << KennwortKodieren(QStringLiteral("Bär"), 85) << QStringLiteral("Bär") << 85
                             << PasswordCheck::AcceptedNeedsRehash;
}

void TestPasswords::scrambled()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(int, mask);
    QFETCH(PasswordCheck, result);

    // Guards the rows themselves: a scrambled value taken for a hash would test the wrong path.
    QVERIFY(!::isPasswordHash(stored));
    QCOMPARE(checkPassword(typed, stored, quint8(mask)), result);
}

void TestPasswords::isPasswordHash_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isHash");

    QTest::newRow("fresh hash") << hashPassword(QStringLiteral("x")) << true;
    QTest::newRow("argon2i hash") << argon2iHash("x") << true;
    QTest::newRow("scrambled") << KennwortKodieren(QStringLiteral("geheim"), kMask) << false;
    QTest::newRow("plain text") << "geheim" << false;
    QTest::newRow("empty") << "" << false;
    // The prefix must be followed by $ and matches case-sensitively; another $-scheme is no hash.
    QTest::newRow("prefix without separator") << "$argon2idx" << false;
    QTest::newRow("other scheme") << "$2y$10$abcdefghijklmnopqrstuv" << false;
    QTest::newRow("upper case") << "$ARGON2ID$v=19" << false;
}

void TestPasswords::isPasswordHash()
{
    QFETCH(QString, stored);
    QFETCH(bool, isHash);

    QCOMPARE(::isPasswordHash(stored), isHash);
}

void TestPasswords::unknownUserHashCostsWhatARealOneCosts()
{
    const QString dummy = unknownUserHash();
    QVERIFY(::isPasswordHash(dummy));
    // "$argon2id$v=19$m=...,t=...,p=...$salt$hash": algorithm, version and costs as a fresh hash.
    const auto costs = [](const QString& hash) { return hash.section(u'$', 1, 3); };
    QCOMPARE(costs(dummy), costs(hashPassword(QStringLiteral("x"))));
    const QByteArray bytes = dummy.toLatin1();
    // 0 from crypto_pwhash_str_needs_rehash means the dummy hash carries exactly the interactive
    // limits.
    QCOMPARE(crypto_pwhash_str_needs_rehash(bytes.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                            crypto_pwhash_MEMLIMIT_INTERACTIVE),
             0);
    for (const char* guess : { "salvoria", "", " ", "passwort", "123456" })
        QCOMPARE(checkPassword(QString::fromLatin1(guess), dummy, kMask), PasswordCheck::Rejected);
}

void TestPasswords::confirmsPasswordOnlyAgainstAHash_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmed");

    const QString hash = hashPassword(QStringLiteral("Anna!1"));
    QTest::newRow("right") << hash << "Anna!1" << true;
    QTest::newRow("wrong") << hash << "anna!1" << false;
    QTest::newRow("empty typed") << hash << "" << false;
    // Only hashes confirm: even the right text against its scrambled form, or against nothing
    // stored, is not confirmed.
    QTest::newRow("scrambled form") << KennwortKodieren(QStringLiteral("Anna!1"), kMask) << "Anna!1" << false;
    QTest::newRow("nothing stored") << "" << "Anna!1" << false;
}

void TestPasswords::confirmsPasswordOnlyAgainstAHash()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);

    QCOMPARE(confirmsPassword(typed, stored), confirmed);
}

QTEST_GUILESS_MAIN(TestPasswords)
#include "test_passwords.moc"
