/*
 * Drives the health event windows through the Qt Test framework, clicking, typing and choosing as
 * a user would: the editor TEreignisNeuForm, the list TEreignisForm, their search dialogs and the
 * print list. Each test gets a new DoctorWorld with its clock fixed at 14.03.2026 09:30 and a
 * known set of patients, doctors, therapist, therapy, diagnosis, medications and one application.
 * The event context and event inputs are shared global state, so init resets them and each test
 * calls openedBy to set the patient and rights before it opens a window. A dialog handler is
 * queued with m_world->modal()->then before the press that opens that dialog. Results are read
 * back from widget text, grid columns, the message log and raw EREIGNIS rows.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/EreignisType.h"
#include "data/LinkEntry.h"
#include "medical/ereignis/EreignisListe.h"
#include "medical/ereignis/TEreignisNeuForm.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The message a successful save shows; tests compare it with the log from m_world->dialogs().
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");

// Returns every item text of the named combo box in list order, blank items included, so tests can
// check a list's exact contents and order.
QStringList entries(QWidget& window, const char* list)
{
    auto* combo = find<QComboBox>(window, list);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Types free text into an editable combo without picking an item, as a user does for an event name
// that is not yet in the list.
void setEditText(QWidget& window, const char* list, const QString& text)
{
    find<QComboBox>(window, list)->setEditText(text);
}

} // namespace

// The health event windows on a fresh embedded database, driven as a user would: two
// patients, the records an event links, and events written straight into the table.
class TestEvents : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // The editor's default dates come from Clock, so fixing it makes every default date
        // 14.03.2026, which the date assertions depend on.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        // The context and the inputs outlive a window, so they are cleared here to keep one test's
        // mode, id or rights from reaching the next.
        resetContext(ereignisContext(), 0);
        ereignisInputs() = {};
        m_berg = m_world->insertPatient("Berg", "Anna");
        m_dorn = m_world->insertPatient("Dorn", "Carl");
        m_huber = m_world->insertDoctor({ { "TITEL", "Dr." }, { "NAME", "Huber" }, { "VORNAME", "Hans" },
                                          { "PLZ", "80331" }, { "ORT", "München" } });
        m_keller = m_world->insertDoctor({ { "NAME", "Keller" }, { "VORNAME", "Karin" }, { "PLZ", "12345" },
                                           { "ORT", "Ulm" } });
        // Alt is stored with GELOESCHT "J", so new doctor lists leave him out while an event that
        // already links him still shows him.
        m_alt = m_world->insert("ARZT", "AIDNR", { { "NAME", "Alt" }, { "VORNAME", "Otto" }, { "GELOESCHT", "J" } });
        m_lang = m_world->insert("THERAPEUT", "TIDNR",
                                 { { "NAME", "Lang" }, { "VORNAME", "Tom" }, { "GELOESCHT", "N" } });
        m_gymnastik = m_world->insert("THERAPIE", "THIDNR", { { "NAME", "Krankengymnastik" }, { "GELOESCHT", "N" } });
        // The diagnosis key is given explicitly as 1 instead of being left to the insert.
        m_lumbago = m_world->insert("DIAGNOSE", "DIDNR", { { "DIDNR", 1 }, { "MEDDIAGNOSE", "Lumbago" } });
        // Aspirin and Paracetamol are ordinary medications and Kamillentee is a home remedy
        // (EIGENARZNEI "J"). "Aspirin alt" is deleted, so the medication search lists only the
        // first two.
        m_aspirin = medication("Aspirin", "N");
        medication("Paracetamol", "N");
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin alt" }, { "EIGENARZNEI", "N" }, { "GELOESCHT", "J" } });
        m_tee = medication("Kamillentee", "J");
        // The only application value, which the editor offers in ComboBox13.
        m_world->execute("insert into ANWENDUNG (ANWENDUNG) values ('Tablette')");
    }
    void cleanup()
    {
        // The world is destroyed before the system clock comes back, so the next init starts on a
        // fresh database.
        m_world.reset();
        Clock::useSystem();
    }

    void aNewEventStoresEveryColumn()
    {
        // Both rights are granted, so the patient combo is enabled and can be switched to another
        // patient below.
        openedBy(m_berg, true, true);
        {
            auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Neues Ereignis erfassen"));
            QCOMPARE(shown(*editor, "ComboBox12"), linkEntry("Berg, Anna", m_berg));
            QCOMPARE(shown(*editor, "MaskEdit1"), QStringLiteral("14.03.2026"));
            // The capture date is the program's: read-only on yellow, not a greyed-out field.
            auto* captured = find<QLineEdit>(*editor, "MaskEdit1");
            QVERIFY(captured->isReadOnly() && captured->isEnabled());
            QCOMPARE(captured->palette().color(QPalette::Base), QColor(255, 255, 0));
            QCOMPARE(shown(*editor, "MaskEdit2"), QStringLiteral("14.03.2026"));
            // Switching to Dorn here is why the expected row holds Dorn's key in PIDNR, not the
            // opening patient's.
            QVERIFY(choose(*editor, "ComboBox12", linkEntry("Dorn, Carl", m_dorn)));
            setEditText(*editor, "ComboBox1", "Hexenschuss");
            // The begin date is cleared, yet the expected row still stores 14.03.2026 in
            // BEGINNDATUM.
            enter(*editor, "MaskEdit2", "");
            enter(*editor, "MaskEdit3", "20.03.2026");
            QVERIFY(choose(*editor, "ComboBox11", "Rücken"));
            QVERIFY(choose(*editor, "ComboBox8", linkEntry("Keller, Karin, , 12345 Ulm", m_keller)));
            QVERIFY(choose(*editor, "ComboBox9", linkEntry("Lumbago", m_lumbago)));
            QVERIFY(choose(*editor, "ComboBox5", linkEntry("Krankengymnastik", m_gymnastik)));
            QVERIFY(choose(*editor, "ComboBox2", "gut"));
            QVERIFY(choose(*editor, "ComboBox10", linkEntry("Lang, Tom, , ", m_lang)));
            QVERIFY(choose(*editor, "ComboBox6", linkEntry("Aspirin", m_aspirin)));
            QVERIFY(choose(*editor, "ComboBox3", "sehr gut"));
            // The blank item of the home remedy combo is chosen, which the expected row shows as a
            // null EIGENANIDNR.
            QVERIFY(choose(*editor, "ComboBox7", " "));
            QVERIFY(choose(*editor, "ComboBox4", "befriedigend"));
            QVERIFY(choose(*editor, "ComboBox13", "Tablette"));
            enter(*editor, "Memo1", "Bettruhe");
            enter(*editor, "Edit1", "/befunde/mrt.pdf");
            // The image path goes into Edit3, while the expected row keeps only the PDF path in
            // DATEIPFAD and leaves BILDTYP null.
            enter(*editor, "Edit3", "/befunde/mrt.jpg");
            // The ticked box and the number in Edit2 become FOLGEEREIGNIS "J" and FOLGEEREIGNISID
            // "3".
            find<QCheckBox>(*editor, "CheckBox1")->setChecked(true);
            enter(*editor, "Edit2", "3");
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
            // A successful save in the new mode hides the editor.
            QVERIFY(editor->isHidden());
        }
        // The new row is found as the highest ERIDNR, because the table was empty before this
        // save.
        const int id = m_world->count("select max(ERIDNR) from EREIGNIS");
        // Every column of the row is listed as text: dates as dd.MM.yyyy and unset columns as null
        // strings. A column written by mistake would make the comparison fail. BIDNR holds the
        // therapy chosen in ComboBox5.
        const QHash<QString, QString> expected {
            { "ERIDNR", QString::number(id) }, { "EREIGNIS", "Hexenschuss" }, { "DATUM", "14.03.2026" },
            { "BEGINNDATUM", "14.03.2026" }, { "ENDEDATUM", "20.03.2026" }, { "THERAPIEWIRKUNG", "gut" },
            { "ARZNEIWIRKUNG", "sehr gut" }, { "EIGENARZNEIWIRKUNG", "befriedigend" }, { "BEMERKUNGEN", "Bettruhe" },
            { "BIDNR", QString::number(m_gymnastik) }, { "ANIDNR", QString::number(m_aspirin) },
            { "AIDNR", QString::number(m_keller) }, { "TIDNR", QString::number(m_lang) },
            { "DIDNR", QString::number(m_lumbago) }, { "EIGENANIDNR", QString() }, { "PIDNR", QString::number(m_dorn) },
            { "FOLGEEREIGNIS", "J" }, { "DATEIPFAD", "/befunde/mrt.pdf" }, { "FOLGEEREIGNISID", "3" },
            { "KBEREICH", "Rücken" }, { "ARZNEIENDEDATUM", QString() }, { "ANWENDUNG", "Tablette" },
            { "BILDTYP", QString() }, { "GELOESCHT", "N" },
        };
        QCOMPARE(m_world->row("EREIGNIS", "ERIDNR", id), expected);
    }

    void aChangeShowsTheEventAndKeepsALinkMissingFromItsList()
    {
        // The event links the deleted doctor Alt and a body area, "Zeh", that the area list does
        // not offer. Both must survive being opened and saved unchanged.
        const int id = event(m_berg, "Migräne", { { "AIDNR", m_alt }, { "ANIDNR", m_aspirin },
                                                  { "ARZNEIWIRKUNG", "gut" }, { "KBEREICH", "Zeh" },
                                                  { "BEGINNDATUM", QDate(2026, 1, 30) },
                                                  { "ENDEDATUM", QDate(2026, 2, 2) }, { "FOLGEEREIGNIS", "N" } });
        // The stored row is copied before the change, so afterwards only the two edited columns
        // may differ.
        const QHash<QString, QString> before = m_world->row("EREIGNIS", "ERIDNR", id);
        // Without the right over events, the patient combo must be disabled.
        openedBy(m_berg, false, false);
        {
            auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 1, id);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Ereignis bearbeiten"));
            QCOMPARE(shown(*editor, "ComboBox1"), QStringLiteral("Migräne"));
            QCOMPARE(shown(*editor, "ComboBox6"), linkEntry("Aspirin", m_aspirin));
            QCOMPARE(shown(*editor, "ComboBox3"), QStringLiteral("gut"));
            QCOMPARE(shown(*editor, "MaskEdit3"), QStringLiteral("02.02.2026"));
            // A doctor deleted since and a body area no longer listed stay as stored.
            QCOMPARE(shown(*editor, "ComboBox8"), linkEntry("Alt, Otto, , ", m_alt));
            // The missing doctor is added to the list exactly once, so choosing from it cannot
            // show him twice.
            QCOMPARE(entries(*editor, "ComboBox8").count(linkEntry("Alt, Otto, , ", m_alt)), 1);
            QCOMPARE(shown(*editor, "ComboBox11"), QStringLiteral("Zeh"));
            QVERIFY(!find<QComboBox>(*editor, "ComboBox12")->isEnabled());
            // SpeedButton17 clears the end date, and the masked edit then shows only its
            // separators.
            press(*editor, "SpeedButton17");
            QCOMPARE(shown(*editor, "MaskEdit3"), QStringLiteral("  .  .    "));
            enter(*editor, "Memo1", "wieder gut");
            editor->save();
            QCOMPARE(m_world->dialogs().shown(), QStringList { saved });
        }
        // Only the remarks and the cleared end date may change; every other column must match the
        // row as it was before.
        QHash<QString, QString> expected = before;
        expected["BEMERKUNGEN"] = QStringLiteral("wieder gut");
        expected["ENDEDATUM"] = QString();
        QCOMPARE(m_world->row("EREIGNIS", "ERIDNR", id), expected);
    }

    void theViewLocksTheFieldsButShowsDetails()
    {
        const int id = event(m_berg, "Migräne", { { "AIDNR", m_huber } });
        openedBy(m_berg, true, true);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 2, id);
        // Mode 2 opens the view: the save and follow-up buttons are hidden and the editing
        // controls are disabled.
        QCOMPARE(editor->windowTitle(), QStringLiteral("Einzelübersicht eines Ereignis"));
        QVERIFY(find<QPushButton>(*editor, "Button1")->isHidden());
        QVERIFY(find<QPushButton>(*editor, "Button3")->isHidden());
        for (const char* locked : { "ComboBox12", "ComboBox1", "ComboBox8", "SpeedButton2", "SpeedButton4",
                                    "SpeedButton13", "SpeedButton18", "BitBtn2" })
            QVERIFY2(!find<QWidget>(*editor, locked)->isEnabled(), locked);
        QVERIFY(find<QLineEdit>(*editor, "Edit2")->isReadOnly());
        // An empty handler lets the dialog opened by SpeedButton3 be recorded by name without
        // acting on it; the details button stays usable in the view.
        m_world->modal()->then([](QDialog&) { });
        press(*editor, "SpeedButton3");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TKurzinfoForm" });
    }

    void theEventNamesAreOnlyTheOwnPatientsWithoutTheRight_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("names");
        // With the right, the name list holds the event names of all patients. Without it, only
        // the opened patient's names appear. The blank item comes last in both cases.
        QTest::newRow("right") << true << QStringList { "Grippe", "Masern", " " };
        QTest::newRow("no right") << false << QStringList { "Grippe", " " };
    }
    void theEventNamesAreOnlyTheOwnPatientsWithoutTheRight()
    {
        QFETCH(bool, right);
        QFETCH(QStringList, names);
        event(m_berg, "Grippe");
        event(m_dorn, "Masern");
        openedBy(m_berg, right, false);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        QCOMPARE(entries(*editor, "ComboBox1"), names);
        // The patient combo is enabled exactly when the right over events is given.
        QCOMPARE(find<QComboBox>(*editor, "ComboBox12")->isEnabled(), right);
    }

    void aNewPatientNeedsTheRightAndKeepsTheInput_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("no right") << false;
    }
    // Creating a patient from the editor depends on mayCreatePatients, not on the right over
    // events, which is granted in both rows here.
    void aNewPatientNeedsTheRightAndKeepsTheInput()
    {
        QFETCH(bool, right);
        openedBy(m_berg, true, right);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        setEditText(*editor, "ComboBox1", "Hexenschuss");
        int added = 0;
        if (right)
            m_world->modal()->then([this, &added](QDialog&) { added = m_world->insertPatient("Adler", "Eva"); });
        press(*editor, "SpeedButton2");
        if (right) {
            QCOMPARE(m_world->modal()->opened(), QStringList { "TPatientNeuForm" });
            QCOMPARE(shown(*editor, "ComboBox12"), linkEntry("Adler, Eva", added));
        } else {
            // Without the right, no form opens, a message explains why, and the patient stays
            // Berg.
            QVERIFY(m_world->modal()->opened().isEmpty());
            QCOMPARE(m_world->dialogs().lastMessage(),
                     QStringLiteral("Sie haben keine Rechte, Patienten anzulegen - Abbruch!"));
            QCOMPARE(shown(*editor, "ComboBox12"), linkEntry("Berg, Anna", m_berg));
        }
        // In both cases the event name typed before the press is kept.
        QCOMPARE(shown(*editor, "ComboBox1"), QStringLiteral("Hexenschuss"));
    }

    void aNewDoctorIsChosenInAListWithoutDeletedOnes()
    {
        openedBy(m_berg, true, true);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        // A medication is chosen first to check that reloading the doctor list leaves the other
        // choices alone.
        QVERIFY(choose(*editor, "ComboBox6", linkEntry("Aspirin", m_aspirin)));
        int added = 0;
        m_world->modal()->then([this, &added](QDialog&) {
            added = m_world->insertDoctor({ { "NAME", "Neumann" }, { "VORNAME", "Nina" } });
        });
        press(*editor, "SpeedButton4");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TArztNeuForm" });
        const QStringList doctors = entries(*editor, "ComboBox8");
        // After the reload the list has four entries and does not contain the deleted doctor Alt;
        // the new doctor is selected.
        QCOMPARE(doctors.size(), 4);
        QVERIFY(!doctors.contains(linkEntry("Alt, Otto, , ", m_alt)));
        QCOMPARE(shown(*editor, "ComboBox8"), linkEntry("Neumann, Nina, , ", added));
        QCOMPARE(shown(*editor, "ComboBox6"), linkEntry("Aspirin", m_aspirin));
    }

    void aNewHomeRemedyIsCapturedAsOne()
    {
        openedBy(m_berg, true, true);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        bool ticked = false;
        // The check box is read inside the handler, while the medication form is still open, to
        // confirm that it opens already marked as a home remedy.
        m_world->modal()->then([&ticked](QDialog& arznei) { ticked = find<QCheckBox>(arznei, "CheckBox1")->isChecked(); });
        press(*editor, "SpeedButton15");
        QCOMPARE(m_world->modal()->opened(), QStringList { "TArzneiNeuForm" });
        QVERIFY(ticked);
    }

    void theMedicationSearchNarrowsTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("chosen");
        // "rin" matches only Aspirin. A quote or a lone "%" matches nothing and only the blank
        // item remains. An empty search lists every medication that is neither deleted nor a home
        // remedy, and selects none of them.
        QTest::newRow("part of a name") << "rin" << QStringList { "Aspirin", " " } << "Aspirin";
        QTest::newRow("a quote") << "o'" << QStringList { " " } << " ";
        QTest::newRow("a wildcard alone") << "%" << QStringList { " " } << " ";
        QTest::newRow("empty shows all") << "" << QStringList { "Aspirin", "Paracetamol", " " } << "";
    }
    void theMedicationSearchNarrowsTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, chosen);
        openedBy(m_berg, true, true);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        // The handler fills the search field of the medication search dialog and confirms it with
        // Button1.
        m_world->modal()->then([typed](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Suchen in der Arzneiliste"));
            typeInto(search, "Edit1", typed);
            press(search, "Button1");
        });
        press(*editor, "SpeedButton13");
        QStringList names;
        // Only the part before ", (" is compared, so the list is checked by medication name alone.
        for (const QString& entry : entries(*editor, "ComboBox6"))
            names << entry.section(QStringLiteral(", ("), 0, 0);
        QCOMPARE(names, listed);
        QCOMPARE(shown(*editor, "ComboBox6").section(QStringLiteral(", ("), 0, 0), chosen);
        // No input, including the quote and the wildcard, may raise a message box.
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    void followUpEventsArePickedAndTheMarkedOneShown()
    {
        const int grippe = event(m_berg, "Grippe");
        const int husten = event(m_berg, "Husten");
        event(m_dorn, "Masern");
        openedBy(m_berg, true, true);
        auto editor = openEditor<TEreignisNeuForm>(ereignisContext(), 0);
        // The context id is changed after the editor opens. Picking must restore mode 0 and id 77
        // when it is done, as checked below.
        ereignisContext().id = 77;
        const auto pickRow = [this](const QString& name) {
            m_world->modal()->then([name](QDialog& window) {
                auto& list = static_cast<TEreignisForm&>(window);
                QVERIFY(!find<QComboBox>(list, "ComboBox2")->isEnabled());
                QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), (QStringList { "Grippe", "Husten" }));
                // The grid is indexed from 1 here, hence the +1 on the list index; the double
                // click on column 2 picks that row.
                doubleClickGrid(*list.grid(), gridTexts(*list.grid(), "EREIGNIS").indexOf(name) + 1, 2);
            });
        };
        // Each pick through BitBtn2 appends the chosen id to Edit2. The third list closes without
        // a pick and leaves the text unchanged.
        pickRow("Grippe");
        press(*editor, "BitBtn2");
        pickRow("Husten");
        press(*editor, "BitBtn2");
        m_world->modal()->then([](QDialog&) { });
        press(*editor, "BitBtn2");
        // With ids 1 and 2, for example, the expected text is "1, 2".
        const QString both = QStringLiteral("%1, %2").arg(grippe).arg(husten);
        QCOMPARE(shown(*editor, "Edit2"), both);
        QCOMPARE(ereignisContext().modus, quint8(0));
        QCOMPARE(ereignisContext().id, 77);

        auto* numbers = find<QLineEdit>(*editor, "Edit2");
        // SpeedButton20 needs exactly one event number selected. An empty selection gets one
        // message; selecting the whole text gets another that quotes the selection.
        numbers->setSelection(0, 0);
        press(*editor, "SpeedButton20");
        QCOMPARE(m_world->dialogs().lastMessage(), QStringLiteral("Bitte EINE Ereignis-Nummer markieren!"));
        numbers->selectAll();
        press(*editor, "SpeedButton20");
        QCOMPARE(m_world->dialogs().lastMessage(),
                 QStringLiteral("Bitte NUR die Ereignis-Nummer markieren! - Sie haben %1 markiert!").arg(both));
        QStringList markedRows;
        bool searchOffered = true;
        // The handler records the rows of the list opened for the selected number and whether its
        // search button is visible, then closes it with a double click.
        m_world->modal()->then([&markedRows, &searchOffered](QDialog& window) {
            auto& list = static_cast<TEreignisForm&>(window);
            markedRows = gridTexts(*list.grid(), "EREIGNIS");
            searchOffered = !find<QPushButton>(list, "BitBtn2")->isHidden();
            doubleClickGrid(*list.grid(), 1, 2);
        });
        // Only Husten's number is selected, so the list opened from it shows just that event and
        // hides its search button.
        numbers->setSelection(both.indexOf(QString::number(husten)), QString::number(husten).size());
        press(*editor, "SpeedButton20");
        QCOMPARE(markedRows, QStringList { "Husten" });
        QVERIFY(!searchOffered);
        // Showing a marked event leaves the follow-up numbers as they were.
        QCOMPARE(shown(*editor, "Edit2"), both);
    }

    void theMarkedTextShowsNothingUnlessItIsANumberOfThePatient_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::newRow("text") << "abc";
        QTest::newRow("another patient's event") << "other";
        QTest::newRow("a number with a quote") << "1'";
    }
    // Calls showMarked directly with the patient's key as text and the marked text, without going
    // through the editor.
    void theMarkedTextShowsNothingUnlessItIsANumberOfThePatient()
    {
        QFETCH(QString, marked);
        event(m_berg, "Grippe");
        const int masern = event(m_dorn, "Masern");
        // The other patient's id is known only after the insert, so the "other" row is replaced
        // here by Masern's number.
        if (marked == QLatin1String("other"))
            marked = QString::number(masern);
        // The sentinel proves the list dialog opened: if it never opened, rows would stay "not
        // shown" and the empty comparison would fail.
        QStringList rows { "not shown" };
        m_world->modal()->then([&rows](QDialog& window) { rows = gridTexts(*static_cast<TEreignisForm&>(window).grid(), "EREIGNIS"); });
        ereignisliste::showMarked(nullptr, QString::number(m_berg), marked);
        QCOMPARE(rows, QStringList());
    }

    void theListShowsThePatientsEventsByTheRight()
    {
        const int fencheltee = medication("Fencheltee", "J");
        event(m_berg, "Grippe", { { "AIDNR", m_keller }, { "EIGENANIDNR", m_tee } });
        event(m_berg, "Husten", { { "AIDNR", m_huber }, { "EIGENANIDNR", fencheltee } });
        // A deleted event of the same patient must not appear in the list.
        event(m_berg, "Gelöscht", {}, "J");
        event(m_dorn, "Masern");
        openedBy(m_berg, false, false);
        // The mode must be set before the list is built, because the list is constructed from the
        // shared context.
        ereignisContext().modus = 1;
        {
            TEreignisForm list;
            QVERIFY(showActive(list));
            QCOMPARE(list.windowTitle(), QStringLiteral("Ereignis-Datenbank"));
            QVERIFY(!find<QComboBox>(list, "ComboBox2")->isEnabled());
            QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), (QStringList { "Grippe", "Husten" }));
            // The doctor column joins title, name, first name, postal code and town, and leaves
            // out an empty title, as for Keller.
            QCOMPARE(gridTexts(*list.grid(), "ARZT"),
                     (QStringList { "Keller, Karin, 12345 Ulm", "Dr. Huber, Hans, 80331 München" }));
            QCOMPARE(gridTexts(*list.grid(), "HAUSMITTEL"), (QStringList { "Kamillentee", "Fencheltee" }));
            // By the home remedy's name, not by its number.
            QVERIFY(choose(list, "ComboBox1", "Hausmittel"));
            QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), (QStringList { "Husten", "Grippe" }));
            QVERIFY(choose(list, "ComboBox1", "Arzt"));
            QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), (QStringList { "Husten", "Grippe" }));
        }
        // With the right over events, the list's patient combo is enabled and switching it to Dorn
        // shows only Masern.
        openedBy(m_berg, true, false);
        TEreignisForm list;
        QVERIFY(showActive(list));
        QVERIFY(choose(list, "ComboBox2", linkEntry("Dorn, Carl", m_dorn)));
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), QStringList { "Masern" });
    }

    void aDoubleClickEditsTheEventOfTheListsPatient()
    {
        const int id = event(m_dorn, "Masern");
        openedBy(m_berg, true, true);
        ereignisContext().modus = 1;
        TEreignisForm list;
        QVERIFY(showActive(list));
        // The list is switched to Dorn while the window was opened for Berg, so the edited event
        // must keep Dorn as its patient.
        QVERIFY(choose(list, "ComboBox2", linkEntry("Dorn, Carl", m_dorn)));
        m_world->modal()->then([](QDialog& window) {
            auto& editor = static_cast<TEreignisNeuForm&>(window);
            QCOMPARE(editor.windowTitle(), QStringLiteral("Ereignis bearbeiten"));
            QVERIFY(!find<QComboBox>(editor, "ComboBox12")->isEnabled());
            find<QComboBox>(editor, "ComboBox1")->setEditText(QStringLiteral("Röteln"));
            editor.save();
        });
        // The double click opens the editor in change mode with the patient fixed. Its save writes
        // Röteln, keeps PIDNR, and the list reloads to show the new name.
        doubleClickGrid(*list.grid(), 1, 2);
        QCOMPARE(m_world->row("EREIGNIS", "ERIDNR", id).value("EREIGNIS"), QStringLiteral("Röteln"));
        QCOMPARE(m_world->row("EREIGNIS", "ERIDNR", id).value("PIDNR"), QString::number(m_dorn));
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), QStringList { "Röteln" });
    }

    void deletingAsksAndKeepsTheRow()
    {
        const int id = event(m_berg, "Grippe");
        event(m_berg, "Husten");
        openedBy(m_berg, false, false);
        ereignisContext().modus = 1;
        TEreignisForm list;
        QVERIFY(showActive(list));
        clickGrid(*list.grid(), 1, 2);
        // The answer is queued before the press, because the confirmation is asked during the
        // press.
        m_world->dialogs().answerNo();
        press(list, "BitBtn3");
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), (QStringList { "Grippe", "Husten" }));
        clickGrid(*list.grid(), 1, 2);
        m_world->dialogs().answerYes();
        press(list, "BitBtn3");
        QCOMPARE(m_world->dialogs().shown(),
                 QStringList(2, QStringLiteral("Möchten Sie den markierten Datensatz löschen?")));
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), QStringList { "Husten" });
        // Deleting only marks the row with GELOESCHT "J"; the row stays in the table and drops out
        // of the list.
        QCOMPARE(m_world->row("EREIGNIS", "ERIDNR", id).value("GELOESCHT"), QStringLiteral("J"));
    }

    void theSearchFindsByOneChosenCriterion_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("found");
        // Choosing the date row without a date finds Husten and Grippe. "Ohne Ende" has no end
        // date, "Gelöscht" is deleted and Masern belongs to Dorn, so none of them is found. A
        // start date of 01.02.2026 finds only Grippe. The remark row checks that a quote in the
        // search text matches.
        QTest::newRow("dates both empty") << "MaskEdit1" << "" << QStringList { "Husten", "Grippe" };
        QTest::newRow("dates from") << "MaskEdit1" << "01022026" << QStringList { "Grippe" };
        QTest::newRow("doctor") << "ComboBox2" << "Huber" << QStringList { "Husten" };
        QTest::newRow("remark with a quote") << "Edit1" << "O'Neil" << QStringList { "Grippe" };
    }
    void theSearchFindsByOneChosenCriterion()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QStringList, found);
        event(m_berg, "Grippe", { { "BEGINNDATUM", QDate(2026, 2, 10) }, { "ENDEDATUM", QDate(2026, 2, 20) },
                                  { "BEMERKUNGEN", "bei O'Neil angesteckt" } });
        event(m_berg, "Husten", { { "BEGINNDATUM", QDate(2025, 1, 10) }, { "ENDEDATUM", QDate(2025, 1, 20) },
                                  { "AIDNR", m_huber } });
        event(m_berg, "Ohne Ende", { { "BEGINNDATUM", QDate(2026, 1, 1) } });
        event(m_berg, "Gelöscht", { { "BEGINNDATUM", QDate(2026, 1, 1) }, { "ENDEDATUM", QDate(2026, 1, 2) } }, "J");
        event(m_dorn, "Masern", { { "BEGINNDATUM", QDate(2026, 1, 1) }, { "ENDEDATUM", QDate(2026, 1, 2) } });
        openedBy(m_berg, false, false);
        ereignisContext().modus = 1;
        TEreignisForm list;
        QVERIFY(showActive(list));
        m_world->modal()->then([control, value](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Ereignis-Suche"));
            // A combo gets the last item that begins with the value, since the loop does not stop
            // at the first match. An empty value selects the date row's radio button, and any
            // other value is typed.
            if (auto* combo = search.findChild<QComboBox*>(control)) {
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->itemText(i).startsWith(value))
                        combo->setCurrentIndex(i);
            } else if (value.isEmpty()) {
                // Choosing the row without typing a date.
                find<QRadioButton>(search, "RadioButton8")->setChecked(true);
            } else {
                typeInto(search, control, value);
            }
            press(search, "Button1");
        });
        // BitBtn2 opens the event search.
        press(list, "BitBtn2");
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), found);
    }

    void theSearchNeedsAChosenRowAndOffersOnlyTheOwnNames()
    {
        event(m_berg, "Grippe");
        event(m_dorn, "Masern");
        openedBy(m_berg, false, false);
        ereignisContext().modus = 1;
        TEreignisForm list;
        QVERIFY(showActive(list));
        QStringList names;
        m_world->modal()->then([&names](QDialog& search) {
            // The search's name list holds only Berg's event names plus an empty item. Confirming
            // with nothing chosen ends the search with a message and leaves the list as it was.
            names = entries(search, "ComboBox1");
            press(search, "Button1");
        });
        press(list, "BitBtn2");
        QCOMPARE(names, (QStringList { "Grippe", "" }));
        QCOMPARE(m_world->dialogs().lastMessage(),
                 QStringLiteral("Es wurde nichts ausgewählt, daher wird die Suche beendet!"));
        QCOMPARE(gridTexts(*list.grid(), "EREIGNIS"), QStringList { "Grippe" });
    }

    void thePrintListNamesThePatient()
    {
        event(m_berg, "Grippe", { { "AIDNR", m_keller }, { "BEGINNDATUM", QDate(2026, 2, 10) } });
        event(m_berg, "Gelöscht", {}, "J");
        openedBy(m_berg, false, false);
        ereignisContext().modus = 2;
        TEreignisForm list;
        QVERIFY(showActive(list));
        const QString pdf = m_files.filePath(QStringLiteral("ereignis.pdf"));
        // The print form renders the list's current statement to a PDF in the temporary directory,
        // and its extracted text is checked below.
        QVERIFY(TPRN_EreigUebsFrm().saveAsPdf(list.currentStatement(), pdf));
        const QString page = pdfPages(pdf).join(QLatin1Char('\n'));
        for (const char* expected : { "Ereignis-Übersicht", "Patient:", "Berg Anna", "Behandelnder Arzt",
                                      "Ende der Arzneieinnahme", "Grippe", "10.02.2026", "Keller, Karin, 12345 Ulm",
                                      "Seite: 1" })
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
        // The deleted event must not be printed.
        QVERIFY2(!page.contains(QStringLiteral("Gelöscht")), qPrintable(page));
    }

private:
    // Inserts a medication that is not deleted and returns its key; homeRemedy is stored as
    // EIGENARZNEI.
    int medication(const char* name, const char* homeRemedy)
    {
        return m_world->insert("ARZNEI", "ANIDNR",
                               { { "NAME", name }, { "EIGENARZNEI", homeRemedy }, { "GELOESCHT", "N" } });
    }
    // Inserts an event for pidnr and returns its ERIDNR. The columns in more are appended after
    // the patient, the name and the deleted flag.
    int event(int pidnr, const char* name, DoctorWorld::Columns more = {}, const char* deleted = "N")
    {
        DoctorWorld::Columns columns { { "PIDNR", pidnr }, { "EREIGNIS", name }, { "GELOESCHT", deleted } };
        columns.insert(columns.end(), more.begin(), more.end());
        return m_world->insert("EREIGNIS", "ERIDNR", columns);
    }
    // The event windows as a command opens them for the user of the patient.
    void openedBy(int pidnr, bool rightOverEvents, bool mayCreatePatients)
    {
        ::openedBy(ereignisContext(), pidnr, rightOverEvents);
        // The inputs are cleared first, so mayCreatePatients is the only input this helper sets.
        ereignisInputs() = {};
        ereignisInputs().mayCreatePatients = mayCreatePatients;
    }

    // Rebuilt in every init and dropped in every cleanup, so no test sees another's rows.
    std::unique_ptr<DoctorWorld> m_world;
    // Holds the PDFs written by the print tests.
    QTemporaryDir m_files;
    // Primary keys of the rows inserted in init, used to build expected list entries and column
    // values.
    int m_berg = 0;
    int m_dorn = 0;
    int m_huber = 0;
    int m_keller = 0;
    int m_alt = 0;
    int m_lang = 0;
    int m_gymnastik = 0;
    int m_lumbago = 0;
    int m_aspirin = 0;
    int m_tee = 0;
};

// Generates main(), which creates the application and runs every private slot as a test, with init
// and cleanup around each one.
QTEST_MAIN(TestEvents)
#include "test_events.moc"
