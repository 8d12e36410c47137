/*
 * Tests the therapist editor, overview, search, print and menu commands on a DoctorWorld database
 * under a fixed clock. Each test sets the therapist context's mode and id, builds a window and
 * enters values through the keyboard helpers. It queues answers for the questions the save path
 * asks, then compares the stored THERAPEUT row, the grid or the printed PDF. Modal dialogs such as
 * the search are driven by a callback queued with the world's modal guard before the button that
 * opens them is pressed. Rows are added with addTherapist and read back with therapist as a map
 * from column to text.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/TherapeutType.h"
#include "families/CommandTable.h"
#include "families/FieldControls.h"
#include "records/RecordWindows.h"
#include "records/therapeut/TherapeutWindows.h"
#include "widgets/Clock.h"
#include "widgets/fields/KeyFilter.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CommandKind)

namespace {

// The save path's texts, in the order they appear: the question, the confirmation, then the
// question whether to save more.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
// Shown when saving stops because the creation date is missing.
const QString noDate = QStringLiteral("Bitte geben Sie ein Datum ein.");
// Shown by a search that finds no rows.
const QString noHits = QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden.");
// Shown when the search dialog is left without a search.
const QString nothingChosen = QStringLiteral("Es wurde nichts ausgewählt, daher wird die Suche beendet!");
// The fixed clock's day: new editors show it in the date field and new rows store it.
const QDate today(2026, 3, 14);

// Types into an editable list as the keyboard does, replacing what it shows.
void typeIntoList(QWidget& window, const QString& list, const QString& text)
{
    // A non-editable list takes no typed value, so the helper throws and ends the test right here.
    auto* box = find<QComboBox>(window, list);
    if (!box->isEditable())
        throw std::runtime_error(list.toStdString() + " takes no typed value");
    // Selecting everything first makes the typed keys replace the shown entry instead of adding to
    // it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

struct FieldValue {
    QString control;
    QString column;
    QString value;
    bool typed = false; // typed into an editable list, not chosen
};

// A value for every field of the editor; the three typed values are missing from their lookups.
QList<FieldValue> everyField()
{
    // Each control is paired with the THERAPEUT column that stores its value; ComboBox5 to
    // ComboBox7 are the typed ones.
    return {
        { "ComboBox2", "ANREDE", "Frau" },
        { "ComboBox1", "BRIEFANRDEDE", "Sehr geehrte Frau" },
        { "ComboBox3", "TITEL", "Dipl.-Psych." },
        { "ComboBox4", "NAMENSZUSATZ", "von" },
        { "Edit2", "NAME", "Größe-Müller" },
        { "Edit3", "VORNAME", "Anna" },
        { "Edit4", "STRASSE", "Hauptstraße 5" },
        { "Edit5", "PLZ", "80331" },
        { "Edit6", "ORT", "München" },
        { "ComboBox8", "LAND", "A" },
        { "Memo1", "PRIVATADRESSE", "Am Hang 2\n80333 München" },
        { "Edit16", "PRIVATTELEFON", "0170/123456" },
        { "ComboBox5", "FACHARZT", "Osteopathie", true },
        { "ComboBox6", "FUNKTION", "Praxisleitung", true },
        { "ComboBox7", "ABTEILUNG", "Ambulanz", true },
        { "Edit1", "PRAXIS", "Praxis am Markt" },
        { "Edit7", "TELEFON1", "089/1234" },
        { "Edit8", "TELEFON2", "089/5678" },
        { "Edit9", "FAX", "(089) 99-99" },
        { "Edit10", "EMAIL", "praxis@example.org" },
        { "Edit11", "HOMEPAGE", "www.example.org" },
        { "Memo2", "BEMERKUNG", "Termine nur vormittags" },
        { "Memo3", "NOTIZEN", "Parkplatz im Hof" },
    };
}

// The callback is queued before SpeedButton3 is pressed, because the search dialog opens within
// that press and runs the callback there.
void pressSearch(DoctorWorld& world, TTherapeutForm& overview, const std::function<void(QDialog&)>& fill)
{
    world.modal()->then(fill);
    press(overview, QStringLiteral("SpeedButton3"));
}

} // namespace

// The therapist windows on a real database: the editor with its typed lists, name lookup and
// copied fields, the list, its search and its print, and the menu commands.
class TestTherapists : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The seconds are fixed as well, because the printed time stamp is compared to the second.
        Clock::setFixed(QDateTime(today, QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        RecordContext& context = therapeutContext();
        // Each test starts in mode 1; tests that need another mode or a record set it themselves.
        resetContext(context, 1);
    }
    void cleanup()
    {
        // The world goes before the system clock is restored.
        m_world.reset();
        Clock::useSystem();
    }

    void aNewTherapistStoresEveryFieldAndTypedValuesAreListed()
    {
        // Mode 0 with id 0 opens the editor for a new therapist.
        therapeutContext().modus = 0;
        therapeutContext().id = 0;
        {
            TTherapeutNeuForm editor;
            QVERIFY(showActive(editor));
            QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Therapeuten erfassen"));
            QCOMPARE(find<QPushButton>(editor, QStringLiteral("Button1"))->text(), QStringLiteral("&Daten &speichern"));
            // A new therapist's date field starts on the fixed day, and the country list starts on
            // D.
            QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
            QCOMPARE(shown(editor, QStringLiteral("ComboBox8")), QStringLiteral("D"));
            for (const char* name : { "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6",
                                      "ComboBox7" }) {
                auto* list = find<QComboBox>(editor, QString::fromLatin1(name));
                // Every lookup list ends with a single-space blank entry that is chosen at the
                // start. Only ComboBox5 to ComboBox7 are editable; the byte comparison picks them
                // out because the names differ only in their last digit.
                QVERIFY2(list->itemText(list->count() - 1) == QStringLiteral(" "), name);
                QVERIFY2(list->currentIndex() == list->count() - 1, name);
                QVERIFY2(list->isEditable() == (QByteArray(name) >= "ComboBox5"), name);
            }

            for (const FieldValue& field : everyField()) {
                if (field.typed)
                    typeIntoList(editor, field.control, field.value);
                else
                    enter(editor, field.control, field.value);
            }
            // Yes to saving, no to saving more, which closes the editor.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(editor, QStringLiteral("Button1"));
            QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
            QVERIFY(!editor.isVisible());
        }
        // The newest key belongs to the row just saved.
        const int id = m_world->count(QStringLiteral("select max(TIDNR) from THERAPEUT"));
        const auto row = therapist(id);
        for (const FieldValue& field : everyField())
            QVERIFY2(row.value(field.column) == field.value, qPrintable(field.column + ": " + row.value(field.column)));
        // The creation date is the fixed day, and the row starts undeleted.
        QCOMPARE(row.value(QStringLiteral("ANLAGEDATUM")), QStringLiteral("14.03.2026"));
        QCOMPARE(row.value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
        // Typed values go into the therapist row only; the field-of-practice lookup table gains no
        // entry.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from FACHGEBIET where FACHGEBIET = 'Osteopathie'")), 0);

        m_world->dialogs().clear();
        therapeutContext().modus = 1;
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(overview.windowTitle(), QStringLiteral("Therapeut-Datenbank"));
        // The overview shows the typed values as they were stored.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("FACHARZT")), QStringList { "Osteopathie" });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("FUNKTION")), QStringList { "Praxisleitung" });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("ABTEILUNG")), QStringList { "Ambulanz" });

        // The search offers the lookup table's fields of practice only.
        QStringList offered;
        // The search's field-of-practice list offers the lookup entries and an empty one, so the
        // typed value is absent. Button2 leaves the dialog without searching, which brings the
        // nothing-chosen message.
        pressSearch(*m_world, overview, [&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("  Therapeut-Suche"));
            auto* list = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            press(search, QStringLiteral("Button2"));
        });
        QCOMPARE(offered, (QStringList { "Ergotherapie", "Heilpraktik", "Logopädie", "Massage", "Physiotherapie",
                                         "Psychotherapie", "" }));
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TSuMTherapFrm") });
        QCOMPARE(m_world->dialogs().messages(), QStringList { nothingChosen });
    }

    void aChangeLoadsTypedValuesAndUpdatesOnlyThatRow()
    {
        // A second row proves that saving changes only the edited one.
        const int other
            = addTherapist({ { QStringLiteral("NAME"), "Andere" }, { QStringLiteral("FACHARZT"), "Massage" } });
        // Typed list values, a country other than the default and an old creation date must all
        // load into the editor.
        const int id = addTherapist({ { QStringLiteral("NAME"), "Kern" }, { QStringLiteral("VORNAME"), "Jan" },
                                      { QStringLiteral("FACHARZT"), "Osteopathie" },
                                      { QStringLiteral("FUNKTION"), "Praxisleitung" },
                                      { QStringLiteral("LAND"), "NL" },
                                      { QStringLiteral("ANLAGEDATUM"), QDate(2001, 2, 3) },
                                      { QStringLiteral("GELOESCHT"), "N" } });
        const auto before = therapist(id);
        const auto otherBefore = therapist(other);
        therapeutContext().modus = 1;
        therapeutContext().id = id;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Therapeuten bearbeiten"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox5")), QStringLiteral("Osteopathie"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox6")), QStringLiteral("Praxisleitung"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox8")), QStringLiteral("NL"));
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("03.02.2001"));

        enter(editor, QStringLiteral("Edit3"), QStringLiteral("Jana"));
        typeIntoList(editor, QStringLiteral("ComboBox7"), QStringLiteral("Tagesklinik"));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // The expected row is the old one with only the two edited columns changed.
        auto expected = before;
        expected[QStringLiteral("VORNAME")] = QStringLiteral("Jana");
        expected[QStringLiteral("ABTEILUNG")] = QStringLiteral("Tagesklinik");
        const auto after = therapist(id);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString stored = after.value(it.key());
            // Columns stored empty by the insert above come back as empty texts.
            QVERIFY2(stored == it.value() || (it.value().isNull() && stored.isEmpty()),
                     qPrintable(it.key() + ": " + stored));
        }
        QCOMPARE(therapist(other), otherBefore);
        // Still two rows, so editing never inserted a new one.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from THERAPEUT")), 2);
    }

    void aValueTypedIntoTheBlankEntryIsStoredAsSeen()
    {
        // The list starts on the blank "none" entry; typing after it must not store the blank.
        therapeutContext().modus = 0;
        therapeutContext().id = 0;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Kern"));
        QLineEdit* typed = find<QComboBox>(editor, QStringLiteral("ComboBox5"))->lineEdit();
        typed->setFocus();
        // The cursor goes after the blank entry's space, so the keys land behind it; the stored
        // value must be the typed word without the blank.
        typed->end(false);
        QTest::keyClicks(typed, QStringLiteral("Osteopathie"));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from THERAPEUT where FACHARZT = 'Osteopathie'")), 1);
    }

    // Each row sets surname and first name on the edited therapist, whose date field is empty. The
    // date check is skipped only when both names match an existing row, ignoring case. One
    // matching name alone is not enough, and the row's own unchanged name counts as a match.
    void nameLookupDecidesWhetherTheDateIsChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("checked");
        QTest::newRow("a new name needs the date") << "Neu" << "Eva" << true;
        QTest::newRow("an existing name in other case does not") << "kern" << "JAN" << false;
        QTest::newRow("the surname alone is not a match") << "Kern" << "Eva" << true;
        QTest::newRow("the first name alone is not a match") << "Berg" << "Jan" << true;
        QTest::newRow("the unchanged name matches itself") << "Alt" << "Eva" << false;
    }
    void nameLookupDecidesWhetherTheDateIsChecked()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstName);
        QFETCH(bool, checked);
        // The existing therapist the names are looked up against; it has a creation date.
        addTherapist({ { QStringLiteral("NAME"), "Kern" }, { QStringLiteral("VORNAME"), "Jan" },
                       { QStringLiteral("ANLAGEDATUM"), today } });
        // The edited therapist has no creation date, so its date field shows only the mask.
        const int id = addTherapist({ { QStringLiteral("NAME"), "Alt" }, { QStringLiteral("VORNAME"), "Eva" } });
        const auto before = therapist(id);
        therapeutContext().modus = 1;
        therapeutContext().id = id;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("  .  .    "));
        enter(editor, QStringLiteral("Edit2"), name);
        enter(editor, QStringLiteral("Edit3"), firstName);
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        const auto after = therapist(id);
        // When the date is checked, saving stops at the date message, the editor stays open and
        // the row is unchanged. Otherwise both names are saved and the creation date stays empty.
        if (checked) {
            QCOMPARE(m_world->dialogs().shown(), QStringList { noDate });
            QVERIFY(editor.isVisible());
            QCOMPARE(after, before);
        } else {
            QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
            QCOMPARE(after.value(QStringLiteral("NAME")), name);
            QCOMPARE(after.value(QStringLiteral("VORNAME")), firstName);
            QVERIFY(after.value(QStringLiteral("ANLAGEDATUM")).isNull());
        }
    }

    // Leaving the first telephone field copies its area code, everything up to and including the
    // separator, into the second telephone, the fax and the private phone. '089/123456' gives
    // '089/', '0711-98765' gives '0711-', and a number with no '/' or '-' gives an empty text.
    // Editing an existing therapist copies nothing, so its stored '040/2' stays.
    void areaCodeFillsBothPhonesAndThePrivatePhoneOfANewTherapist_data()
    {
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("areaCode");
        QTest::newRow("slash") << false << "089/123456" << "089/";
        QTest::newRow("hyphen") << false << "0711-98765" << "0711-";
        QTest::newRow("no separator empties") << false << "0891234" << "";
        QTest::newRow("changing a therapist copies nothing") << true << "089/123456" << "040/2";
    }
    void areaCodeFillsBothPhonesAndThePrivatePhoneOfANewTherapist()
    {
        QFETCH(bool, changing);
        QFETCH(QString, number);
        QFETCH(QString, areaCode);
        const int id = addTherapist({ { QStringLiteral("NAME"), "Kern" }, { QStringLiteral("TELEFON2"), "040/2" },
                                      { QStringLiteral("FAX"), "040/2" },
                                      { QStringLiteral("PRIVATTELEFON"), "040/2" } });
        therapeutContext().modus = changing ? 1 : 0;
        therapeutContext().id = changing ? id : 0;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        // For a new therapist the three fields are filled first, so the check shows that they are
        // overwritten, or emptied.
        if (!changing) {
            for (const char* control : { "Edit8", "Edit9", "Edit16" })
                enter(editor, QString::fromLatin1(control), QStringLiteral("111"));
        }

        // The copy happens when the focus leaves Edit7 for Edit10.
        enterAndLeave(editor, QStringLiteral("Edit7"), number, QStringLiteral("Edit10"));

        for (const char* control : { "Edit8", "Edit9", "Edit16" })
            QVERIFY2(shown(editor, QString::fromLatin1(control)) == areaCode, control);
    }

    // Leaving each address field rebuilds Edit1 as 'postcode town, street', leaving out missing
    // parts: the street alone gives just the street, and an added postcode puts itself and a comma
    // in front. Memo1 holds the postcode and, once the town is known, 'postcode town, ' with a
    // trailing comma.
    void addressIsComposedFromStreetPostcodeAndTown()
    {
        therapeutContext().modus = 0;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        enterAndLeave(editor, QStringLiteral("Edit4"), QStringLiteral("Ring 1"), QStringLiteral("Edit5"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Ring 1"));
        enterAndLeave(editor, QStringLiteral("Edit5"), QStringLiteral("80331"), QStringLiteral("Edit6"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("80331, Ring 1"));
        QCOMPARE(shown(editor, QStringLiteral("Memo1")), QStringLiteral("80331"));
        enterAndLeave(editor, QStringLiteral("Edit6"), QStringLiteral("München"), QStringLiteral("Edit7"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("80331 München, Ring 1"));
        QCOMPARE(shown(editor, QStringLiteral("Memo1")), QStringLiteral("80331 München, "));
    }

    void telephoneFieldsRefuseOtherKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // The three office numbers share one tooltip; the private phone has its own.
        const QString phoneHint = QStringLiteral("Bitte nur Zahlen, '-' oder '/'  eingeben.");
        QTest::newRow("1.Telefon") << "Edit7" << phoneHint;
        QTest::newRow("2.Telefon") << "Edit8" << phoneHint;
        QTest::newRow("Fax") << "Edit9" << phoneHint;
        QTest::newRow("Privattelefon") << "Edit16" << "Nur Zahlen, - oder / eingeben.";
    }
    void telephoneFieldsRefuseOtherKeys()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        therapeutContext().modus = 0;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        auto* edit = find<QLineEdit>(editor, control);
        QCOMPARE(edit->toolTip(), hint);
        edit->setFocus();
        // Digits, '+', parentheses, '-' and '/' are accepted without any message.
        QTest::keyClicks(edit, QStringLiteral("+49(089)12-3/4"));
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        // A letter is dropped and brings the key filter's telephone message.
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QStringLiteral("+49(089)12-3/4"));
        QCOMPARE(m_world->dialogs().shown(), QStringList { KeyFilter::telephoneMessage });
    }

    void clearingEmptiesAllButTheCountry()
    {
        therapeutContext().modus = 0;
        TTherapeutNeuForm editor;
        QVERIFY(showActive(editor));
        for (const FieldValue& field : everyField()) {
            if (field.typed)
                typeIntoList(editor, field.control, field.value);
            else
                enter(editor, field.control, field.value);
        }
        // Button3 clears the editor: text fields become empty and lists return to their blank
        // entry, while the country keeps its value and the date field keeps the fixed day.
        press(editor, QStringLiteral("Button3"));
        for (const FieldValue& field : everyField()) {
            const QString expected = field.column == QLatin1String("LAND") ? field.value
                : field.control.startsWith(QLatin1String("ComboBox"))     ? QStringLiteral(" ")
                                                                          : QString();
            QVERIFY2(shown(editor, field.control) == expected, qPrintable(field.control));
        }
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
    }

    // Each sort entry's index, its label and the names in the order it gives. Postcodes sort as
    // text (01067, 20095, 80331), towns alphabetically (Aachen, Bremen, Dresden).
    void theListSortsByItsFourChoices_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Name") << 0 << "Name" << QStringList { "Albers", "Becker", "Cramer" };
        QTest::newRow("PLZ") << 1 << "PLZ" << QStringList { "Cramer", "Albers", "Becker" };
        QTest::newRow("Ort") << 2 << "Ort" << QStringList { "Becker", "Cramer", "Albers" };
        QTest::newRow("Fachgebiet") << 3 << "Fachgebiet" << QStringList { "Cramer", "Becker", "Albers" };
    }
    void theListSortsByItsFourChoices()
    {
        QFETCH(int, entry);
        QFETCH(QString, label);
        QFETCH(QStringList, names);
        const auto add = [&](const char* name, const char* plz, const char* ort, const char* fach,
                             const char* deleted) {
            addTherapist({ { QStringLiteral("NAME"), name }, { QStringLiteral("PLZ"), plz },
                           { QStringLiteral("ORT"), ort }, { QStringLiteral("FACHARZT"), fach },
                           { QStringLiteral("GELOESCHT"), deleted } });
        };
        add("Albers", "20095", "Dresden", "Psychotherapie", "N");
        add("Becker", "80331", "Aachen", "Massage", "N");
        add("Cramer", "01067", "Bremen", "Ergotherapie", "N");
        // A deleted row that would sort first under every choice; it must never appear.
        add("Aaron", "00001", "Aalen", "Aaa", "J");
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        QCOMPARE(grid.columnCount(), 25);
        QCOMPARE(grid.columnWidth(0), 0);
        QCOMPARE(grid.cellText(0, gridColumnOf(grid, QStringLiteral("FACHARZT"))), QStringLiteral("Fachgebiet"));
        QCOMPARE(grid.columnWidth(gridColumnOf(grid, QStringLiteral("PRIVATADRESSE")) - 1), 250);
        auto* sort = find<QComboBox>(overview, QStringLiteral("ComboBox1"));
        QCOMPARE(sort->count(), 4);
        QCOMPARE(sort->itemText(entry), label);
        // Switching away first makes the next setCurrentIndex a real change. QComboBox emits no
        // change for the index it already has, so entry 0 would otherwise never re-sort.
        sort->setCurrentIndex((entry + 1) % 4);
        sort->setCurrentIndex(entry);
        QCOMPARE(gridTexts(grid, QStringLiteral("NAME")), names);
        // Sorting shows no messages.
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    void doubleClickOpensTheEditorInTheListsMode_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("caption");
        QTest::newRow("edit") << 1 << "Therapeuten bearbeiten";
        QTest::newRow("review stays review") << 2 << "Therapeuten-Einzelübersicht";
    }
    // The overview hands its own mode to the editor: a double-click in review mode opens a review
    // editor without its save button. The context is left pointing at the clicked row.
    void doubleClickOpensTheEditorInTheListsMode()
    {
        QFETCH(int, modus);
        QFETCH(QString, caption);
        const int id = addTherapist({ { QStringLiteral("NAME"), "Kern" } });
        therapeutContext().modus = quint8(modus);
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        QString opened;
        QString name;
        bool saveVisible = true;
        m_world->modal()->then([&](QDialog& editor) {
            opened = editor.windowTitle();
            name = shown(editor, QStringLiteral("Edit2"));
            saveVisible = find<QPushButton>(editor, QStringLiteral("Button1"))->isVisible();
            editor.reject();
        });
        doubleClickGrid(*overview.grid(), 1, 2);
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TTherapeutNeuForm") });
        QCOMPARE(opened, caption);
        QCOMPARE(name, QStringLiteral("Kern"));
        QCOMPARE(saveVisible, modus == 1);
        QCOMPARE(therapeutContext().id, id);
        QCOMPARE(int(therapeutContext().modus), modus);
    }

    void deleteMarksTheRowDeletedWithoutAsking()
    {
        const int keep = addTherapist({ { QStringLiteral("NAME"), "Albers" } });
        const int gone = addTherapist({ { QStringLiteral("NAME"), "Becker" } });
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        // Grid row 2 is the second name in order. Deleting asks nothing and only marks the row:
        // GELOESCHT becomes 'J', the name stays, the other row is untouched and the list drops the
        // marked one.
        clickGrid(*overview.grid(), 2, 2);
        press(overview, QStringLiteral("BitBtn3"));
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        QCOMPARE(therapist(gone).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
        QCOMPARE(therapist(gone).value(QStringLiteral("NAME")), QStringLiteral("Becker"));
        QCOMPARE(therapist(keep).value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), QStringList { "Albers" });
    }

    // Each row fills one search control, may press an order radio button, and expects the names in
    // grid order. Texts match anywhere, ignoring case: 'mei' finds Meier and Schmeing. The
    // postcode matches its start: '803' finds 80331 and 80335, not 80469. The telephone compares
    // digits only, so '089 / 12-34' finds 089/1234 and 089-12-34 but not 089/1243. Without a radio
    // button the hits come in name order.
    void searchCriteriaFindTheirRowsInTheChosenOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("field of practice") << "ComboBox1" << "Physiotherapie" << "" << QStringList { "Meier" };
        QTest::newRow("name, lower case") << "Edit2" << "mei" << "" << QStringList { "Meier", "Schmeing" };
        QTest::newRow("street") << "Edit3" << "müller" << "" << QStringList { "O'Brien" };
        QTest::newRow("postcode begins with") << "Edit4" << "803" << "" << QStringList { "Meier", "Wegner" };
        QTest::newRow("town") << "Edit5" << "münch" << "" << QStringList { "Meier", "O'Brien", "Wegner" };
        QTest::newRow("telephone digits") << "Edit6" << "089 / 12-34" << "" << QStringList { "Meier", "O'Brien" };
        // The three hits in München, ordered by field of practice, by street and by postcode in
        // turn.
        QTest::newRow("ordered by field of practice")
            << "Edit5" << "münch" << "RadioButton1" << QStringList { "O'Brien", "Meier", "Wegner" };
        QTest::newRow("ordered by street")
            << "Edit5" << "münch" << "RadioButton2" << QStringList { "Wegner", "Meier", "O'Brien" };
        QTest::newRow("ordered by postcode")
            << "Edit5" << "münch" << "RadioButton3" << QStringList { "Meier", "Wegner", "O'Brien" };
        QTest::newRow("nothing found") << "Edit2" << "niemand" << "" << QStringList {};
    }
    void searchCriteriaFindTheirRowsInTheChosenOrder()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, radio);
        QFETCH(QStringList, found);
        addSearchedTherapists();
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        pressSearch(*m_world, overview, [&](QDialog& search) {
            // Lists are set by choosing an exact entry, the other controls by typing.
            if (control.startsWith(QLatin1String("ComboBox")))
                QVERIFY(choose(search, control, text));
            else
                typeInto(search, control, text);
            if (!radio.isEmpty())
                press(search, radio);
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), found);
        // The no-hits message appears only when nothing is found.
        QCOMPARE(m_world->dialogs().messages(), found.isEmpty() ? QStringList { noHits } : QStringList());
    }

    void nothingEnteredEndsTheSearch()
    {
        addSearchedTherapists();
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        const QStringList before = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        pressSearch(*m_world, overview, [&](QDialog& search) {
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("mei"));
            // Button3 empties the filled field, so the search then finds every control empty. The
            // dialog reports that, the search ends with the nothing-chosen message, and the list
            // stays as it was.
            press(search, QStringLiteral("Button3"));
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(m_world->dialogs().messages(),
                 (QStringList { QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet."),
                                nothingChosen }));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), before);
    }

    void thePrintedListHoldsTheFoundRows()
    {
        addSearchedTherapists();
        TTherapeutForm overview;
        QVERIFY(showActive(overview));
        pressSearch(*m_world, overview, [&](QDialog& search) {
            typeInto(search, QStringLiteral("Edit5"), QStringLiteral("münchen"));
            press(search, QStringLiteral("RadioButton2")); // by street
            press(search, QStringLiteral("Button1"));
        });
        const QStringList names = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        QCOMPARE(names, (QStringList { "Wegner", "Meier", "O'Brien" }));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("therapeuten.pdf"));
        // The print runs the overview's current statement, so it holds the three found rows in
        // their street order.
        QVERIFY(TPRN_TherapUebsFrm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();
        // Each heading is searched from where the previous one was found, so the headings must
        // appear in this order after the title. The names must then follow in grid order.
        qsizetype at = page.indexOf(QStringLiteral("Therapeut-Übersicht"));
        QVERIFY(at >= 0);
        for (const char* header : { "Name:", "Anrede:", "Titel:", "Telefon:", "PLZ:", "Ort:", "Strasse:", "Funktion:",
                                    "Fachgebiet:" }) {
            at = page.indexOf(QString::fromLatin1(header), at);
            QVERIFY2(at > 0, header);
        }
        for (const QString& name : names) {
            const qsizetype next = page.indexOf(name, at);
            QVERIFY2(next > at, qPrintable(name));
            at = next;
        }
        // Rows the search left out must not be printed; Münster is the town that was left out.
        for (const char* absent : { "Schmeing", "Bauer", "Münster" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
        // The printed line holding Wegner must carry that row's other values.
        const QString wegner = page.split(QLatin1Char('\n')).filter(QStringLiteral("Wegner")).value(0);
        for (const char* value :
             { "Herr", "089/1243", "80335", "München", "Karlsplatz 1", "Leitung", "Psychotherapie" })
            QVERIFY2(wegner.contains(QString::fromUtf8(value)), qPrintable(wegner));
        // The time stamp comes from the fixed clock, down to its seconds.
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
    }

    void menuCommandsOpenTheTherapistWindows_data()
    {
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("modus");
        QTest::newRow("Neu") << CommandKind::Neu << "TTherapeutNeuForm" << 0;
        QTest::newRow("Bearbeiten") << CommandKind::Bearbeiten << "TTherapeutForm" << 1;
        QTest::newRow("Übersicht") << CommandKind::Uebersicht << "TTherapeutForm" << 2;
    }
    void menuCommandsOpenTheTherapistWindows()
    {
        QFETCH(CommandKind, kind);
        QFETCH(QString, window);
        QFETCH(int, modus);
        CommandTable table;
        registerRecordWindows(table);
        // The Therapeut item must be registered for each command kind before it can run.
        QVERIFY(table.isAvailable(kind, QStringLiteral("Therapeut")));
        // Mode 9 is no command's target, so the value read inside the dialog proves that the
        // command set it.
        therapeutContext().modus = 9;
        int seen = -1;
        m_world->modal()->then([&](QDialog& opened) {
            seen = therapeutContext().modus;
            opened.reject();
        });
        QVERIFY(table.run(kind, QStringLiteral("Therapeut"), nullptr, SignedInUser {}));
        // Neu opens the editor; Bearbeiten and Übersicht both open the list, in modes 1 and 2.
        QCOMPARE(m_world->modal()->opened(), QStringList { window });
        QCOMPARE(seen, modus);
    }

private:
    // Inserts a therapist row through the world and returns the key it received, which tests use
    // as the context id.
    int addTherapist(DoctorWorld::Columns columns)
    {
        return m_world->insert(QStringLiteral("THERAPEUT"), QStringLiteral("TIDNR"), columns);
    }
    // Reads one row back as a map from column name to text.
    QHash<QString, QString> therapist(int id)
    {
        return m_world->row(QStringLiteral("THERAPEUT"), QStringLiteral("TIDNR"), id);
    }

    // Six therapists with distinct postcodes, streets, towns, fields and telephones, for the
    // search and print tests. The last is marked deleted, yet it matches Meier's name start,
    // postcode start, town, field and telephone. It would therefore show up in those results if
    // deleted rows were searched.
    void addSearchedTherapists()
    {
        const auto add = [&](const char* name, const char* plz, const char* strasse, const char* ort,
                             const char* fach, const char* telefon, const char* deleted = "N") {
            addTherapist({ { QStringLiteral("NAME"), name }, { QStringLiteral("ANREDE"), "Herr" },
                           { QStringLiteral("PLZ"), plz }, { QStringLiteral("STRASSE"), strasse },
                           { QStringLiteral("ORT"), ort }, { QStringLiteral("FACHARZT"), fach },
                           { QStringLiteral("FUNKTION"), "Leitung" }, { QStringLiteral("TELEFON1"), telefon },
                           { QStringLiteral("GELOESCHT"), deleted } });
        };
        add("Meier", "80331", "Lindwurmstraße 3", "München", "Physiotherapie", "089/1234");
        add("Schmeing", "48143", "Domplatz 1", "Münster", "Ergotherapie", "0251/77");
        add("Bauer", "10115", "Invalidenstraße 9", "Berlin", "Massage", "030/1234");
        add("O'Brien", "80469", "Müllerstraße 40", "München", "Logopädie", "089-12-34");
        add("Wegner", "80335", "Karlsplatz 1", "München", "Psychotherapie", "089/1243");
        add("Meierhof", "80336", "Ring 1", "München", "Physiotherapie", "089/1234", "J");
    }

    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestTherapists)
#include "test_therapists.moc"
