/*
 * Tests DateField, a QLineEdit that shows a fixed dd.MM.yyyy mask in which blanks stand for
 * missing digits. Each case checks text(), date() and isEmpty() after setText, setDate, clear,
 * typed keys or the generic text property. date() is valid only when the text forms a real
 * calendar date with a four-digit year. text() keeps whatever digits were given.
 */
#include "widgets/fields/DateField.h"

#include <QTest>

class TestDateField : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty();
    void setText_data();
    void setText();
    void typing_data();
    void typing();
    void setDate();
    void clearShowsEmptyMask();
    void readOnlyRefusesTyping();
    void textPropertyKeepsBlanks();
};

void TestDateField::startsEmpty()
{
    DateField field;
    // The empty form keeps the mask's dots with blanks in all eight digit places, ten characters
    // in all.
    QCOMPARE(field.text(), QStringLiteral("  .  .    "));
    QCOMPARE(DateField::emptyText, QStringLiteral("  .  .    "));
    QVERIFY(field.isEmpty());
    QVERIFY(!field.date().isValid());
}

void TestDateField::setText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("full") << "24.12.2026" << "24.12.2026" << QDate(2026, 12, 24);
    QTest::newRow("leap day") << "29.02.2024" << "29.02.2024" << QDate(2024, 2, 29);
    // Single-digit parts are padded with a leading zero, so 1.2.2026 shows as 01.02.2026.
    QTest::newRow("one-digit day and month") << "1.2.2026" << "01.02.2026" << QDate(2026, 2, 1);
    QTest::newRow("empty text") << "" << "  .  .    " << QDate();
    QTest::newRow("empty form") << "  .  .    " << "  .  .    " << QDate();
    // Impossible dates keep their text but yield an invalid QDate.
    QTest::newRow("impossible day") << "31.02.2026" << "31.02.2026" << QDate();
    QTest::newRow("no leap year") << "29.02.2026" << "29.02.2026" << QDate();
    QTest::newRow("month 13") << "01.13.2026" << "01.13.2026" << QDate();
    QTest::newRow("year missing") << "24.12.    " << "24.12.    " << QDate();
    QTest::newRow("short year") << "24.12.26  " << "24.12.26  " << QDate();
    QTest::newRow("day missing") << "  .12.2026" << "  .12.2026" << QDate();
    // A blank before the day's digit still parses, so " 1" is read as day 1.
    QTest::newRow("blank before the day digit") << " 1.12.2026" << " 1.12.2026" << QDate(2026, 12, 1);
    QTest::newRow("blank inside the year") << "01.12.20 6" << "01.12.20 6" << QDate();
    // Non-digits are turned into blanks rather than refused.
    QTest::newRow("letters become blanks") << "ab.12.2026" << "  .12.2026" << QDate();
}

void TestDateField::setText()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QDate, date);

    DateField field;
    field.setText(input);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.date(), date);
    QCOMPARE(field.isEmpty(), text == DateField::emptyText);

    // Feeding the shown text back in must give the same text, so text() round-trips through
    // setText.
    DateField copy;
    copy.setText(field.text());
    QCOMPARE(copy.text(), text);
}

void TestDateField::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("all digits") << "24122026" << "24.12.2026" << QDate(2026, 12, 24);
    // Typed dots fall onto the mask's dots instead of shifting the digits.
    QTest::newRow("dots typed too") << "24.12.2026" << "24.12.2026" << QDate(2026, 12, 24);
    // "241" fills the day and the first month digit, and the rest of the mask stays blank: "24.1 .
    // ".
    QTest::newRow("part of the month") << "241" << "24.1 .    " << QDate();
    // Letters, the hyphen and the slash are all dropped.
    QTest::newRow("letters do not enter") << "2x4-1/2" << "24.12.    " << QDate();
}

void TestDateField::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QDate, date);

    DateField field;
    field.setCursorPosition(0);
    QTest::keyClicks(&field, keys);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.date(), date);
}

void TestDateField::setDate()
{
    DateField field;
    field.setDate(QDate(2026, 3, 7));
    QCOMPARE(field.text(), QStringLiteral("07.03.2026"));
    QCOMPARE(field.date(), QDate(2026, 3, 7));

    // An invalid QDate puts the field back to the empty mask.
    field.setDate(QDate());
    QCOMPARE(field.text(), DateField::emptyText);
    QVERIFY(field.isEmpty());
}

void TestDateField::clearShowsEmptyMask()
{
    DateField field;
    field.setText("24.12.2026");
    QVERIFY(!field.isEmpty());
    field.clear();
    QCOMPARE(field.text(), DateField::emptyText);
    QVERIFY(field.isEmpty());
}

void TestDateField::readOnlyRefusesTyping()
{
    DateField field;
    field.setText("24.12.2026");
    field.setReadOnly(true);
    field.setCursorPosition(0);
    // Neither digits nor Backspace change a read-only field.
    QTest::keyClicks(&field, "01");
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("24.12.2026"));
}

// Generic code that reaches the field as a QLineEdit reads it through its user property.
void TestDateField::textPropertyKeepsBlanks()
{
    DateField field;
    QLineEdit* edit = &field;
    // The property holds the formatted text with its blanks, the same as text(), and writing it
    // sets the date.
    QCOMPARE(edit->property("text").toString(), DateField::emptyText);
    QVERIFY(edit->setProperty("text", QStringLiteral("05.06.2026")));
    QCOMPARE(field.date(), QDate(2026, 6, 5));
    QCOMPARE(edit->metaObject()->userProperty().read(edit).toString(), QStringLiteral("05.06.2026"));
}

QTEST_MAIN(TestDateField)
#include "test_datefield.moc"
