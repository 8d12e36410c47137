/*
 * Table-driven test of areaCodeOf, which according to the rows returns the number up to and
 * including a separator, or empty when there is none. The rows also fix the precedence: a slash
 * beats any hyphen, and a hyphen beats any blank. Among equal separators the first one counts.
 */
#include "widgets/fields/AreaCode.h"

#include <QTest>

class TestAreaCode : public QObject {
    Q_OBJECT

private slots:
    void areaCode_data();
    void areaCode();
};

void TestAreaCode::areaCode_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("areaCode");

    QTest::newRow("slash") << "089/1234" << "089/";
    QTest::newRow("hyphen") << "089-12" << "089-";
    QTest::newRow("blank") << "089 12" << "089 ";
    QTest::newRow("no separator") << "0891234" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("slash wins over an earlier hyphen") << "0-89/12" << "0-89/";
    QTest::newRow("hyphen wins over an earlier blank") << "089 12-34" << "089 12-";
    QTest::newRow("first slash") << "089/12/34" << "089/";
    QTest::newRow("separator first") << "/1234" << "/";
}

void TestAreaCode::areaCode()
{
    QFETCH(QString, number);
    QFETCH(QString, areaCode);
    QCOMPARE(areaCodeOf(number), areaCode);
}

QTEST_GUILESS_MAIN(TestAreaCode)
#include "test_areacode.moc"
