/*
 * Tests UpperCaseInput, which capitalises characters as they are typed into a QLineEdit. Keys go
 * through typeText, so non-ASCII letters arrive as real key events. ß stays as typed, and so do
 * letters whose capital lies outside Latin-1.
 */
#include "widgets/fields/UpperCaseInput.h"

#include "TypeText.h"

#include <QLineEdit>
#include <QTest>

class TestUpperCaseInput : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void cursorStaysInPlace();
    void setTextIsLeftAlone();
};

void TestUpperCaseInput::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("sharp s stays") << QStringLiteral("müller straße") << QStringLiteral("MÜLLER STRAßE");
    QTest::newRow("accents") << QStringLiteral("élan à") << QStringLiteral("ÉLAN À");
    // Digits and signs pass through unchanged while the letters around them are capitalised.
    QTest::newRow("digits and signs stay") << "a1-b/2" << "A1-B/2";
    QTest::newRow("capital outside Latin-1 stays small") << QStringLiteral("ÿµ") << QStringLiteral("ÿµ");
}

void TestUpperCaseInput::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);

    QLineEdit edit;
    UpperCaseInput::install(&edit);
    typeText(&edit, keys);
    QCOMPARE(edit.text(), text);
}

void TestUpperCaseInput::cursorStaysInPlace()
{
    QLineEdit edit;
    UpperCaseInput::install(&edit);
    // Typing "mer", moving the cursor to 1 and typing "ei" gives MEIER. The cursor ends at 3,
    // right after the inserted I, so the conversion keeps it where typing left it.
    QTest::keyClicks(&edit, "mer");
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, "ei");
    QCOMPARE(edit.text(), QStringLiteral("MEIER"));
    QCOMPARE(edit.cursorPosition(), 3);
}

// Only typing converts; a text set by the program is kept as it is.
void TestUpperCaseInput::setTextIsLeftAlone()
{
    QLineEdit edit;
    UpperCaseInput::install(&edit);
    edit.setText("Meier");
    QCOMPARE(edit.text(), QStringLiteral("Meier"));
}

QTEST_MAIN(TestUpperCaseInput)
#include "test_uppercaseinput.moc"
