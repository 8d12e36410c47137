/*
 * Runs table-driven tests for the text and number helpers: each _data slot lists rows of input and
 * expected result, and its partner fetches one row at a time and compares. The rows fix edge cases
 * the helpers must keep, such as which characters trimming removes, 1-based positions with 0 for
 * no match, how amounts are padded or cut, and scrambling as an invertible per-character XOR.
 */
#include "data/Helpers.h"

#include <QTest>

#include <limits>

class TestHelpers : public QObject {
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void letztePosition_data();
    void letztePosition();
    void numberOutOfListEntry_data();
    void numberOutOfListEntry();
    void isGerade_data();
    void isGerade();
    void betragNormalisieren_data();
    void betragNormalisieren();
    void ziffernmuster_data();
    void ziffernmuster();
    void kennwortKodieren_data();
    void kennwortKodieren();
};

void TestHelpers::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("rechts");
    QTest::addColumn<QString>("beide");

    // Only the plain blank counts: tabs, line breaks and the non-breaking space stay at either
    // end, and blanks outside them are still removed.
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("blanks only") << "   " << "" << "" << "";
    QTest::newRow("one blank") << " " << "" << "" << "";
    QTest::newRow("inner blanks stay") << "  Max  Muster  " << "Max  Muster  " << "  Max  Muster" << "Max  Muster";
    QTest::newRow("tabs stay") << "\tx\t" << "\tx\t" << "\tx\t" << "\tx\t";
    QTest::newRow("blanks outside tabs") << " \t x \t " << "\t x \t " << " \t x \t" << "\t x \t";
    QTest::newRow("line breaks stay") << " \r\nx\n " << "\r\nx\n " << " \r\nx\n" << "\r\nx\n";
    QTest::newRow("non-breaking space stays") << QStringLiteral("\u00A0x\u00A0") << QStringLiteral("\u00A0x\u00A0")
                                              << QStringLiteral("\u00A0x\u00A0") << QStringLiteral("\u00A0x\u00A0");
}

void TestHelpers::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, links);
    QFETCH(QString, rechts);
    QFETCH(QString, beide);

    QCOMPARE(TrimLinks(text), links);
    QCOMPARE(TrimRechts(text), rechts);
    QCOMPARE(TrimBeide(text), beide);
}

void TestHelpers::letztePosition_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    // Positions are 1-based and name the last occurrence: the last comma of "a,b,c" has index 3,
    // so 4 is expected; no match, an empty text or an empty part give 0.
    QTest::newRow("comma in a,b,c") << "," << "a,b,c" << 4;
    QTest::newRow("missing") << ";" << "a,b,c" << 0;
    QTest::newRow("empty text") << "," << "" << 0;
    QTest::newRow("empty part") << "" << "a,b,c" << 0;
    QTest::newRow("part longer than text") << "abc" << "ab" << 0;
    QTest::newRow("at the very start") << "a" << "abbb" << 1;
    QTest::newRow("at the very end") << "b" << "aaab" << 4;
    // ", (" starts at index 12 of "Meier, Peter, (42)", giving 13; in "aaa" the last "aa" starts
    // at index 1, giving 2.
    QTest::newRow("several characters") << ", (" << "Meier, Peter, (42)" << 13;
    QTest::newRow("overlapping occurrences") << "aa" << "aaa" << 2;
    QTest::newRow("whole text") << "Meier" << "Meier" << 1;
    QTest::newRow("case-sensitive") << "A" << "aaa" << 0;
    QTest::newRow("umlaut") << QStringLiteral("ü") << QStringLiteral("Müller, Jürgen") << 10;

    // Here 300 x's are followed by ", (12345)": the comma has index 300 and the parenthesis 302,
    // so 301 and 303 are expected, and positions past 255 must be found.
    const QString longEntry = QString(300, u'x') + QStringLiteral(", (12345)");
    QTest::newRow("beyond 255: comma") << "," << longEntry << 301;
    QTest::newRow("beyond 255: parenthesis") << "(" << longEntry << 303;
    QTest::newRow("beyond 255: only occurrence before 255")
        << "!" << QStringLiteral("!") + QString(400, u'y') << 1;
}

void TestHelpers::letztePosition()
{
    QFETCH(QString, part);
    QFETCH(QString, text);
    QFETCH(int, position);

    QCOMPARE(LetztePosition(part, text), position);
}

void TestHelpers::numberOutOfListEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("number");

    QTest::newRow("18 characters, comma at 13, parenthesis at 15") << "Meier, Peter, (42)" << "42";
    QTest::newRow("parentheses in the name") << "Klinik (Nord), Haus 2, (1234)" << "1234";
    QTest::newRow("longer than 255 characters") << QString(280, u'n') + QStringLiteral(", (987)") << "987";
}

// The way the windows take a record number out of a link entry.
void TestHelpers::numberOutOfListEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, number);

    // For "Meier, Peter, (42)" comma is 13 and parenthesis 15, so mid(15, 18 - 15 - 1) takes "42".
    // The start relies on ", (" following the last comma, while the length comes from the
    // parenthesis.
    const int comma = LetztePosition(QStringLiteral(","), entry);
    const int parenthesis = LetztePosition(QStringLiteral("("), entry);
    QCOMPARE(entry.mid(comma + 3 - 1, entry.size() - parenthesis - 1), number);
}

void TestHelpers::isGerade_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<bool>("gerade");

    // Negative numbers and both ends of the qint64 range are covered: the largest is odd, the
    // smallest even.
    QTest::newRow("0") << qint64(0) << true;
    QTest::newRow("1") << qint64(1) << false;
    QTest::newRow("2") << qint64(2) << true;
    QTest::newRow("-3") << qint64(-3) << false;
    QTest::newRow("-4") << qint64(-4) << true;
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false;
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << true;
}

void TestHelpers::isGerade()
{
    QFETCH(qint64, n);
    QFETCH(bool, gerade);

    QCOMPARE(::isGerade(n), gerade);
}

void TestHelpers::betragNormalisieren_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");

    // The part after the first comma is padded with zeros or cut, not rounded, to two characters;
    // ",00" is appended when there is no comma, and an empty text gives "0,00". Nothing else is
    // checked, so "1,2,3" keeps "2," and a point is no comma.
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("no comma") << "12" << "12,00";
    QTest::newRow("comma last") << "12," << "12,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("two decimals") << "12,50" << "12,50";
    QTest::newRow("three decimals are cut, not rounded") << "12,567" << "12,56";
    QTest::newRow("many decimals") << "0,999999" << "0,99";
    QTest::newRow("comma first") << ",5" << ",50";
    QTest::newRow("second comma counts as a character") << "1,2,3" << "1,2,";
    QTest::newRow("rest is not checked") << "abc" << "abc,00";
    QTest::newRow("a point is no comma") << "12.5" << "12.5,00";
}

void TestHelpers::betragNormalisieren()
{
    QFETCH(QString, text);
    QFETCH(QString, normalised);

    QCOMPARE(BetragNormalisieren(text), normalised);
}

void TestHelpers::ziffernmuster_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");

    // Each digit 0 to 9 is kept and followed by %, every other character is dropped, and a text
    // without digits gives an empty pattern.
    QTest::newRow("parentheses, blank, hyphen") << "(089) 12-34" << "0%8%9%1%2%3%4%";
    QTest::newRow("slash") << "089/1234" << "0%8%9%1%2%3%4%";
    QTest::newRow("international") << "+49 (0)89 1" << "4%9%0%8%9%1%";
    QTest::newRow("no digits") << "keine Nummer" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("superscript digits are no digits") << QStringLiteral("1²³") << "1%";
}

void TestHelpers::ziffernmuster()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);

    QCOMPARE(Ziffernmuster(text), pattern);
}

void TestHelpers::kennwortKodieren_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mask");

    // Holds each code from 0 to 0xFF once, so the checks below cover the whole Latin-1 range.
    QString everyLatin1Character;
    for (int code = 0; code <= 0xFF; ++code)
        everyLatin1Character += QChar(code);

    QTest::newRow("empty") << "" << 170;
    QTest::newRow("word") << "tulpe" << 170;
    QTest::newRow("mixed case and digits") << "GeHeim2024!" << 170;
    QTest::newRow("umlauts") << QStringLiteral("Größe Ärger ß ÿ") << 170;
    QTest::newRow("every Latin-1 character") << everyLatin1Character << 170;
    QTest::newRow("every Latin-1 character, other mask") << everyLatin1Character << 0x5A;
    QTest::newRow("mask 255") << QStringLiteral("Müller") << 255;
}

void TestHelpers::kennwortKodieren()
{
    QFETCH(QString, text);
    QFETCH(int, mask);

    const QString scrambled = KennwortKodieren(text, quint8(mask));
    QCOMPARE(scrambled.size(), text.size());
    QCOMPARE(KennwortKodieren(scrambled, quint8(mask)), text);
    // Every row's mask is non-zero, so XOR changes each character and a non-empty text never
    // equals its scrambled form.
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With mask 0x5A the code 0x41 becomes 0x1B, and scrambling it again gives 0x41 back,
        // which is why the round trip above holds.
        QCOMPARE(scrambled[i].unicode(), char16_t(text[i].unicode() ^ mask));
        // A Latin-1 code XORed with an 8-bit mask still fits in one byte.
        QVERIFY(scrambled[i].unicode() <= 0xFF);
    }
}

QTEST_GUILESS_MAIN(TestHelpers)
#include "test_helpers.moc"
