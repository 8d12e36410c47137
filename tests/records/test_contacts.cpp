/*
 * Drives the contact person windows of the application against a real database and checks what
 * they show and what they write. Each test starts from a fresh DoctorWorld with a fixed clock and
 * five inserted people, whose ids are kept by name so a row can still be found after a test
 * renames it. Dialogs are answered ahead of time through the world's dialog queue. Modal windows
 * are handled by callbacks that must be registered before the click that opens them. Grid
 * contents, the shared context fields and the stored ANSPRECHPARTNER rows are then compared with
 * values traced from the people table below.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/AnsprPartnType.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "families/CommandTable.h"
#include "records/ansprechpartner/AnsprPartnWindows.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The three message texts of a confirmed save, in the order they are shown: the question, the
// confirmation, then the offer to save more.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
// Column names of the five kind flags, in the order of the characters in Person::flags. The
// editor's check boxes are numbered differently: CheckBox2 is Krankenkasse, not Krankenhaus.
const QStringList kindColumns { "ARZT", "KRANKENHAUS", "KRANKENKASSE", "HERSTELLER", "LIEFERANT" };

// The flags of a person, in the order of kindColumns.
struct Person {
    const char* name;
    // Position i of the flags string is written to kindColumns[i], so it must hold exactly five
    // characters of J or N.
    const char* flags; // "JNNNN": Arzt, Krankenhaus, Krankenkasse, Hersteller, Lieferant
    // Stored as TELEFON1; the different separators here are what the telephone search tests strip.
    const char* telefon = "";
    // "J" marks the row as deleted, which keeps it out of every list and search even when a flag
    // matches.
    const char* geloescht = "N";
};

// Captured in this order, which is neither the order of the names nor of any flag.
const Person people[] = {
    { "Zeller", "JNNNN", "089/1234" },
    { "Adam", "NJJNN", "0-1-2-3-4" },
    { "Meyer", "JNNJJ", "4321" },
    { "Huber", "NNNNN", "030 12 34" },
    { "Engel", "NJNNN", "", "J" },
};

// Engel is left out because its GELOESCHT is "J", so this is the insertion order of the visible
// rows only.
QStringList captureOrder()
{
    return { "Zeller", "Adam", "Meyer", "Huber" };
}


// Reads the background colour of the window's Panel1, which is how the mode shows itself.
QColor panelColour(const QWidget& window)
{
    return find<QWidget>(window, QStringLiteral("Panel1"))->palette().color(QPalette::Window);
}

// The transaction that the other windows share and that the contact windows must not end.
db::Transaction& module2Transaction()
{
    return DataModules::current().module2().IBTransaction1;
}

} // namespace

// The contact person windows on a real database: capture order, kinds as flags, the
// birth date, searching, printing, and writes that leave the lists on data module 2 open.
class TestContacts : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fixes the time so the print date in the PDF is known: 14.03.2026 09:30:05.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        RecordContext& context = ansprPartnContext();
        // Puts the shared contact context back to a known state before each test, as most tests
        // read or set its modus, id and search fields.
        resetContext(context, 1);
        m_ids.clear();
        // Inserts every person, deleted Engel included, and remembers each new id under the name
        // it was captured with.
        for (const Person& person : people)
            m_ids.insert(QString::fromLatin1(person.name), insert(person));
    }
    void cleanup()
    {
        // The world is dropped before the clock goes back to the system time.
        m_world.reset();
        Clock::useSystem();
    }

    void theListOpensInCaptureOrderUnderTheSortEntryName()
    {
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(overview.windowTitle(), QStringLiteral("Ansprechpartner-Datenbank"));
        auto* sort = find<QComboBox>(overview, QStringLiteral("ComboBox1"));
        // The combo already shows "Name" although the rows are still in capture order, not sorted
        // by name.
        QCOMPARE(sort->currentText(), QStringLiteral("Name"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), captureOrder());
        QCOMPARE(m_world->dialogs().shown(), QStringList());

        // Telephone order compares the numbers as text. '-' sorts before '3' and '3' before '8',
        // so "0-1-2-3-4" < "030 12 34" < "089/1234" < "4321".
        sort->setCurrentIndex(sort->findText(QStringLiteral("Telefon")));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { "Adam", "Huber", "Zeller", "Meyer" }));
        sort->setCurrentIndex(0);
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { "Adam", "Huber", "Meyer", "Zeller" }));

        // BitBtn1 restores both the capture order and the "Name" entry.
        press(overview, QStringLiteral("BitBtn1"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), captureOrder());
        QCOMPARE(sort->currentText(), QStringLiteral("Name"));
    }

    void modeDecidesPanelColourAndButtons_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("changeButtons");
        QTest::newRow("edit") << 1 << look::editMode() << true;
        // Review mode has its own panel colour and hides both change buttons. BitBtn3 is the
        // delete button used further down.
        QTest::newRow("review") << 2 << look::fromTColor(8454143) << false;
    }
    void modeDecidesPanelColourAndButtons()
    {
        QFETCH(int, modus);
        QFETCH(QColor, colour);
        QFETCH(bool, changeButtons);
        ansprPartnContext().modus = quint8(modus);
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(panelColour(overview), colour);
        QCOMPARE(find<QPushButton>(overview, QStringLiteral("BitBtn3"))->isVisible(), changeButtons);
        QCOMPARE(find<QPushButton>(overview, QStringLiteral("BitBtn4"))->isVisible(), changeButtons);
        // The mode changes only the look, never which rows are listed or their order.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), captureOrder());
    }

    void aReviewListOpensItsEditorReadOnly()
    {
        ansprPartnContext().modus = 2;
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        bool checked = false;
        // The callback runs when the editor opens modally. It sets checked, so the test can prove
        // the editor actually appeared.
        m_world->modal()->then([&](QDialog& editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("Einzelübersicht eines Ansprechpartners"));
            QCOMPARE(ansprPartnContext().id, m_ids.value(QStringLiteral("Meyer")));
            QCOMPARE(find<QLineEdit>(editor, QStringLiteral("Edit1"))->text(), QStringLiteral("Meyer"));
            QVERIFY(find<QLineEdit>(editor, QStringLiteral("Edit1"))->isReadOnly());
            QVERIFY(!find<QPushButton>(editor, QStringLiteral("Button1"))->isVisible());
            QVERIFY(!find<QPushButton>(editor, QStringLiteral("Button3"))->isVisible());
            QStringList ticked;
            // Walks CheckBox1 to CheckBox5 and collects the ticked labels. Meyer's "JNNJJ" must
            // give Arzt, Hersteller and Lieferant, with every box disabled in review mode.
            for (int i = 1; i <= 5; ++i) {
                auto* box = find<QCheckBox>(editor, QStringLiteral("CheckBox%1").arg(i));
                QVERIFY(!box->isEnabled());
                if (box->isChecked())
                    ticked << box->text();
            }
            QCOMPARE(ticked, (QStringList { "Arzt", "Hersteller", "Lieferant" }));
            checked = true;
            editor.reject();
        });
        // Row 3 is Meyer in capture order, which is why the context id must be Meyer's once the
        // editor is open.
        doubleClickGrid(*overview.grid(), 3, 2);
        QVERIFY(checked);
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TAnsprPartnNeuFrm") });
    }

    void changingFromTheOverviewKeepsTheListAndShowsTheChange()
    {
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        auto& dialogs = m_world->dialogs();
        m_world->modal()->then([&](QDialog& editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("'Ansprechpartner' bearbeiten"));
            find<QLineEdit>(editor, QStringLiteral("Edit1"))->setText(QStringLiteral("Adamek"));
            // CheckBox5 is Lieferant. Adam's Krankenhaus flag was already "J" and must survive the
            // save.
            find<QCheckBox>(editor, QStringLiteral("CheckBox5"))->setChecked(true);
            // Answers are queued in order: yes to the save question, then no to saving more. The
            // confirmation in between needs no answer.
            dialogs.answerYes();
            dialogs.answerNo();
            press(editor, QStringLiteral("Button1"));
        });
        doubleClickGrid(*overview.grid(), 2, 2);

        QCOMPARE(dialogs.shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // Looked up by the captured name, so it still finds the row after the rename to Adamek.
        const auto row = contact(QStringLiteral("Adam"));
        QCOMPARE(row.value(QStringLiteral("NAME")), QStringLiteral("Adamek"));
        QCOMPARE(row.value(QStringLiteral("LIEFERANT")), QStringLiteral("J"));
        QCOMPARE(row.value(QStringLiteral("KRANKENHAUS")), QStringLiteral("J"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { "Zeller", "Adamek", "Meyer", "Huber" }));
        // The row keeps its place in the grid and shows the new flag, without being sorted or
        // reloaded out of capture order.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("LIEFERANT")), (QStringList { "N", "J", "J", "N" }));
    }

    // Other windows read through the same transaction of data module 2; no write or close
    // of the contact windows may end it under them.
    void writesAndClosingLeaveOtherListsOnTheTransactionOpen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save from the overview's editor") << "save";
        QTest::newRow("delete") << "delete";
        QTest::newRow("close the overview") << "close";
    }
    void writesAndClosingLeaveOtherListsOnTheTransactionOpen()
    {
        QFETCH(QString, action);
        // Enough rows that the client cannot have them all buffered after the first fetch.
        const QString many = QStringLiteral("select a.RDB$FIELD_NAME from RDB$FIELDS a cross join RDB$RELATIONS b");
        const int expected = m_world->count(QStringLiteral("select count(*) from RDB$FIELDS a cross join RDB$RELATIONS b"));
        // Below this size the client might already hold every row, and the check would pass even
        // if the transaction had been ended.
        QVERIFY(expected > 10000);
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        db::Query other(module2Transaction(), many);
        other.execute();
        // One row is fetched before the action so the cursor is open and only partly read.
        QVERIFY(other.next());

        if (action == QLatin1String("save")) {
            m_world->modal()->then([&](QDialog& editor) {
                find<QLineEdit>(editor, QStringLiteral("Edit2"))->setText(QStringLiteral("Eva"));
                m_world->dialogs().answerYes();
                m_world->dialogs().answerNo();
                press(editor, QStringLiteral("Button1"));
            });
            // Row 1 is Zeller; Edit2 in the editor is the first name.
            doubleClickGrid(*overview.grid(), 1, 2);
            QCOMPARE(contact(QStringLiteral("Zeller")).value(QStringLiteral("VORNAME")), QStringLiteral("Eva"));
        } else if (action == QLatin1String("delete")) {
            clickGrid(*overview.grid(), 3, 2);
            // Deleting only sets GELOESCHT to "J", and the row leaves the grid.
            press(overview, QStringLiteral("BitBtn3"));
            QCOMPARE(contact(QStringLiteral("Meyer")).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
            QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), (QStringList { "Zeller", "Adam", "Huber" }));
        } else {
            // SpeedButton1 closes the overview.
            press(overview, QStringLiteral("SpeedButton1"));
            QVERIFY(!overview.isVisible());
        }

        // Starts at 1 because of the row fetched before the action.
        int rows = 1;
        try {
            while (other.next())
                ++rows;
        } catch (const db::Error& error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(rows, expected);
        // The transaction must still be running, not just the cursor readable.
        QVERIFY(module2Transaction().isActive());
    }

    void searchByKindFindsEveryPersonWithThatFlag_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("byName");
        QTest::newRow("Arzt") << "Arzt" << QStringList { "Meyer", "Zeller" };
        // Engel also has Krankenhaus set but is deleted, so only Adam is found.
        QTest::newRow("Krankenhaus") << "Krankenhaus" << QStringList { "Adam" };
        QTest::newRow("Krankenkasse") << "Krankenkasse" << QStringList { "Adam" };
        QTest::newRow("Hersteller") << "Hersteller" << QStringList { "Meyer" };
        QTest::newRow("Lieferant") << "Lieferant" << QStringList { "Meyer" };
    }
    void searchByKindFindsEveryPersonWithThatFlag()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, byName);
        // Each kind is searched twice, once in name order and once with RadioButton1, which orders
        // by the kind.
        for (const bool orderedByKind : { false, true }) {
            TAnsprPartnForm overview;
            QVERIFY(showActive(overview));
            search(overview, [&](QDialog& window) {
                QVERIFY(choose(window, QStringLiteral("ComboBox1"), kind));
                if (orderedByKind)
                    press(window, QStringLiteral("RadioButton1"));
                press(window, QStringLiteral("Button1"));
            });
            QCOMPARE(m_world->dialogs().shown(), QStringList());
            QStringList found = gridTexts(*overview.grid(), QStringLiteral("NAME"));
            if (orderedByKind) {
                // Ordering by a kind stores that kind's column name as the search sort, for
                // example "Arzt" gives "ARZT".
                QCOMPARE(ansprPartnContext().suchSortierung, kindColumns.at(kindIndex(kind)));
                found.sort(); // every row found has the same flag; their order among them is open
            }
            // Without RadioButton1 the hits come in name order, so Meyer comes before Zeller even
            // though Zeller was captured first.
            QCOMPARE(found, byName);
        }
    }

    void theOrderButtonWithoutAKindKeepsTheNameOrder()
    {
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        search(overview, [](QDialog& window) {
            // Edit2 in the search window matches the name. "e" hits Huber, Meyer and Zeller; Engel
            // is deleted and Adam has no lowercase e.
            typeInto(window, QStringLiteral("Edit2"), QStringLiteral("e"));
            press(window, QStringLiteral("RadioButton1"));
            press(window, QStringLiteral("Button1"));
        });
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        // With no kind chosen, the order button falls back to sorting by NAME.
        QCOMPARE(ansprPartnContext().suchSortierung, QStringLiteral("NAME"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { "Huber", "Meyer", "Zeller" }));
    }

    void theSearchWindowAsItOpens()
    {
        TSuMAnsprPFrm window;
        QVERIFY(showActive(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ansprechpartner-Suche"));
        auto* kinds = find<QComboBox>(window, QStringLiteral("ComboBox1"));
        QStringList entries;
        for (int i = 0; i < kinds->count(); ++i)
            entries << kinds->itemText(i);
        // The kind list ends with an empty entry, and that entry is preselected so no kind is
        // searched for by default.
        QCOMPARE(entries, (QStringList { "Arzt", "Krankenhaus", "Krankenkasse", "Hersteller", "Lieferant", "" }));
        QCOMPARE(kinds->currentIndex(), kinds->count() - 1);
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(window, QStringLiteral("Edit2")));
        bool heading = false;
        for (const QLabel* label : window.findChildren<QLabel*>())
            heading = heading || label->text() == QStringLiteral("sortiert nach:");
        QVERIFY(heading);
        // Only RadioButton1 exists; there is no second ordering option.
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("RadioButton2")));

        // Searching with every field empty only shows a message and leaves the search condition
        // empty.
        press(window, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().messages(),
                 QStringList { QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.") });
        QVERIFY(ansprPartnContext().suchBedingung.isEmpty());
    }

    void telephoneDigitsAreFoundAnywhereInTheNumber_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("byName");
        // Digits are compared with the separators removed. "1234" is inside 01234 (Adam), 0301234
        // (Huber) and 0891234 (Zeller), but not inside 4321.
        QTest::newRow("the digits inside a number") << "1234" << QStringList { "Adam", "Huber", "Zeller" };
        QTest::newRow("separators are dropped") << "12-3" << QStringList { "Adam", "Huber", "Zeller" };
        // Only Zeller's 0891234 starts with 08912.
        QTest::newRow("from the area code on") << "08912" << QStringList { "Zeller" };
        // The order of the digits counts: 4321 contains "43", while Adam's 01234 only has "34".
        QTest::newRow("the digits in their order") << "43" << QStringList { "Meyer" };
    }
    void telephoneDigitsAreFoundAnywhereInTheNumber()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, byName);
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        search(overview, [&](QDialog& window) {
            typeInto(window, QStringLiteral("Edit3"), entry);
            press(window, QStringLiteral("Button1"));
        });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), byName);
    }

    void hostileTextIsStoredAndSearchedLiterally()
    {
        // A name with quotes and SQL text, and a remark with LIKE wildcards and a backslash, must
        // be stored and matched as plain characters.
        const QString hostile = QStringLiteral("O'Brien'); delete from ANSPRECHPARTNER; --");
        const QString wildcards = QStringLiteral("50%_\\ Rabatt");
        // Mode 0 opens the editor for a new contact.
        ansprPartnContext().modus = 0;
        {
            TAnsprPartnNeuFrm editor;
            QVERIFY(showActive(editor));
            find<QLineEdit>(editor, QStringLiteral("Edit1"))->setText(hostile);
            find<QPlainTextEdit>(editor, QStringLiteral("Memo1"))->setPlainText(wildcards);
            find<QLineEdit>(editor, QStringLiteral("Edit2"))->setText(QStringLiteral("%"));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(editor, QStringLiteral("Button1"));
        }
        // Exactly one row was added, so nothing in the name was run as a statement.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ANSPRECHPARTNER")), int(std::size(people)) + 1);
        // The new contact has the highest ASPIDNR.
        const auto row = m_world->row(QStringLiteral("ANSPRECHPARTNER"), QStringLiteral("ASPIDNR"),
                                      m_world->count(QStringLiteral("select max(ASPIDNR) from ANSPRECHPARTNER")));
        QCOMPARE(row.value(QStringLiteral("NAME")), hostile);
        QCOMPARE(row.value(QStringLiteral("VORNAME")), QStringLiteral("%"));
        QCOMPARE(row.value(QStringLiteral("BEMERKUNG")), wildcards);

        const auto namesFoundBy = [&](const QString& text) {
            TAnsprPartnForm overview;
            search(overview, [&](QDialog& window) {
                typeInto(window, QStringLiteral("Edit2"), text);
                press(window, QStringLiteral("Button1"));
            });
            return gridTexts(*overview.grid(), QStringLiteral("NAME"));
        };
        // A single quote is matched literally and only the stored name contains one.
        QCOMPARE(namesFoundBy(QStringLiteral("'")), QStringList { hostile });
        QCOMPARE(namesFoundBy(QStringLiteral("'); delete")), QStringList { hostile });
        // If "%" or "_" acted as wildcards they would match every name. An empty result shows they
        // are searched as characters.
        QCOMPARE(namesFoundBy(QStringLiteral("%")), QStringList());
        QCOMPARE(namesFoundBy(QStringLiteral("_")), QStringList());
        // The row count is unchanged after the searches, so the search text did not delete
        // anything.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ANSPRECHPARTNER")), int(std::size(people)) + 1);
    }

    void aNewContactStoresEveryField()
    {
        // A department row has to exist so ComboBox2 can offer "Einkauf".
        m_world->execute(QStringLiteral("insert into ABTEILUNG (ABTEILUNG) values (:V)"), { { "V", "Einkauf" } });
        ansprPartnContext().modus = 0;
        TAnsprPartnNeuFrm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Ansprechpartner erfassen"));
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(editor, QStringLiteral("ComboBox1")));
        QVERIFY(editor.minimumSize() != editor.maximumSize()); // the user may resize it
        // Each of the three lists ends with a single-space entry, and that entry is selected when
        // the editor opens.
        for (const char* list : { "ComboBox1", "ComboBox2", "ComboBox3" }) {
            auto* box = find<QComboBox>(editor, QString::fromLatin1(list));
            QCOMPARE(box->itemText(box->count() - 1), QStringLiteral(" "));
            QCOMPARE(box->currentIndex(), box->count() - 1);
        }

        QVERIFY(choose(editor, QStringLiteral("ComboBox1"), QStringLiteral("Frau")));
        QVERIFY(choose(editor, QStringLiteral("ComboBox3"), QStringLiteral("Dr.")));
        QVERIFY(choose(editor, QStringLiteral("ComboBox2"), QStringLiteral("Einkauf")));
        // Edit3, Edit4 and Edit5 are not in telephone order: Edit4 and Edit5 go to TELEFON1 and
        // TELEFON2, and Edit3 goes to TELEFON3.
        const std::pair<const char*, const char*> texts[] = {
            { "Edit1", "Roth" },     { "Edit2", "Ida" },      { "Edit4", "089/1111" },   { "Edit5", "089/2222" },
            { "Edit3", "089/3333" }, { "Edit6", "089/4444" }, { "Edit7", "ida@example.org" },
        };
        for (const auto& [control, text] : texts)
            find<QLineEdit>(editor, QString::fromLatin1(control))->setText(QString::fromUtf8(text));
        find<QPlainTextEdit>(editor, QStringLiteral("Memo1"))->setPlainText(QStringLiteral("nur dienstags"));
        find<DateField>(editor, QStringLiteral("MaskEdit1"))->setText(QStringLiteral("01.02.1960"));
        // CheckBox2 is Krankenkasse, so the box numbers do not follow kindColumns.
        find<QCheckBox>(editor, QStringLiteral("CheckBox2"))->setChecked(true); // Krankenkasse
        find<QCheckBox>(editor, QStringLiteral("CheckBox4"))->setChecked(true); // Hersteller
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        const auto row = m_world->row(QStringLiteral("ANSPRECHPARTNER"), QStringLiteral("ASPIDNR"),
                                      m_world->count(QStringLiteral("select max(ASPIDNR) from ANSPRECHPARTNER")));
        const QHash<QString, QString> expected {
            { "ANREDE", "Frau" },       { "TITEL", "Dr." },          { "ABTEILUNG", "Einkauf" },
            { "NAME", "Roth" },         { "VORNAME", "Ida" },        { "TELEFON1", "089/1111" },
            { "TELEFON2", "089/2222" }, { "TELEFON3", "089/3333" },  { "FAX", "089/4444" },
            { "EMAIL", "ida@example.org" }, { "BEMERKUNG", "nur dienstags" }, { "GEBDATUM", "01.02.1960" },
            { "ARZT", "N" },            { "KRANKENHAUS", "N" },      { "KRANKENKASSE", "J" },
            { "HERSTELLER", "J" },      { "LIEFERANT", "N" },        { "GELOESCHT", "N" },
        };
        // On a mismatch the message names the column and the value actually stored.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(row.value(it.key()) == it.value(), qPrintable(it.key() + QLatin1Char('=') + row.value(it.key())));
    }

    void theBirthDate_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("stored");  // before; empty: NULL
        QTest::addColumn<QString>("entered"); // null: leave the field as loaded
        QTest::addColumn<QString>("expected"); // empty: NULL
        // Each row gives the mode, the date stored before the test, what is typed (a null string
        // means the field is left untouched) and the expected result (empty means NULL).
        QTest::newRow("a change elsewhere keeps it") << 1 << "17.05.1970" << QString() << "17.05.1970";
        QTest::newRow("a new date replaces it") << 1 << "17.05.1970" << "03.04.1971" << "03.04.1971";
        QTest::newRow("emptied on change stores NULL") << 1 << "17.05.1970" << DateField::emptyText << "";
        QTest::newRow("an empty date stays NULL") << 1 << "" << QString() << "";
        QTest::newRow("a new contact without a date stores NULL") << 0 << "" << QString() << "";
    }
    void theBirthDate()
    {
        QFETCH(int, modus);
        QFETCH(QString, stored);
        QFETCH(QString, entered);
        QFETCH(QString, expected);
        const int id = m_ids.value(QStringLiteral("Huber"));
        // The starting date is written straight into Huber's row; an empty string writes NULL.
        m_world->execute(QStringLiteral("update ANSPRECHPARTNER set GEBDATUM = :D where ASPIDNR = :ID"),
                         { { "D", stored.isEmpty() ? db::Value() : db::Value(QDate::fromString(stored, "dd.MM.yyyy")) },
                           { "ID", id } });
        ansprPartnContext().modus = quint8(modus);
        // A new contact has id 0, while a change edits Huber.
        ansprPartnContext().id = modus == 0 ? 0 : id;
        TAnsprPartnNeuFrm editor;
        QVERIFY(showActive(editor));
        auto* date = find<DateField>(editor, QStringLiteral("MaskEdit1"));
        // The field shows DateField::emptyText for a new contact or a NULL date, and otherwise the
        // stored date as dd.MM.yyyy.
        QCOMPARE(date->text(), modus == 0 || stored.isEmpty() ? DateField::emptyText : stored);
        if (!entered.isNull())
            date->setText(entered);
        // The name is always changed so there is something to save even when the date is not
        // touched.
        find<QLineEdit>(editor, QStringLiteral("Edit1"))->setText(QStringLiteral("Hubert"));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // A new contact is found through the highest id, a change through Huber's id.
        const int written = modus == 0 ? m_world->count(QStringLiteral("select max(ASPIDNR) from ANSPRECHPARTNER")) : id;
        const auto row = m_world->row(QStringLiteral("ANSPRECHPARTNER"), QStringLiteral("ASPIDNR"), written);
        QCOMPARE(row.value(QStringLiteral("NAME")), QStringLiteral("Hubert"));
        // Checks NULL separately, since a stored empty string would compare equal to an empty
        // expected value.
        QCOMPARE(row.value(QStringLiteral("GEBDATUM")).isNull(), expected.isEmpty());
        QCOMPARE(row.value(QStringLiteral("GEBDATUM")), expected.isEmpty() ? QString() : expected);
    }

    void thePrintListShowsTheListWithItsPageNumber()
    {
        TAnsprPartnForm overview;
        QVERIFY(showActive(overview));
        search(overview, [](QDialog& window) {
            // Searching for Arzt leaves Meyer and Zeller, in name order.
            QVERIFY(choose(window, QStringLiteral("ComboBox1"), QStringLiteral("Arzt")));
            press(window, QStringLiteral("Button1"));
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ansprechpartner.pdf"));
        QVERIFY(TPRN_AnsprPUebsFrm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();

        qsizetype at = page.indexOf(QStringLiteral("Ansprechpartner-Übersicht"));
        QVERIFY(at >= 0);
        // Each header is searched from the position of the one before it, so the headers must also
        // appear in this order.
        for (const char* header : { "Name", "Anrede", "Titel", "Telefon", "Fax", "Email", "Arzt", "Hersteller",
                                    "Lieferant", "Krankenhaus", "Krankenkasse" }) {
            at = page.indexOf(QString::fromLatin1(header), at);
            QVERIFY2(at > 0, qPrintable(QString::fromLatin1(header) + QLatin1Char('\n') + page));
        }
        const QStringList lines = page.split(QLatin1Char('\n'));
        const QString meyer = lines.filter(QStringLiteral("Meyer")).value(0);
        // The flags print in header order (Arzt, Hersteller, Lieferant, Krankenhaus,
        // Krankenkasse). For Meyer's "JNNJJ" this gives J J J N N after the telephone.
        QVERIFY2(meyer.simplified().endsWith(QStringLiteral("4321 J J J N N")), qPrintable(meyer));
        QVERIFY(page.indexOf(QStringLiteral("Meyer")) < page.indexOf(QStringLiteral("Zeller")));
        for (const char* absent : { "Adam", "Huber", "Engel" })
            QVERIFY2(!page.contains(QString::fromLatin1(absent)), absent);
        // The print stamp comes from the clock fixed in init.
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
        QVERIFY2(page.contains(QStringLiteral("Seite: 1")), qPrintable(page));
    }

    void theMenuCommandsOpenTheWindowsInTheirModes_data()
    {
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("modus");
        QTest::newRow("Neu") << CommandKind::Neu << "TAnsprPartnNeuFrm" << 0;
        QTest::newRow("Bearbeiten") << CommandKind::Bearbeiten << "TAnsprPartnForm" << 1;
        QTest::newRow("Übersicht") << CommandKind::Uebersicht << "TAnsprPartnForm" << 2;
    }
    void theMenuCommandsOpenTheWindowsInTheirModes()
    {
        QFETCH(CommandKind, kind);
        QFETCH(QString, window);
        QFETCH(int, modus);
        // A non-zero id proves that Neu resets the id to 0.
        ansprPartnContext().id = 99;
        CommandTable table;
        registerAnsprPartnWindows(table);
        QString caption;
        // Each opened window is closed at once after its title is recorded.
        m_world->modal()->then([&](QDialog& opened) {
            caption = opened.windowTitle();
            opened.reject();
        });
        QVERIFY(table.run(kind, QStringLiteral("Ansprechpartner"), nullptr, SignedInUser {}));
        QCOMPARE(m_world->modal()->opened(), QStringList { window });
        QCOMPARE(ansprPartnContext().modus, quint8(modus));
        if (modus == 0) {
            QCOMPARE(ansprPartnContext().id, 0);
            QCOMPARE(caption, QStringLiteral("Neuen Ansprechpartner erfassen"));
        } else {
            QCOMPARE(caption, QStringLiteral("Ansprechpartner-Datenbank"));
        }
    }

private:
    // Builds the insert from NAME, TELEFON1, GELOESCHT and the five kind columns, with one named
    // parameter per column. For example, Zeller's flags give ARZT "J" and the other four "N".
    int insert(const Person& person)
    {
        QStringList names { "NAME", "TELEFON1", "GELOESCHT" };
        QList<db::Value> values { person.name, person.telefon, person.geloescht };
        for (int i = 0; i < kindColumns.size(); ++i) {
            names << kindColumns.at(i);
            values << QString(QLatin1Char(person.flags[i]));
        }
        QStringList parameters;
        for (const QString& name : names)
            parameters << QLatin1Char(':') + name;
        // The rows are written through module 3's transaction, not the module 2 transaction under
        // test.
        db::Transaction& scratch = DataModules::current().module3().IBTransaction1;
        db::Query query(scratch, QStringLiteral("insert into ANSPRECHPARTNER (%1) values (%2)")
                                     .arg(names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
        query.bindAll(values);
        query.execute();
        // A retaining commit makes the row visible to the other transactions and keeps this one
        // running.
        scratch.commitRetaining();
        // The highest ASPIDNR is taken as the id of the row just inserted.
        return m_world->count(QStringLiteral("select max(ASPIDNR) from ANSPRECHPARTNER"));
    }

    // Looks a row up by the name the person was captured with, so it still works after a rename.
    QHash<QString, QString> contact(const QString& capturedAs)
    {
        return m_world->row(QStringLiteral("ANSPRECHPARTNER"), QStringLiteral("ASPIDNR"), m_ids.value(capturedAs));
    }

    static int kindIndex(const QString& kind)
    {
        // Same order as kindColumns, so the result indexes that list directly.
        return int(QStringList { "Arzt", "Krankenhaus", "Krankenkasse", "Hersteller", "Lieferant" }.indexOf(kind));
    }

    // The fill callback is registered before BitBtn2 opens the modal search window, so it runs
    // inside that window.
    void search(TAnsprPartnForm& overview, const std::function<void(QDialog&)>& fill)
    {
        m_world->modal()->then(fill);
        press(overview, QStringLiteral("BitBtn2"));
    }

    // Recreated in every init and dropped in cleanup.
    std::unique_ptr<DoctorWorld> m_world;
    // Ids of the inserted people, keyed by their captured names.
    QHash<QString, int> m_ids;
};

QTEST_MAIN(TestContacts)
#include "test_contacts.moc"
