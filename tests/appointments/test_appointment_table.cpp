/*
 * Drives the appointment list window TPlanForm, its search dialog and the editor TPlanNeuForm by
 * object name, through the DoctorWorld harness that scripts modal dialogs and message answers.
 * init fills PLANUNG with five rows for two patients, one of them flagged deleted. It also fixes
 * the clock at 14 March 2026 09:45 and resets the planung context, which several tests switch to
 * another mode before opening a window. Each test presses buttons or edits controls, then checks
 * the grid, the messages shown, the stored rows or a printed PDF.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "appointments/store/AppointmentStore.h"
#include "appointments/table/PlanungWindows.h"
#include "appointments/table/TPlanNeuForm.h"
#include "core/types/PlanungType.h"
#include "data/firebird/WallClock.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using appointments::Appointment;
using testsupport::choose;
using testsupport::enter;
using testsupport::find;
using testsupport::press;
using testsupport::shown;

namespace {

// The question and the confirmation shown when saving is confirmed. Tests compare the exact
// sequence of messages.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten tatsächlich speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");

// One entry of the search window: an edit typed into, a list entry chosen, or a radio
// button checked (the text is then empty).
struct Entry {
    // Object name in the search dialog. Names starting with ComboBox are chosen from; the others
    // are typed into, or pressed when text is empty.
    QString control;
    QString text;
};
using Entries = QList<Entry>;

} // namespace

// Lets Entries serve as a QTest data column.
Q_DECLARE_METATYPE(Entries)

// The plain table windows over every patient's appointments, on a fresh embedded database.
class TestAppointmentTable : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // The fixed time makes the editor's proposed times and the print timestamp predictable.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 45)));
        // Context mode 1 is what the list tests open TPlanForm in. Other tests reset it to 0 or 2
        // before opening their window.
        resetContext(planungContext(), 1);
        // Clears planungID and the key list, so no key from an earlier test is left behind.
        planungID().clear();
        m_keys.clear();
        // By begin: Reha 1 March, Abgesagt 2 March (flagged J), Urlaub 5, Zahnarzt 10, Kur 20.
        // Grouping 3 is Urlaub, Kur and Abgesagt, grouping 1 is Zahnarzt, and grouping 2 is Reha.
        add("Urlaub", 3, QDate(2026, 3, 5), 7, "N");
        add("Zahnarzt O'Neill", 1, QDate(2026, 3, 10), 8, "N");
        add("Kur", 3, QDate(2026, 3, 20), 7, "N");
        add("Reha", 2, QDate(2026, 3, 1), 8, "N");
        add("Abgesagt", 3, QDate(2026, 3, 2), 7, "J");
    }
    void cleanup()
    {
        m_world.reset();
        Clock::useSystem();
    }

    void theListShowsEveryPatientsRowsByBegin()
    {
        TPlanForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(overview.windowTitle(), QStringLiteral("  Planungs-Datenbank"));
        // Abgesagt is flagged deleted, so it is missing. The rest are ordered by begin across both
        // patients.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("ITEMSUBJ")),
                 (QStringList { "Reha", "Urlaub", "Zahnarzt O'Neill", "Kur" }));
        // Choosing Betreff sorts the same rows alphabetically by subject.
        QVERIFY(choose(overview, QStringLiteral("ComboBox1"), QStringLiteral("Betreff")));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("ITEMSUBJ")),
                 (QStringList { "Kur", "Reha", "Urlaub", "Zahnarzt O'Neill" }));
    }

    void theDeleteButtonDeletesNothing()
    {
        // In mode 2 BitBtn3 is shown. Pressing it after selecting a row must only show a message
        // and leave both the one J row and the four listed rows as they are.
        resetContext(planungContext(), 2);
        TPlanForm overview;
        QVERIFY(showActive(overview));
        QVERIFY(!find<QPushButton>(overview, QStringLiteral("BitBtn3"))->isHidden());
        clickGrid(*overview.grid(), 1, 2);
        press(overview, QStringLiteral("BitBtn3"));
        QCOMPARE(m_world->dialogs().shown(), QStringList { QStringLiteral("Zur Zeit noch nicht aktiv") });
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG where GELOESCHT = 'J'")), 1);
        QCOMPARE(overview.grid()->rowCount(), 4);
    }

    void searchesFindTheirRows_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("found");
        // With the preset gebucht grouping, zahn finds Zahnarzt O'Neill, so the subject match
        // ignores case.
        QTest::newRow("as it opens: booked, by subject") << Entries { { "Edit1", "zahn" } }
                                                         << QStringList { "Zahnarzt O'Neill" };
        // abwesend matches grouping 3. Abgesagt has that grouping too but is flagged deleted, so
        // only Urlaub and Kur remain, in begin order.
        QTest::newRow("grouping absent, no sort: by begin")
            << Entries { { "ComboBox1", "abwesend" } } << QStringList { "Urlaub", "Kur" };
        QTest::newRow("grouping absent, sorted by subject")
            << Entries { { "ComboBox1", "abwesend" }, { "RadioButton1", {} } } << QStringList { "Kur", "Urlaub" };
        // Button3 is pressed first so that grouping no longer limits the search. o'nei checks that
        // a quote in the search text still matches.
        QTest::newRow("a quote in the subject") << Entries { { "Button3", {} }, { "Edit1", "o'nei" } }
                                                << QStringList { "Zahnarzt O'Neill" };
        // Edit2 matches the begin as text in the database's date-time form. 2026-03-2 fits Kur's
        // 2026-03-20 but neither 2026-03-01 nor 2026-03-02.
        QTest::newRow("begin, as the database writes a date-time")
            << Entries { { "Button3", {} }, { "Edit2", "2026-03-2" } } << QStringList { "Kur" };
        // Only Reha was added with the description Stationär, and it is found although its
        // grouping is 2.
        QTest::newRow("description, no grouping") << Entries { { "Button3", {} }, { "Edit3", "station" } }
                                                  << QStringList { "Reha" };
    }
    void searchesFindTheirRows()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, found);
        TPlanForm overview;
        QVERIFY(showActive(overview));
        // Registered before the press so it is in place when the search dialog opens. It checks
        // the preset, applies the entries in order and starts the search with Button1.
        m_world->modal()->then([&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Planung-Suche"));
            QCOMPARE(shown(search, QStringLiteral("ComboBox1")), QStringLiteral("gebucht"));
            for (const Entry& entry : entries) {
                if (entry.control.startsWith(QLatin1String("ComboBox")))
                    QVERIFY(choose(search, entry.control, entry.text));
                else if (entry.text.isEmpty())
                    press(search, entry.control);
                else
                    typeInto(search, entry.control, entry.text);
            }
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        // Exactly one modal dialog opened, and no message box was shown.
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TSuMPlanFrm") });
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("ITEMSUBJ")), found);
    }

    void thePrintListHoldsTheFoundRows()
    {
        TPlanForm overview;
        QVERIFY(showActive(overview));
        m_world->modal()->then([](QDialog& search) {
            QVERIFY(choose(search, QStringLiteral("ComboBox1"), QStringLiteral("abwesend")));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("planung.pdf"));
        // Prints the statement the grid is showing, so the PDF holds the result of the abwesend
        // search.
        QVERIFY(TPRN_PlanUebsFrm().saveAsPdf(overview.currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        // The font sets "ff" as one ligature, which the text extraction keeps.
        const QString page = QString(pages.first()).replace(QChar(0xFB00), QStringLiteral("ff"));
        qsizetype at = page.indexOf(QStringLiteral("Planung-Übersicht"));
        QVERIFY(at >= 0);
        // Each text is searched from where the previous one was found, so the title, the headings
        // in this order and then the rows must follow one another.
        for (const char* text : { "Betreff", "Beschreibung", "Eingruppierung", "Beginn", "Ende", "Urlaub", "Kur" }) {
            at = page.indexOf(QString::fromUtf8(text), at);
            QVERIFY2(at > 0, text);
        }
        // The first line holding Urlaub must carry its begin and end, 08:00 and 09:00 on 5 March.
        const QString urlaub = page.split(QLatin1Char('\n')).filter(QStringLiteral("Urlaub")).value(0);
        QVERIFY2(urlaub.contains(QStringLiteral("05.03.2026 08:00")) && urlaub.contains(QStringLiteral("05.03.2026 09:00")),
                 qPrintable(urlaub));
        for (const char* absent : { "Zahnarzt", "Reha", "Abgesagt" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
        // The print date comes from the fixed clock.
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:45")));
    }

    void aDoubleClickChangesTheRowInPlace()
    {
        TPlanForm overview;
        QVERIFY(showActive(overview));
        // Grid row 2 holds Urlaub, as the editor checks below confirm. Column 1 gives its key,
        // which is used to read the row back after saving.
        const QString key = overview.grid()->cellText(2, 1);
        // Answers yes to the save question in advance.
        m_world->dialogs().answerYes();
        m_world->modal()->then([&](QDialog& editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("'Termin' bearbeiten"));
            QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Urlaub"));
            QCOMPARE(shown(editor, QStringLiteral("MaskEdit3")), QStringLiteral("05.03.2026"));
            QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("08:00"));
            QCOMPARE(shown(editor, QStringLiteral("ComboBox2")), QStringLiteral("abwesend"));
            // ComboBox3 shows ITEMIMAGE, which add sets to 5 for every row.
            QCOMPARE(shown(editor, QStringLiteral("ComboBox3")), QStringLiteral("5"));
            enter(editor, QStringLiteral("Edit1"), QStringLiteral("Urlaub an der See"));
            enter(editor, QStringLiteral("MaskEdit2"), QStringLiteral("18:00"));
            // frei is stored as ITEMCOLOR 4, as checked below.
            QVERIFY(choose(editor, QStringLiteral("ComboBox2"), QStringLiteral("frei")));
            press(editor, QStringLiteral("Button1"));
        });
        doubleClickGrid(*overview.grid(), 2, 2);
        QCOMPARE(m_world->modal()->opened(), QStringList { QStringLiteral("TPlanNeuForm") });
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved }));
        // Still five rows, because saving after the double-click changes the existing row.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 5);
        const Appointment stored = *appointments::byKey(transaction(), key);
        QCOMPARE(stored.subject, QStringLiteral("Urlaub an der See"));
        QCOMPARE(stored.end, db::wallClock(QDate(2026, 3, 5), QTime(18, 0)));
        QCOMPARE(stored.color, std::optional<int>(4));
        QCOMPARE(stored.picture, 5);
        // The patient keeps its value; only the edited fields change.
        QCOMPARE(stored.patient, qint64(7));
    }

    void aNewRowGetsAGuidAndTheChosenValues()
    {
        // Mode 0 with a patient number opens the editor for a new row for patient 9.
        resetContext(planungContext(), 0);
        planungContext().patientPIDNR = QStringLiteral("9");
        TPlanNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Termin erfassen"));
        // With the clock at 09:45, the editor proposes 09:30 to 10:00 on 14 March, grouping
        // gebucht and picture 0.
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("09:30"));
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit2")), QStringLiteral("10:00"));
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit4")), QStringLiteral("14.03.2026"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox2")), QStringLiteral("gebucht"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox3")), QStringLiteral("0"));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Blutabnahme"));
        // mit Vorbehalt is stored as ITEMCOLOR 2, and list entry 10 as ITEMIMAGE 10.
        QVERIFY(choose(editor, QStringLiteral("ComboBox2"), QStringLiteral("mit Vorbehalt")));
        QVERIFY(choose(editor, QStringLiteral("ComboBox3"), QStringLiteral("10")));
        m_world->dialogs().answerYes();
        press(editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved }));
        // The new key must be a braced GUID of 38 characters.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG where PIDNR = 9 and ITEMSUBJ = 'Blutabnahme' "
                                               "and ITEMCOLOR = 2 and ITEMIMAGE = 10 and char_length(ITEMKEY) = 38 "
                                               "and ITEMKEY starting with '{'")),
                 1);
    }

    void answeringNoSavesNothing()
    {
        resetContext(planungContext(), 0);
        planungContext().patientPIDNR = QStringLiteral("9");
        TPlanNeuForm editor;
        QVERIFY(showActive(editor));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Blutabnahme"));
        // Answering no shows the not-saved message, writes nothing and leaves the editor open.
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));
        QCOMPARE(m_world->dialogs().shown(),
                 (QStringList { saveQuestion, QStringLiteral("Die Daten wurden NICHT gespeichert!") }));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PLANUNG")), 5);
        QVERIFY(editor.isVisible());
    }

    void reviewShowsTheRowReadOnly()
    {
        resetContext(planungContext(), 2);
        // m_keys keeps insertion order, so index 1 is Zahnarzt O'Neill.
        planungID() = m_keys.at(1);
        TPlanNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Einzelübersicht eines Termins"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Zahnarzt O'Neill"));
        // In this mode both buttons are hidden, the edits are read-only and the grouping list is
        // disabled.
        QVERIFY(find<QPushButton>(editor, QStringLiteral("Button1"))->isHidden());
        QVERIFY(find<QPushButton>(editor, QStringLiteral("Button3"))->isHidden());
        QVERIFY(find<QLineEdit>(editor, QStringLiteral("Edit1"))->isReadOnly());
        QVERIFY(find<QLineEdit>(editor, QStringLiteral("MaskEdit3"))->isReadOnly());
        QVERIFY(!find<QComboBox>(editor, QStringLiteral("ComboBox2"))->isEnabled());
    }

private:
    // The application's own transaction, used to read back what the windows saved.
    db::Transaction& transaction() { return DataModules::current().module1().IBTransaction1; }

    // Inserts a row from 08:00 to 09:00 on the given day with ITEMIMAGE 5. grouping becomes
    // ITEMCOLOR; grouping 2 also gets the description Stationär, and the others an empty one.
    void add(const char* subject, int grouping, const QDate& day, int patient, const char* geloescht)
    {
        const QString key = QUuid::createUuid().toString();
        // Keys are kept in insertion order for tests that open a given row.
        m_keys << key;
        m_world->execute(QStringLiteral("insert into PLANUNG (ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, ITEMDESC, "
                                        "ITEMCOLOR, ITEMIMAGE, GELOESCHT) values (:K, :P, :B, :E, :S, :D, :C, 5, :G)"),
                         { { QStringLiteral("K"), key },
                           { QStringLiteral("P"), patient },
                           { QStringLiteral("B"), db::wallClock(day, QTime(8, 0)) },
                           { QStringLiteral("E"), db::wallClock(day, QTime(9, 0)) },
                           { QStringLiteral("S"), subject },
                           { QStringLiteral("D"), grouping == 2 ? "Stationär" : "" },
                           { QStringLiteral("C"), grouping },
                           { QStringLiteral("G"), geloescht } });
    }

    std::unique_ptr<DoctorWorld> m_world;
    QStringList m_keys;
};

// Unlike the store test, this needs a full application object for the windows.
QTEST_MAIN(TestAppointmentTable)
#include "test_appointment_table.moc"
