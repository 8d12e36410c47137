#include "data/LinkEntry.h"

#include <QTest>

class TestLinkEntry : public QObject {
    Q_OBJECT

private slots:
    void linkKey_data();
    void linkKey();
    void keyRoundTrip_data();
    void keyRoundTrip();
    void entryHasKey_data();
    void entryHasKey();
    void patientEntry();
};

void TestLinkEntry::linkKey_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");

    QTest::newRow("18 characters, comma at 13, parenthesis at 15") << "Meier, Peter, (42)" << "42";
    QTest::newRow("commas in the display") << QStringLiteral("Müller, Hans, (12)") << "12";
    QTest::newRow("several digits") << "Dr. Huber, (1234567)" << "1234567";
    QTest::newRow("one digit") << "Husten, (7)" << "7";
    QTest::newRow("parentheses in the display") << "Klinik (Nord), Haus 2, (305)" << "305";
    QTest::newRow("blank entry") << " " << "";
    QTest::newRow("empty entry") << "" << "";
    QTest::newRow("lookup value without key") << "Grippe" << "";
}

void TestLinkEntry::linkKey()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QCOMPARE(::linkKey(entry), key);
}

void TestLinkEntry::keyRoundTrip_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<qint64>("key");

    QTest::newRow("plain") << "Zahnarzt" << qint64(3);
    QTest::newRow("display with comma and parenthesis") << "Schmidt (geb. Lang), Eva" << qint64(1000);
    QTest::newRow("large key") << "X" << qint64(2147483647);
}

void TestLinkEntry::keyRoundTrip()
{
    QFETCH(QString, display);
    QFETCH(qint64, key);

    const QString entry = linkEntry(display, key);
    QCOMPARE(entry, display + ", (" + QString::number(key) + ")");
    QCOMPARE(::linkKey(entry), QString::number(key));
    QVERIFY(::entryHasKey(entry, QString::number(key)));
}

void TestLinkEntry::entryHasKey_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("has");

    QTest::newRow("same key") << "Meier, Peter, (12)" << "12" << true;
    QTest::newRow("1 is not 12") << "Meier, Peter, (12)" << "1" << false;
    QTest::newRow("12 is not 1") << "Meier, Peter, (1)" << "12" << false;
    QTest::newRow("2 is not 12") << "Meier, Peter, (12)" << "2" << false;
    QTest::newRow("blank entry") << " " << "1" << false;
}

void TestLinkEntry::entryHasKey()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(bool, has);
    QCOMPARE(::entryHasKey(entry, key), has);
}

void TestLinkEntry::patientEntry()
{
    const QString entry = linkEntry(patientDisplay("MÜLLER", "Hans"), QStringLiteral("8"));
    QCOMPARE(entry, QStringLiteral("MÜLLER, Hans, (8)"));
    QCOMPARE(::linkKey(entry), "8");
}

QTEST_GUILESS_MAIN(TestLinkEntry)
#include "test_linkentry.moc"
