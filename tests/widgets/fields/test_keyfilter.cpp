/*
 * Tests KeyFilter, which is installed on an edit and swallows keys outside an allowed set, showing
 * one message for each refused key. ScriptedDialogs::Guard collects those messages.
 * WatchingDialogs instead records each message's parent and what the field held at that moment.
 * The cases cover the digit and telephone kinds, Return and Enter, editing keys, a QPlainTextEdit,
 * a DateField, a custom character set and KeyKind::None.
 */
#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"

#include "ScriptedDialogs.h"
#include "TypeText.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// These are compared verbatim with what the filter shows, so a change of wording there has to be
// repeated here.
const QString digitsMessage = QStringLiteral("Bitte nur Zahlen eingeben!");
const QString telephoneMessage = QStringLiteral("Bitte nur Zahlen, -, /, +, ( oder ) eingeben!");

// Records, for each message, its parent and what the watched field held at that moment.
class WatchingDialogs final : public DialogHandler {
public:
    // The field is only borrowed and must outlive every message.
    explicit WatchingDialogs(const QLineEdit* field)
        : m_field(field)
    {
    }

    void message(QWidget* parent, const QString&) override
    {
        parents.append(parent);
        fieldTexts.append(m_field->text());
    }
    // Every other dialog answers false or an empty string.
    bool confirm(QWidget*, const QString&) override { return false; }
    bool meldungsfenster(QWidget*, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString directory(QWidget*, const QString&, const QString&) override { return {}; }

    QList<QWidget*> parents;
    QStringList fieldTexts;

private:
    const QLineEdit* m_field;
};

} // namespace

// Lets KeyKind serve as a QTest data column.
Q_DECLARE_METATYPE(KeyKind)

class TestKeyFilter : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void enterIsRefused_data();
    void enterIsRefused();
    void editingKeysPass();
    void messageAfterSwallowing();
    void plainTextEdit();
    void dateField();
    void ownCharacters();
    void noneInstallsNothing();
};

void TestKeyFilter::typing_data()
{
    QTest::addColumn<KeyKind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");

    const auto digits = KeyKind::Digits;
    const auto telephone = KeyKind::Telephone;
    QTest::newRow("digits pass") << digits << "0123456789" << "0123456789" << QStringList();
    QTest::newRow("a letter is refused") << digits << "12a3" << "123" << QStringList{digitsMessage};
    // Each refused key raises its own message: the blank and the comma give two.
    QTest::newRow("each refused key has its message") << digits << "1 2,5" << "125"
                                                      << QStringList{digitsMessage, digitsMessage};
    // The slash is allowed only for telephone fields, so here it is refused with one message.
    QTest::newRow("telephone signs in a digit field") << digits << "089/1" << "0891" << QStringList{digitsMessage};
    // Sent with typeText, so the umlaut arrives as a real key and is refused like a letter.
    QTest::newRow("umlaut") << digits << QStringLiteral("1ä") << "1" << QStringList{digitsMessage};
    QTest::newRow("telephone signs pass") << telephone << "(089)/12-34+5" << "(089)/12-34+5" << QStringList();
    // The blank is not among the telephone signs, so 089 12 becomes 08912.
    QTest::newRow("blank is refused in a telephone field") << telephone << "089 12" << "08912"
                                                           << QStringList{telephoneMessage};
    QTest::newRow("letters in a telephone field") << telephone << "089x1" << "0891" << QStringList{telephoneMessage};
    QTest::newRow("dot in a telephone field") << telephone << "089.1" << "0891" << QStringList{telephoneMessage};
}

void TestKeyFilter::typing()
{
    QFETCH(KeyKind, kind);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);

    testsupport::ScriptedDialogs::Guard dialogs;
    QLineEdit field;
    // A real kind yields a filter, so install must not return null.
    QVERIFY(KeyFilter::install(&field, kind));
    typeText(&field, keys);
    QCOMPARE(field.text(), text);
    QCOMPARE(dialogs->messages(), messages);
}

void TestKeyFilter::enterIsRefused_data()
{
    QTest::addColumn<KeyKind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");

    QTest::newRow("digits, Return") << KeyKind::Digits << int(Qt::Key_Return) << digitsMessage;
    QTest::newRow("digits, keypad Enter") << KeyKind::Digits << int(Qt::Key_Enter) << digitsMessage;
    QTest::newRow("telephone, Return") << KeyKind::Telephone << int(Qt::Key_Return) << telephoneMessage;
}

// Enter never reaches the field, so the dialog's default button does not fire either.
void TestKeyFilter::enterIsRefused()
{
    QFETCH(KeyKind, kind);
    QFETCH(int, key);
    QFETCH(QString, message);

    testsupport::ScriptedDialogs::Guard dialogs;
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    KeyFilter::install(field, kind);
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);
    QSignalSpy finished(&dialog, &QDialog::finished);

    // The field starts with text so that any change the key caused would show up.
    field->setText("089");
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(dialogs->messages(), QStringList{message});
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(field->text(), QStringLiteral("089"));
}

void TestKeyFilter::editingKeysPass()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    QLineEdit field;
    KeyFilter::install(&field, KeyKind::Digits);
    QTest::keyClicks(&field, "12345");

    // "12345", Backspace gives 1234; Home then Delete removes the 1, giving 234.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("1234"));
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QStringLiteral("234"));
    QTest::keyClick(&field, Qt::Key_End);
    // The cursor sits between 3 and 4, so the 9 lands there: 2394.
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClicks(&field, "9");
    QCOMPARE(field.text(), QStringLiteral("2394"));
    // Control+A passes without a message and selects everything, and Backspace then empties the
    // field.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field.selectedText(), QStringLiteral("2394"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QString());
    QCOMPARE(dialogs->messages(), QStringList());
}

void TestKeyFilter::messageAfterSwallowing()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    // Ownership goes to setHandler's unique_ptr; the raw pointer is kept only to read the records.
    auto* dialogs = new WatchingDialogs(field);
    dialogs::setHandler(std::unique_ptr<DialogHandler>(dialogs));
    KeyFilter::install(field, KeyKind::Telephone);

    QTest::keyClicks(field, "0a");
    // The records are copied before the handler is replaced, since dialogs may no longer be valid
    // afterwards.
    const QList<QWidget*> parents = dialogs->parents;
    const QStringList fieldTexts = dialogs->fieldTexts;
    dialogs::setHandler(nullptr);

    // The message's parent is the window, not the field. The field already holds only "0" when it
    // appears, so the "a" was swallowed first.
    QCOMPARE(parents, QList<QWidget*>{&window});
    QCOMPARE(fieldTexts, QStringList{"0"});
}

void TestKeyFilter::plainTextEdit()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    QPlainTextEdit memo;
    KeyFilter::install(&memo, KeyKind::Digits);
    // The letter and the Return are each refused with a message, so the memo ends as 123 with no
    // line break.
    QTest::keyClicks(&memo, "1a2");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "3");
    QCOMPARE(memo.toPlainText(), QStringLiteral("123"));
    QCOMPARE(dialogs->messages(), (QStringList{digitsMessage, digitsMessage}));
}

void TestKeyFilter::dateField()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    DateField field;
    KeyFilter::install(&field, KeyKind::Digits);
    field.setCursorPosition(0);
    // Return between the day/month and the year is refused with one message, and typing continues
    // into the year.
    QTest::keyClicks(&field, "2412");
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClicks(&field, "2026");
    QCOMPARE(field.date(), QDate(2026, 12, 24));
    QCOMPARE(dialogs->messages(), QStringList{digitsMessage});
}

void TestKeyFilter::ownCharacters()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    QLineEdit field;
    // The overload with its own character set returns the filter, parented to the field.
    KeyFilter* filter = KeyFilter::install(&field, "JN", "Bitte nur J oder N eingeben!");
    QCOMPARE(filter->parent(), &field);
    // The x is refused, and J and N pass.
    QTest::keyClicks(&field, "JxN");
    QCOMPARE(field.text(), QStringLiteral("JN"));
    QCOMPARE(dialogs->messages(), QStringList{"Bitte nur J oder N eingeben!"});
}

void TestKeyFilter::noneInstallsNothing()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    QLineEdit field;
    // KeyKind::None returns null and leaves every key through without a message.
    QCOMPARE(KeyFilter::install(&field, KeyKind::None), nullptr);
    QTest::keyClicks(&field, "a 1");
    QCOMPARE(field.text(), QStringLiteral("a 1"));
    QCOMPARE(dialogs->messages(), QStringList());
}

QTEST_MAIN(TestKeyFilter)
#include "test_keyfilter.moc"
