/*
 * Tests the script-driven translation of a window. readScript loads a text file into lines, and
 * assignmentsFor picks the Target = Value pairs of one [Language] section. scriptInteger reads
 * numbers and colour names. TMultilanguage resolves each dotted target against the objects of its
 * window and writes the value to the matching property. Setting either the script or the language
 * applies the current pairs again and emits translated. A hand-built Window mirrors a translated
 * form, with two buttons of the same name to test path lookup.
 */
#include "app/language/MultiLanguage.h"
#include "app/language/ScriptInteger.h"
#include "app/language/ScriptParser.h"
#include "app/language/ScriptResource.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QVBoxLayout>

using multilanguage::ScriptAssignment;

namespace {

// A widget with an object-valued property, as a label's focus control was.
class PartnerWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QWidget* partner READ partner WRITE setPartner)

public:
    using QWidget::QWidget;
    QWidget* partner() const { return m_partner; }
    void setPartner(QWidget* partner) { m_partner = partner; }

private:
    // Starts null, so a failed Partner assignment shows as no change.
    QWidget* m_partner = nullptr;
};

// Creates a named child and adds it to the parent's layout where one exists. The panels get no
// layout, so their buttons are only parented to them.
template <typename T>
T* add(QWidget* parent, const char* name)
{
    T* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if (parent->layout())
        parent->layout()->addWidget(widget);
    return widget;
}

// A window shaped like the translated ones: panels with buttons of the same name, a page
// control, a menu with an action, lists and fields.
struct Window {
    QDialog dialog;
    QFrame* panel1;
    QFrame* panel2;
    QPushButton* panel1Button;
    QPushButton* panel2Button;
    QLabel* label;
    QGroupBox* group;
    QCheckBox* check;
    QLineEdit* edit;
    QComboBox* combo;
    QTabWidget* tabs;
    QWidget* page1;
    QWidget* page2;
    QMenu* menu;
    QAction* action;
    PartnerWidget* partnerWidget;

    // Both panels hold a button named Button1, so a path must choose by parent. The pages belong
    // to the tab widget through addTab. The menu is parented to the dialog but not laid out, so
    // its action is reached by name alone.
    Window()
    {
        dialog.setWindowTitle(QStringLiteral("Fenster"));
        new QVBoxLayout(&dialog);
        panel1 = add<QFrame>(&dialog, "Panel1");
        panel2 = add<QFrame>(&dialog, "Panel2");
        panel1Button = add<QPushButton>(panel1, "Button1");
        panel2Button = add<QPushButton>(panel2, "Button1");
        panel1Button->setText(QStringLiteral("Eins"));
        panel2Button->setText(QStringLiteral("Zwei"));
        label = add<QLabel>(&dialog, "Label1");
        group = add<QGroupBox>(&dialog, "GroupBox1");
        check = add<QCheckBox>(group, "CheckBox1");
        edit = add<QLineEdit>(&dialog, "Edit1");
        combo = add<QComboBox>(&dialog, "ComboBox1");
        tabs = add<QTabWidget>(&dialog, "PageControl1");
        page1 = new QWidget;
        page1->setObjectName(QStringLiteral("TabSheet1"));
        page2 = new QWidget;
        page2->setObjectName(QStringLiteral("TabSheet2"));
        tabs->addTab(page1, QStringLiteral("Erste"));
        tabs->addTab(page2, QStringLiteral("Zweite"));
        menu = new QMenu(&dialog);
        menu->setObjectName(QStringLiteral("Datei1"));
        action = new QAction(QStringLiteral("&Neu"), menu);
        action->setObjectName(QStringLiteral("Neu1"));
        menu->addAction(action);
        partnerWidget = add<PartnerWidget>(&dialog, "Partner1");
    }
};

// Splits on line feeds only; the texts here contain no carriage returns.
QStringList lines(const char* text)
{
    return QString::fromUtf8(text).split(u'\n');
}

// Two sections with the same targets, used to check switching between languages.
const char* const kTwoLanguages = "[Deutsch]\n"
                                  "Caption = 'Voreinstellungen'\n"
                                  "Panel1.Button1.Caption = '&Speichern'\n"
                                  "[English]\n"
                                  "Caption = 'Settings'\n"
                                  "Panel1.Button1.Caption = '&Save'\n";

} // namespace

// Registers the list type so QTest can hold it in a data column and QFETCH can read it.
Q_DECLARE_METATYPE(QList<ScriptAssignment>)

class TestMultilanguage : public QObject {
    Q_OBJECT

private slots:
    void parsesTheSectionOfTheLanguage_data();
    void parsesTheSectionOfTheLanguage();
    void readsIntegerValues_data();
    void readsIntegerValues();
    void captionMeansTheTextOfEachKindOfControl();
    void nestedPathsFollowTheObjectsInsideEachOther();
    void hintSplitsIntoToolTipAndStatusTip_data();
    void hintSplitsIntoToolTipAndStatusTip();
    void colourValuesPaintTheBackground_data();
    void colourValuesPaintTheBackground();
    void otherPropertiesUseTheQtPropertyOfThatName();
    void unknownTargetsAndUnfitValuesAreSkipped();
    void lineBreaksReachTheControl();
    void languageSwitchesAndRestores();
    void languageWithoutSectionChangesNothing();
    void settingTheScriptAppliesTheCurrentLanguage();
    void readsUtf8ScriptFiles();
};

// Section names match without regard to case and end at the first closing bracket. Lines before
// any section belong to the empty language. Lines starting with ; and lines without = are skipped,
// and blanks around the target and the value are trimmed.
void TestMultilanguage::parsesTheSectionOfTheLanguage_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<ScriptAssignment>>("expected");

    const QString two = QString::fromUtf8(kTwoLanguages);
    QTest::newRow("english section") << two << "English"
                                     << QList<ScriptAssignment>{{"Caption", "Settings"},
                                                                {"Panel1.Button1.Caption", "&Save"}};
    QTest::newRow("language in lower case") << two << "deutsch"
                                            << QList<ScriptAssignment>{{"Caption", "Voreinstellungen"},
                                                                       {"Panel1.Button1.Caption", "&Speichern"}};
    QTest::newRow("section name in upper case") << "[ENGLISH]\nCaption=Settings" << "English"
                                                << QList<ScriptAssignment>{{"Caption", "Settings"}};
    QTest::newRow("name ends at the first bracket") << "[English] old\nCaption=x" << "english"
                                                    << QList<ScriptAssignment>{{"Caption", "x"}};
    QTest::newRow("language without section") << two << "Français" << QList<ScriptAssignment>{};
    QTest::newRow("lines before the first section") << "Caption = vorne\n[Deutsch]\nCaption = hinten" << ""
                                                    << QList<ScriptAssignment>{{"Caption", "vorne"}};
    QTest::newRow("blanks, empty lines and comments")
        << "  [English]  \n\n   ; Caption = 'comment'\n   Label1.Caption   =   'Note:'   \n" << "English"
        << QList<ScriptAssignment>{{"Label1.Caption", "Note:"}};
    // Quotes go only as a matching pair around the whole value, so it's keeps its apostrophe, the
    // inner quotes around Print stay, and the lone leading quote of 'half is kept.
    QTest::newRow("value without quotes is kept") << "[a]\nLabel1.Caption = it's fine" << "a"
                                                  << QList<ScriptAssignment>{{"Label1.Caption", "it's fine"}};
    QTest::newRow("only surrounding quotes go") << "[a]\nL.Caption = 'Press \"Print\"'\nL.Hint = 'half" << "a"
                                                << QList<ScriptAssignment>{{"L.Caption", "Press \"Print\""},
                                                                           {"L.Hint", "'half"}};
    QTest::newRow("empty quoted value") << "[a]\nL.Caption = ''" << "a"
                                        << QList<ScriptAssignment>{{"L.Caption", ""}};
    // The target ends at the first =, so any later ones stay in the value. The two characters
    // backslash and n in a value become a real line break.
    QTest::newRow("target ends at the first equals sign") << "[a]\nL.Caption = 'x = y'" << "a"
                                                          << QList<ScriptAssignment>{{"L.Caption", "x = y"}};
    QTest::newRow("backslash n is a line break") << "[a]\nL.Caption = 'eins\\nzwei'" << "a"
                                                 << QList<ScriptAssignment>{{"L.Caption", "eins\nzwei"}};
    QTest::newRow("line without equals sign") << "[a]\nL.Caption\nM.Caption=m" << "a"
                                              << QList<ScriptAssignment>{{"M.Caption", "m"}};
    // [A] matches language a again after [b], so X and Y are both kept in order while the [b] pair
    // is skipped.
    QTest::newRow("repeated section adds up") << "[a]\nX.Caption=1\n[b]\nX.Caption=2\n[A]\nY.Caption=3" << "a"
                                              << QList<ScriptAssignment>{{"X.Caption", "1"}, {"Y.Caption", "3"}};
}

void TestMultilanguage::parsesTheSectionOfTheLanguage()
{
    QFETCH(QString, script);
    QFETCH(QString, language);
    QFETCH(QList<ScriptAssignment>, expected);
    const QList<ScriptAssignment> actual = multilanguage::assignmentsFor(script.split(u'\n'), language);
    // Sizes are compared first, so a missing or extra pair fails before any indexing.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].target, expected[i].target);
        QCOMPARE(actual[i].value, expected[i].value);
    }
}

// Integers come as decimal, $ hex, 0x hex or # hex, or as a colour name in any case. Hex may use
// all 32 bits, so $FFFFFFFF reads as -1, while 4294967296 is 2^32 and does not fit.
void TestMultilanguage::readsIntegerValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << "120" << true << 120;
    QTest::newRow("negative") << "-7" << true << -7;
    QTest::newRow("dollar hex") << "$FF" << true << 255;
    QTest::newRow("dollar hex fills 32 bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("0x hex") << "0x1A" << true << 26;
    QTest::newRow("hash hex") << "#FF" << true << 255;
    QTest::newRow("hash hex lower case") << "#aab870" << true << 0xAAB870;
    // Colour names put the red byte lowest, so clRed is 0x0000FF and clNavy is 0x800000.
    QTest::newRow("colour name") << "clRed" << true << 0x0000FF;
    QTest::newRow("colour name any case") << "CLNAVY" << true << 0x800000;
    QTest::newRow("money green") << "clMoneyGreen" << true << 0xC0DCC0;
    QTest::newRow("word") << "rot" << false << 0;
    // Trailing letters after digits, a # without hex digits and an empty text all give no value.
    QTest::newRow("digits then letters") << "12a" << false << 0;
    QTest::newRow("hash without hex") << "#xyz" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("too large") << "4294967296" << false << 0;
}

void TestMultilanguage::readsIntegerValues()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const auto number = multilanguage::scriptInteger(text);
    QCOMPARE(number.has_value(), valid);
    if (valid)
        QCOMPARE(*number, value);
}

// Caption maps to whatever shows text on each kind of object. A bare Caption sets the window's
// title. Labels, check boxes and actions take it as text, group boxes and menus as title, and a
// page as its tab text. A line edit has no caption, so Edit1.Caption changes neither its text nor
// its title.
void TestMultilanguage::captionMeansTheTextOfEachKindOfControl()
{
    Window w;
    TMultilanguage language(&w.dialog);
    language.setScript(lines("[English]\n"
                             "Caption = 'Window'\n"
                             "Label1.Caption = 'Label'\n"
                             "GroupBox1.Caption = 'Group'\n"
                             "CheckBox1.Caption = 'Check'\n"
                             "TabSheet2.Caption = 'Second'\n"
                             "Datei1.Caption = '&File'\n"
                             "Neu1.Caption = '&New'\n"
                             "Edit1.Caption = 'not a caption'\n"));
    language.setLanguage(QStringLiteral("English"));

    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Window"));
    QCOMPARE(w.label->text(), QStringLiteral("Label"));
    QCOMPARE(w.group->title(), QStringLiteral("Group"));
    QCOMPARE(w.check->text(), QStringLiteral("Check"));
    // Only the named page's tab changes; the first tab keeps its text.
    QCOMPARE(w.tabs->tabText(0), QStringLiteral("Erste"));
    QCOMPARE(w.tabs->tabText(1), QStringLiteral("Second"));
    QCOMPARE(w.menu->title(), QStringLiteral("&File"));
    QCOMPARE(w.action->text(), QStringLiteral("&New"));
    QCOMPARE(w.edit->text(), QString());
    QCOMPARE(w.edit->windowTitle(), QString());
}

void TestMultilanguage::nestedPathsFollowTheObjectsInsideEachOther()
{
    Window w;
    TMultilanguage language(&w.dialog);
    // Each step of a path matches an object name without regard to case, and each later step looks
    // inside the object found by the step before.
    language.setScript(lines("[a]\nPanel2.Button1.Caption = 'Second panel'\npanel1.button1.caption = 'First panel'"));
    language.setLanguage(QStringLiteral("a"));
    QCOMPARE(w.panel1Button->text(), QStringLiteral("First panel"));
    QCOMPARE(w.panel2Button->text(), QStringLiteral("Second panel"));

    // A button is found by its name inside the window wherever it sits.
    language.setScript(lines("[a]\nButton1.Caption = 'Nearest'\nPanel2.Label1.Caption = 'not inside Panel2'"));
    // setScript reapplies language a at once. The bare Button1 hits the button in Panel1, which
    // was created first. Label1 sits beside Panel2, not inside it, so its text stays empty.
    QCOMPARE(w.panel1Button->text(), QStringLiteral("Nearest"));
    QCOMPARE(w.panel2Button->text(), QStringLiteral("Second panel"));
    QCOMPARE(w.label->text(), QString());
}

// A Hint splits at the bar: the tool tip gets the part before it and the status tip the part after
// it. Without a bar, both get the whole text.
void TestMultilanguage::hintSplitsIntoToolTipAndStatusTip_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");

    QTest::newRow("short and long") << "Info|Programminformationen anzeigen" << "Info"
                                    << "Programminformationen anzeigen";
    QTest::newRow("without bar") << "Pfad suchen" << "Pfad suchen" << "Pfad suchen";
    QTest::newRow("empty long part") << "Beenden|" << "Beenden" << "";
}

void TestMultilanguage::hintSplitsIntoToolTipAndStatusTip()
{
    QFETCH(QString, hint);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    Window w;
    TMultilanguage language(&w.dialog);
    // Buttons and menu actions take hints the same way. Language A also picks section a.
    language.setScript({QStringLiteral("[a]"), QStringLiteral("Panel1.Button1.Hint = '%1'").arg(hint),
                        QStringLiteral("Neu1.Hint = '%1'").arg(hint)});
    language.setLanguage(QStringLiteral("A"));
    QCOMPARE(w.panel1Button->toolTip(), toolTip);
    QCOMPARE(w.panel1Button->statusTip(), statusTip);
    QCOMPARE(w.action->toolTip(), toolTip);
    QCOMPARE(w.action->statusTip(), statusTip);
}

// Colour values are read as integers with red in the lowest byte. $FF is red. #FF0000 puts FF in
// the top byte and so gives blue. 11188550 is 0xAAB946, giving red 70, green 185 and blue 170.
void TestMultilanguage::colourValuesPaintTheBackground_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("dollar") << "$FF" << QColor(255, 0, 0);
    QTest::newRow("hash") << "#FF0000" << QColor(0, 0, 255);
    QTest::newRow("name") << "clRed" << QColor(255, 0, 0);
    QTest::newRow("decimal") << "11188550" << QColor(70, 185, 170);
}

void TestMultilanguage::colourValuesPaintTheBackground()
{
    QFETCH(QString, value);
    QFETCH(QColor, colour);
    Window w;
    TMultilanguage language(&w.dialog);
    language.setScript({QStringLiteral("[a]"), QStringLiteral("Panel1.Color = %1").arg(value),
                        QStringLiteral("Edit1.Color = %1").arg(value)});
    language.setLanguage(QStringLiteral("a"));
    // A frame gets the Window role and background filling turned on so the colour shows. An edit
    // gets the Base role behind its text.
    QCOMPARE(w.panel1->palette().color(QPalette::Window), colour);
    QVERIFY(w.panel1->autoFillBackground());
    QCOMPARE(w.edit->palette().color(QPalette::Base), colour);
}

// Any other property name is set through the Qt property of that name, with the value converted:
// $20 to 32, True and False to booleans, a list split at \n to combo items, and a path to the
// object it names.
void TestMultilanguage::otherPropertiesUseTheQtPropertyOfThatName()
{
    Window w;
    w.combo->addItems({QStringLiteral("alt")});
    TMultilanguage language(&w.dialog);
    language.setScript(lines("[a]\n"
                             "Edit1.MaxLength = $20\n"
                             "Edit1.Text = 'Hallo'\n"
                             "CheckBox1.Checked = True\n"
                             "Panel2.Enabled = False\n"
                             "ComboBox1.Items = 'eins\\nzwei\\ndrei'\n"
                             "Partner1.Partner = Panel1.Button1\n"));
    language.setLanguage(QStringLiteral("a"));
    QCOMPARE(w.edit->maxLength(), 32);
    QCOMPARE(w.edit->text(), QStringLiteral("Hallo"));
    QVERIFY(w.check->isChecked());
    QVERIFY(!w.panel2->isEnabled());
    // Three items and not four, because the old entry alt is replaced.
    QCOMPARE(w.combo->count(), 3);
    QCOMPARE(w.combo->itemText(2), QStringLiteral("drei"));
    QCOMPARE(w.partnerWidget->partner(), w.panel1Button);
}

// Each bad line is skipped on its own and later lines still apply. Bad lines include unknown
// objects or properties, values that do not read as numbers or objects, and paths with an empty
// object or property part.
void TestMultilanguage::unknownTargetsAndUnfitValuesAreSkipped()
{
    Window w;
    w.edit->setMaxLength(10);
    TMultilanguage language(&w.dialog);
    language.setScript(lines("[a]\n"
                             "Nirgends.Caption = 'x'\n"
                             "Panel1.Nirgends.Caption = 'x'\n"
                             "Panel1.Button1.Gibtsnicht = 'x'\n"
                             "Edit1.MaxLength = viel\n"
                             "Panel1.Color = rot\n"
                             "Partner1.Partner = Nirgends\n"
                             ".Caption = 'x'\n"
                             "Label1. = 'x'\n"
                             "Label1.Caption = 'after the bad lines'\n"));
    language.setLanguage(QStringLiteral("a"));
    QCOMPARE(w.label->text(), QStringLiteral("after the bad lines"));
    QCOMPARE(w.edit->maxLength(), 10);
    QVERIFY(!w.panel1->autoFillBackground());
    // An unknown property must not be added as a dynamic property.
    QVERIFY(!w.panel1Button->property("Gibtsnicht").isValid());
    QVERIFY(!w.partnerWidget->partner());
    // An empty object name before the dot is not taken to mean the window, so its title stays.
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Fenster"));
    QCOMPARE(w.panel1Button->text(), QStringLiteral("Eins"));
}

void TestMultilanguage::lineBreaksReachTheControl()
{
    Window w;
    TMultilanguage language(&w.dialog);
    language.setScript(lines("[a]\nLabel1.Caption = 'Zeile eins\\nZeile zwei'"));
    language.setLanguage(QStringLiteral("a"));
    QCOMPARE(w.label->text(), QStringLiteral("Zeile eins\nZeile zwei"));
}

// translated fires for setScript and for each setLanguage, three times here. Switching back to
// Deutsch restores the German texts.
void TestMultilanguage::languageSwitchesAndRestores()
{
    Window w;
    TMultilanguage language(&w.dialog);
    QSignalSpy translated(&language, &TMultilanguage::translated);
    language.setScript(lines(kTwoLanguages));
    language.setLanguage(QStringLiteral("English"));
    QCOMPARE(language.language(), QStringLiteral("English"));
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(w.panel1Button->text(), QStringLiteral("&Save"));
    language.setLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Voreinstellungen"));
    QCOMPARE(w.panel1Button->text(), QStringLiteral("&Speichern"));
    QCOMPARE(translated.count(), 3);
}

// A language with no section is still stored and still announced, but the texts of the previous
// language stay in place.
void TestMultilanguage::languageWithoutSectionChangesNothing()
{
    Window w;
    TMultilanguage language(&w.dialog);
    language.setScript(lines(kTwoLanguages));
    language.setLanguage(QStringLiteral("English"));
    QSignalSpy translated(&language, &TMultilanguage::translated);
    language.setLanguage(QStringLiteral("Klingonisch"));
    QCOMPARE(language.language(), QStringLiteral("Klingonisch"));
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(w.panel1Button->text(), QStringLiteral("&Save"));
    QCOMPARE(translated.count(), 1);
}

// The language may be set before any script. The script applied later uses it, with english
// matching [English].
void TestMultilanguage::settingTheScriptAppliesTheCurrentLanguage()
{
    Window w;
    TMultilanguage language(&w.dialog);
    language.setLanguage(QStringLiteral("english"));
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Fenster"));
    language.setScript(lines(kTwoLanguages));
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Settings"));
}

void TestMultilanguage::readsUtf8ScriptFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("script.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte order mark and ends its lines with CR LF. The pair must
    // still be found and its value read as Für.
    file.write("\xEF\xBB\xBF[Deutsch]\r\nLabel1.Caption = 'F\xC3\xBCr'\r\n");
    file.close();

    const QStringList script = multilanguage::readScript(path);
    const QList<ScriptAssignment> assignments = multilanguage::assignmentsFor(script, QStringLiteral("Deutsch"));
    QCOMPARE(assignments.size(), 1);
    QCOMPARE(assignments[0].value, QStringLiteral("Für"));
    // A missing file yields an empty list rather than an error.
    QVERIFY(multilanguage::readScript(dir.filePath(QStringLiteral("fehlt.txt"))).isEmpty());
}

QTEST_MAIN(TestMultilanguage)
#include "test_multilanguage.moc"
