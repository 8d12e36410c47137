/*
 * Drives the doctor search window the way a user does and checks what reaches the doctor list.
 * Before each test, init builds a fresh DoctorWorld with seven live doctors and one doctor flagged
 * as deleted, and cleanup discards that world. Each test shows the list, opens the search from it
 * through the world's modal runner, types, pastes, chooses or presses in the window, and then
 * compares the grid, the scripted messages and the shared search context. The data-driven tests
 * pass their criteria as Entries rows.
 */
#include "DoctorWorld.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"

#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// Told whenever the window ends without a search condition. That happens after cancelling, and
// also right after nothingEntered.
const QString nothingChosen = QStringLiteral("Es wurde nichts ausgewählt, daher wird die Suche beendet!");
const QString nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");
// Told only when a started search matches no row, so an empty expected list must come with exactly
// this message.
const QString noHits = QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden.");

// One entry of the search window: an edit typed into or a list entry chosen.
struct Entry {
    // Object name of the control in the search window. Names that start with ComboBox are chosen
    // from the list; all other names are edits that receive the text.
    QString control;
    // Text to type or paste, or the exact list entry to choose.
    QString text;
};
using Entries = QList<Entry>;

} // namespace

// QTest::addColumn<Entries> needs Entries registered as a metatype before it can store rows of
// that type.
Q_DECLARE_METATYPE(Entries)

// "Arzt-Suche" driven from the doctor list as a user does it: the list's search button
// opens the window, the criteria are typed, "&Starten" hands the condition to the list.
class TestDoctorSearch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // Every doctor seeded here is live, with GELOESCHT set to 'N', and has a telephone number
        // so that the digit search has something to compare.
        const auto add = [&](const char* name, const char* plz, const char* strasse, const char* ort,
                             const char* facharzt, const char* telefon) {
            m_world->insertDoctor({ { QStringLiteral("NAME"), name },
                                    { QStringLiteral("PLZ"), plz },
                                    { QStringLiteral("STRASSE"), strasse },
                                    { QStringLiteral("ORT"), ort },
                                    { QStringLiteral("FACHARZT"), facharzt },
                                    { QStringLiteral("TELEFON1"), telefon },
                                    { QStringLiteral("GELOESCHT"), "N" } });
        };
        // Meier's 089/1234 and O'Brien's 089-12-34 share the digits 0891234, but Wegner's 089/1243
        // does not. A digit search must therefore find the first two and skip the third.
        add("Meier", "80331", "Lindwurmstraße 3", "München", "Innere Medizin", "089/1234");
        add("Schmeing", "48143", "Domplatz 1", "Münster", "Chirurgie", "0251/77");
        add("Bauer", "10115", "Invalidenstraße 9", "Berlin", "Allgemeinmedizin", "030/1234");
        add("O'Brien", "80469", "Müllerstraße 40", "München", "Urologie", "089-12-34");
        // Pro%zent sits next to Prozent so that a percent sign read literally can be told apart
        // from one read as a wildcard.
        add("Pro%zent", "70173", "Königstraße 2", "Stuttgart", "Neurologie", "0711/55");
        add("Prozent", "70174", "Schloßstraße 8", "Stuttgart", "Radiologie", "0711/66");
        add("Wegner", "80335", "Karlsplatz 1", "München", "Augenheilkunde", "089/1243");
        // Deleted doctors are never found.
        m_world->insertDoctor({ { QStringLiteral("NAME"), "Meierhof" },
                                { QStringLiteral("TELEFON1"), "089/1234" },
                                { QStringLiteral("GELOESCHT"), "J" } });
    }
    // Releasing the world here means the next init starts with its own newly built world.
    void cleanup() { m_world.reset(); }

    void criteriaFindTheirRows_data()
    {
        QTest::addColumn<Entries>("entries");
        // The default order follows the specialty column, for example Augenheilkunde before Innere
        // Medizin before Urologie.
        QTest::addColumn<QStringList>("found"); // in the default order, by specialty

        // "089 / 12-34" reduces to the digits 0891234. That matches Meier and O'Brien. It also
        // matches Meierhof, which is left out because it is deleted.
        QTest::newRow("telephone digits whatever the separators")
            << Entries { { "Edit5", "089 / 12-34" } } << QStringList { "Meier", "O'Brien" };
        // The search does not depend on case, and the term may sit anywhere in the name. Schmeing
        // comes before Meier because Chirurgie sorts before Innere Medizin.
        QTest::newRow("lower-case name inside the name")
            << Entries { { "Edit1", "mei" } } << QStringList { "Schmeing", "Meier" };
        QTest::newRow("name with a quote") << Entries { { "Edit1", "o'bri" } } << QStringList { "O'Brien" };
        // As a wildcard, "o%z" would also match Prozent, since an o is followed later by a z. Only
        // Pro%zent holds the literal sequence.
        QTest::newRow("percent sign only as itself")
            << Entries { { "Edit1", "o%z" } } << QStringList { "Pro%zent" };
        // The postcode is matched from its start. "803" finds 80331 and 80335, while "033" lies
        // inside both and still finds nothing.
        QTest::newRow("postcode begins with") << Entries { { "Edit2", "803" } } << QStringList { "Wegner", "Meier" };
        QTest::newRow("postcode does not match inside") << Entries { { "Edit2", "033" } } << QStringList {};
        QTest::newRow("street with umlaut") << Entries { { "Edit3", "müller" } } << QStringList { "O'Brien" };
        QTest::newRow("town") << Entries { { "Edit4", "münch" } }
                              << QStringList { "Wegner", "Meier", "O'Brien" };
        QTest::newRow("specialty") << Entries { { "ComboBox1", "Chirurgie" } } << QStringList { "Schmeing" };
        // Every criterion narrows the result further. Of the three München doctors, Wegner and
        // Meier contain "er" and O'Brien does not.
        QTest::newRow("several criteria narrow")
            << Entries { { "Edit4", "münchen" }, { "Edit1", "er" } } << QStringList { "Wegner", "Meier" };
        QTest::newRow("all criteria must hold")
            << Entries { { "Edit4", "münchen" }, { "Edit5", "0891234" }, { "ComboBox1", "Urologie" } }
            << QStringList { "O'Brien" };
    }
    // Opens the search once, enters the row's criteria in their given order and starts it. It then
    // checks that only the search window was opened, that the grid shows the expected names, that
    // the message appears exactly when nothing is found, and that the doctor count is unchanged.
    void criteriaFindTheirRows()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, found);
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        // Taken before the search so that the last check proves searching neither adds nor removes
        // doctors.
        const int before = m_world->doctorCount();

        searchFrom(modal, overview, [&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Arzt-Suche"));
            for (const Entry& entry : entries) {
                // An entry that is not in the list makes choose return false, which fails the row
                // instead of silently searching without it.
                if (entry.control.startsWith(QLatin1String("ComboBox")))
                    QVERIFY(choose(search, entry.control, entry.text));
                else
                    typeInto(search, entry.control, entry.text);
            }
            press(search, QStringLiteral("Button1"));
        });

        // Each search opens exactly one modal window, the search window itself.
        QCOMPARE(modal->opened(), QStringList { QStringLiteral("TSuMArztForm") });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), found);
        QCOMPARE(dialogs.messages(), found.isEmpty() ? QStringList { noHits } : QStringList());
        QCOMPARE(m_world->doctorCount(), before);
    }

    // Both edits run into the same 16000-character limit, and the refusal names each one by its
    // own caption.
    void anEntryBeyondAnyColumnIsRefusedNamingTheCriterion_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("telephone digits") << "Edit5" << "Telefonnr.";
        QTest::newRow("name") << "Edit1" << "Name";
    }
    void anEntryBeyondAnyColumnIsRefusedNamingTheCriterion()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" } });
        TArztForm overview;
        QVERIFY(showActive(overview));
        bool stayedOpen = false;
        searchFrom(m_world->modal(), overview, [&](QDialog& search) {
            // 17000 characters is more than the 16000 limit that the refusal message states.
            find<QLineEdit>(search, control)->setText(QString(17000, QLatin1Char('7'))); // pasted
            press(search, QStringLiteral("Button1"));
            // Read right after the first press: a refused search must leave the window open, not
            // accepted.
            stayedOpen = search.result() != QDialog::Accepted;
            // The limit told is one that really works.
            find<QLineEdit>(search, control)->setText(QString(16000, QLatin1Char('7')));
            press(search, QStringLiteral("Button1"));
        });
        QVERIFY(stayedOpen);
        // There are two messages. The first is the refusal for 17000 characters. The second is
        // noHits from the accepted 16000-character search, because no doctor's name or telephone
        // holds that many sevens.
        QCOMPARE(m_world->dialogs().messages().size(), 2);
        QCOMPARE(m_world->dialogs().messages().last(), noHits);
        QCOMPARE(m_world->dialogs().messages().first(),
                 QStringLiteral("Der Suchbegriff im Feld „%1“ ist zu lang: höchstens 16000 Zeichen, eingegeben 17000.")
                     .arg(caption));
    }

    // Terms exactly as long as a column still find the long doctor. One character more, or a
    // specialty that no doctor row holds, ends with noHits and not with an error.
    void entriesAsLongAsTheirColumnsStillFind_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("found");
        const QString name(100, QLatin1Char('N'));
        QTest::newRow("name as long as its column") << Entries { { "Edit1", name } } << true;
        QTest::newRow("postcode as long as its column") << Entries { { "Edit2", "1234567890" } } << true;
        QTest::newRow("street as long as its column") << Entries { { "Edit3", QString(100, QLatin1Char('S')) } } << true;
        // The 60 sevens lie inside the stored 100 sevens, so a digit term shorter than the column
        // still finds the doctor.
        QTest::newRow("telephone of many digits") << Entries { { "Edit5", QString(60, QLatin1Char('7')) } } << true;
        QTest::newRow("name longer than its column") << Entries { { "Edit1", name + QLatin1Char('N') } } << false;
        // Eleven digits are one more than the 10-digit postcode "1234567890" that is stored.
        QTest::newRow("postcode longer than its column") << Entries { { "Edit2", "12345678901" } } << false;
        QTest::newRow("specialty longer than the doctors' column")
            << Entries { { "ComboBox1", QString(80, QLatin1Char('F')) } } << false;
        // Each term is 300 characters, far below the 16000 refusal limit. The search therefore
        // runs and reports only noHits.
        QTest::newRow("every criterion long")
            << Entries { { "ComboBox1", QString(80, QLatin1Char('F')) }, { "Edit1", QString(300, QLatin1Char('N')) },
                         { "Edit2", QString(300, QLatin1Char('1')) }, { "Edit3", QString(300, QLatin1Char('S')) },
                         { "Edit4", QString(300, QLatin1Char('O')) }, { "Edit5", QString(300, QLatin1Char('7')) } }
            << false;
    }
    void entriesAsLongAsTheirColumnsStillFind()
    {
        QFETCH(Entries, entries);
        QFETCH(bool, found);
        // The 80-character specialty goes into the lookup table so that the list offers it and
        // choose can pick it.
        m_world->execute(QStringLiteral("insert into FACHARZT (FACHARZT) values (:F)"),
                         { { QStringLiteral("F"), QString(80, QLatin1Char('F')) } });
        // longest keeps the new doctor's AIDNR. The grid is compared by AIDNR because none of the
        // seeded doctors match these long terms.
        const int longest = m_world->insertDoctor({ { QStringLiteral("NAME"), QString(100, QLatin1Char('N')) },
                                                    { QStringLiteral("PLZ"), "1234567890" },
                                                    { QStringLiteral("STRASSE"), QString(100, QLatin1Char('S')) },
                                                    { QStringLiteral("ORT"), QString(100, QLatin1Char('O')) },
                                                    { QStringLiteral("TELEFON1"), QString(100, QLatin1Char('7')) } });
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(m_world->modal(), overview, [&](QDialog& search) {
            for (const Entry& entry : entries) {
                if (entry.control.startsWith(QLatin1String("ComboBox")))
                    QVERIFY(choose(search, entry.control, entry.text));
                else
                    find<QLineEdit>(search, entry.control)->setText(entry.text); // pasted
            }
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("AIDNR")),
                 found ? QStringList { QString::number(longest) } : QStringList());
        QCOMPARE(m_world->dialogs().messages(), found ? QStringList() : QStringList { noHits });
    }

    // Typing into the name, street and town edits gives upper case, with ß kept as ß and not
    // expanded. The postcode edit keeps "8a" exactly as typed. The window is then rejected because
    // no search is needed.
    void namesArriveInUpperCase()
    {
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        QStringList typed;
        searchFrom(modal, overview, [&](QDialog& search) {
            for (const char* edit : { "Edit1", "Edit3", "Edit4" }) {
                typeInto(search, QString::fromLatin1(edit), QStringLiteral("mei straße"));
                typed << find<QLineEdit>(search, QString::fromLatin1(edit))->text();
            }
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("8a"));
            typed << find<QLineEdit>(search, QStringLiteral("Edit2"))->text();
            search.reject();
        });
        QCOMPARE(typed, (QStringList { "MEI STRAßE", "MEI STRAßE", "MEI STRAßE", "8a" }));
    }

    // Shows the three München doctors in each order. By specialty: Augenheilkunde, Innere Medizin,
    // Urologie. By postcode: 80331, 80335, 80469. By street: Karlsplatz, Lindwurmstraße,
    // Müllerstraße.
    void theChosenOrderChangesOnlyTheOrder_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none: specialty") << "" << QStringList { "Wegner", "Meier", "O'Brien" };
        QTest::newRow("name") << "RadioButton1" << QStringList { "Meier", "O'Brien", "Wegner" };
        QTest::newRow("postcode") << "RadioButton2" << QStringList { "Meier", "Wegner", "O'Brien" };
        QTest::newRow("street") << "RadioButton3" << QStringList { "Wegner", "Meier", "O'Brien" };
    }
    void theChosenOrderChangesOnlyTheOrder()
    {
        QFETCH(QString, radio);
        QFETCH(QStringList, names);
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(modal, overview, [&](QDialog& search) {
            const auto radios = search.findChildren<QRadioButton*>();
            // The window has four order radios and none is checked at first. Without a press, the
            // default specialty order applies.
            QCOMPARE(radios.size(), 4);
            for (QRadioButton* button : radios)
                QVERIFY(!button->isChecked());
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("münchen"));
            if (!radio.isEmpty())
                press(search, radio);
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), names);
    }

    // An "e" occurs in all seven live names, so every live doctor is listed. München sorts before
    // Münster because c comes before s.
    void theTownRadioOrdersByTown()
    {
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(modal, overview, [&](QDialog& search) {
            typeInto(search, QStringLiteral("Edit1"), QStringLiteral("e"));
            press(search, QStringLiteral("RadioButton4"));
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("ORT")),
                 (QStringList { "Berlin", "München", "München", "München", "Münster", "Stuttgart", "Stuttgart" }));
    }

    // The first search narrows the list to the two Stuttgart doctors. The second search has a name
    // typed and is then cancelled with Button2.
    void cancellingKeepsTheList()
    {
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(modal, overview, [](QDialog& search) {
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("stuttgart"));
            press(search, QStringLiteral("Button1"));
        });
        const QStringList narrowed = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        QCOMPARE(narrowed, (QStringList { "Pro%zent", "Prozent" }));

        searchFrom(modal, overview, [](QDialog& search) {
            typeInto(search, QStringLiteral("Edit1"), QStringLiteral("meier"));
            press(search, QStringLiteral("Button2"));
        });

        // Cancelling tells nothingChosen once and never runs the typed name as a search.
        QCOMPARE(dialogs.messages(), QStringList { nothingChosen });
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), narrowed);
        // The shared search condition stays empty, so the cancel leaves no condition behind, while
        // the list keeps its narrowed rows.
        QVERIFY(arztContext().suchBedingung.isEmpty());
    }

    // Both rows must end the same way. One leaves the window untouched. The other fills every
    // field, then presses Button3, which has to empty the edits and the specialty again.
    void nothingEnteredEndsTheSearch_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::newRow("untouched") << false;
        QTest::newRow("filled, then all fields cleared") << true;
    }
    void nothingEnteredEndsTheSearch()
    {
        QFETCH(bool, clearFirst);
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        const QStringList all = gridTexts(*overview.grid(), QStringLiteral("NAME"));
        // Seven is the number of live doctors seeded by init; Meierhof is flagged as deleted.
        QCOMPARE(all.size(), 7);
        searchFrom(modal, overview, [&](QDialog& search) {
            if (clearFirst) {
                for (const char* edit : { "Edit1", "Edit2", "Edit3", "Edit4", "Edit5" })
                    typeInto(search, QString::fromLatin1(edit), QStringLiteral("1"));
                QVERIFY(choose(search, QStringLiteral("ComboBox1"), QStringLiteral("Urologie")));
                press(search, QStringLiteral("Button3"));
            }
            press(search, QStringLiteral("Button1"));
        });
        // Starting with no field filled tells nothingEntered, and then the window ends with
        // nothingChosen. The list keeps all seven rows.
        QCOMPARE(dialogs.messages(), (QStringList { nothingEntered, nothingChosen }));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), all);
    }

    void theSpecialtyListHasEveryValueAndABlankEntry()
    {
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        searchFrom(modal, overview, [&](QDialog& search) {
            auto* list = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            // The 15 entries end with a blank entry. That blank entry is preselected and has the
            // focus, so no specialty is chosen unless the user picks one.
            QCOMPARE(list->count(), 15);
            QCOMPARE(list->itemText(0), QStringLiteral("Allgemeinmedizin"));
            QCOMPARE(list->itemText(list->count() - 1), QString());
            QCOMPARE(list->currentIndex(), list->count() - 1);
            QCOMPARE(search.focusWidget(), list);
            search.reject();
        });
        // Rejecting the window opens nothing further; the search was the only modal window.
        QCOMPARE(modal->opened().size(), 1);
    }

    // The choices of a search list sort as a German reader expects, not by letter codes.
    void theSpecialtyListSortsAsGermanReadersExpect()
    {
        // Both values start with letters that character codes place after every capital, so a code
        // order would push them to the end of the list. The expected order puts them between
        // Allgemeinmedizin and Augenheilkunde, reading l < n < r < u while ignoring case and
        // treating Ä as A.
        for (const char* value : { "anästhesie", "Ärztliche Psychotherapie" })
            m_world->execute(QStringLiteral("insert into FACHARZT (FACHARZT) values (:VALUE)"),
                             { { QStringLiteral("VALUE"), QString::fromUtf8(value) } });
        TArztForm overview;
        QVERIFY(showActive(overview));
        QStringList first;
        searchFrom(m_world->modal(), overview, [&](QDialog& search) {
            auto* list = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            for (int i = 0; i < 4; ++i)
                first << list->itemText(i);
            search.reject();
        });
        QCOMPARE(first, (QStringList { "Allgemeinmedizin", "anästhesie", "Ärztliche Psychotherapie", "Augenheilkunde" }));
    }

private:
    // Recreated by init and released by cleanup. It supplies each test's database, scripted
    // dialogs and modal runner.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestDoctorSearch)
#include "test_doctor_search.moc"
