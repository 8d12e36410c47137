/*
 * Checks linkEntry, which per the rows appends ", (key)" to the display text and leaves commas and
 * parentheses in it alone. The key is therefore the last parenthesised group. patientEntry joins
 * patientDisplay's surname and first name with a comma and passes the key as a string.
 */
#include "data/LinkEntry.h"

#include <QTest>

class TestLinkEntry : public QObject {
    Q_OBJECT

private slots:
    void entryText_data();
    void entryText();
    void patientEntry();
};

void TestLinkEntry::entryText_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<qint64>("key");
    QTest::addColumn<QString>("entry");

    QTest::newRow("plain") << "Zahnarzt" << qint64(3) << "Zahnarzt, (3)";
    QTest::newRow("display with comma and parenthesis")
        << "Schmidt (geb. Lang), Eva" << qint64(1000) << "Schmidt (geb. Lang), Eva, (1000)";
    QTest::newRow("display ending in a number in parentheses") << "Zzz Kasse (1)" << qint64(2) << "Zzz Kasse (1), (2)";
    // 2147483647, the largest 32-bit int, is printed in full.
    QTest::newRow("large key") << "X" << qint64(2147483647) << "X, (2147483647)";
}

void TestLinkEntry::entryText()
{
    QFETCH(QString, display);
    QFETCH(qint64, key);
    QFETCH(QString, entry);
    QCOMPARE(linkEntry(display, key), entry);
}

void TestLinkEntry::patientEntry()
{
    QCOMPARE(linkEntry(patientDisplay("MÜLLER", "Hans"), QStringLiteral("8")), QStringLiteral("MÜLLER, Hans, (8)"));
}

QTEST_GUILESS_MAIN(TestLinkEntry)
#include "test_linkentry.moc"
