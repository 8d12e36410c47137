/*
 * Drives the doctor editor TArztNeuForm against a DoctorWorld database in the three modes that
 * arztContext().modus selects: 0 creates a record, 1 changes the row whose key is
 * arztContext().id, and 2 only shows it. Each test gets a fresh world from init, with the clock
 * fixed and three hospitals, one of them flagged deleted. cleanup drops the world and then
 * restores the system clock. The save tests queue yes/no answers on the world's dialogs before
 * pressing Button1, then check which texts were shown, in what order, and what the ARZT table
 * holds.
 */
#include "DoctorWorld.h"

#include "core/types/ArztType.h"
#include "data/LinkEntry.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/KeyFilter.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Texts of the save path, in the order the tests expect them: the save question, then either the
// success or the failure message, and after success the question about saving more.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch weitere Daten speichern?");
const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert!");
// The fixed day that init hands to the clock, so the capture date in MaskEdit1 and in ANLAGEDATUM
// can be compared as an exact dd.MM.yyyy string.
const QDate today(2026, 3, 14);

// Pairs a control with its ARZT column. The tests compare the stored column with the same text the
// control shows, so no conversion may happen on save or load.
struct FieldValue {
    QString control;
    QString column;
    QString value; // as the control shows it
};

// A value for every control of the editor; the hospital is added by the test, as its
// entry carries the key the database gave.
QList<FieldValue> everyField()
{
    // LAND is "A" rather than the new-record default "D", so storing it proves the chosen entry is
    // taken. Memo1 holds a line break, so multi-line text must survive the round trip.
    return {
        { "ComboBox1", "ANREDE", "Frau" },
        { "ComboBox2", "BRIEFANRDEDE", "Sehr geehrte Frau" },
        { "ComboBox3", "TITEL", "Dr. med." },
        { "ComboBox4", "NAMENSZUSATZ", "von" },
        { "Edit1", "NAME", "Größe-Müller" },
        { "Edit2", "VORNAME", "Anna" },
        { "Edit3", "STRASSE", "Hauptstraße 5" },
        { "Edit15", "PLZ", "80331" },
        { "Edit16", "ORT", "München" },
        { "ComboBox11", "LAND", "A" },
        { "Memo1", "PRIVATADRESSE", "Am Hang 2\n80333 München" },
        { "Edit13", "PRIVATTELEFON", "0170/123456" },
        { "ComboBox5", "FACHARZT", "Allgemeinmedizin" },
        { "ComboBox6", "FUNKTION", "Hausarzt" },
        { "ComboBox7", "ABTEILUNG", "Chirurgie" },
        { "Edit14", "PRAXIS", "Praxis am Markt" },
        { "Edit4", "TELEFON1", "089/1234" },
        { "Edit5", "TELEFON2", "089/5678" },
        { "Edit6", "FAX", "(089) 99-99" },
        { "Edit7", "EMAIL", "praxis@example.org" },
        { "Edit8", "HOMEPAGE", "www.example.org" },
        { "Memo2", "BEMERKUNG", "Termine nur vormittags" },
        { "Memo3", "NOTIZEN", "Parkplatz im Hof" },
    };
}

// A member window that adds a button and forgets to finish its creation.
class ForgetfulEditor : public EditorWindow {
public:
    ForgetfulEditor()
        : EditorWindow(arztType(), nullptr)
    {
        // Nothing after this call loads the record or applies the mode, so this window depends on
        // its first show to do both, as aWindowShownUnfinishedIsCompletedOnce checks.
        addButton(new QPushButton(QStringLiteral("Mehr"), this));
    }
};

} // namespace

// "Neuen Arzt erfassen" / "'Arzt' bearbeiten" / "Einzelübersicht eines Arztes" on a real
// database: what is stored, what is refused, and the fields that fill others.
class TestDoctorEditor : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The clock is fixed before the world is built, so every capture date written during the
        // test comes from the fixed day.
        Clock::setFixed(QDateTime(today, QTime(9, 30)));
        m_world = std::make_unique<DoctorWorld>();
        // Inserts a KRANKENHAUS row and returns the key the database assigned to KHIDNR, which the
        // tests later expect in ARZT.KHIDNR and inside the hospital list entries.
        const auto hospital = [&](const char* name, const char* deleted) {
            return m_world->insert(QStringLiteral("KRANKENHAUS"), QStringLiteral("KHIDNR"),
                                   { { QStringLiteral("NAME"), name }, { QStringLiteral("GELOESCHT"), deleted } });
        };
        m_nord = hospital("Klinikum Nord", "N");
        m_anna = hospital("St. Anna", "N");
        // The deleted hospital's key is not kept. hospitalListStoresTheHospitalsKey expects this
        // hospital to be missing from the editor's list.
        hospital("Altes Spital", "J");
    }
    void cleanup()
    {
        // The world is dropped before the clock is released, so nothing it tears down reads a
        // different time.
        m_world.reset();
        Clock::useSystem();
    }

    // Checks each text field's maxLength against the declared character length of its ARZT column,
    // read from the Firebird system tables. Link and capture-date fields are skipped because the
    // loop only compares text widths.
    void editsAreAsLongAsTheirColumns()
    {
        for (const EditorField& field : arztType().fields) {
            if (field.kind == FieldKind::Link || field.kind == FieldKind::CaptureDate)
                continue;
            // count is used here only to fetch the single number the query returns, which is the
            // column's character length.
            const int width = m_world->count(
                QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r "
                               "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                               "where r.RDB$RELATION_NAME = 'ARZT' and r.RDB$FIELD_NAME = :COLUMN"),
                { { QStringLiteral("COLUMN"), field.column } });
            // The column name is the failure text, so a mismatch names the field whose limit
            // drifted from the table.
            QVERIFY2(field.maxLength == width, qPrintable(field.column));
        }
    }

    void saveInModeZeroStoresEveryField()
    {
        // The context is set before the form is built, as in every test here, so the window opens
        // in the chosen mode and on the chosen key.
        arztContext().modus = 0;
        arztContext().id = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Arzt erfassen"));
        // A new record shows the fixed day, read from the clock, in the capture-date field. That
        // field is disabled, and the country starts at "D".
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox11")), QStringLiteral("D"));
        QVERIFY(!find<QWidget>(editor, QStringLiteral("MaskEdit1"))->isEnabled());

        // The hospital is chosen by the exact text of its list entry, built from its name and its
        // generated key.
        const QString hospitalEntry = linkEntry(QStringLiteral("St. Anna"), m_anna);
        for (const FieldValue& field : everyField())
            enter(editor, field.control, field.value);
        enter(editor, QStringLiteral("ComboBox8"), hospitalEntry);
        // Answers are consumed in order: yes to the save question, then no to the question about
        // saving more.
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // Answering no to "more" closes the editor with Accepted.
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(m_world->doctorCount(), 1);
        // The new row is the one with the highest AIDNR, because the world started with no
        // doctors.
        const auto row = m_world->doctor(m_world->count(QStringLiteral("select max(AIDNR) from ARZT")));
        for (const FieldValue& field : everyField())
            QCOMPARE(row.value(field.column), field.value);
        QCOMPARE(row.value(QStringLiteral("KHIDNR")), QString::number(m_anna));
        // ANLAGEDATUM is taken from the fixed clock, and GELOESCHT starts as "N" although the test
        // never entered either.
        QCOMPARE(row.value(QStringLiteral("ANLAGEDATUM")), QStringLiteral("14.03.2026"));
        QCOMPARE(row.value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
    }

    // Runs the refusal once as a new record and once as a change.
    void answeringNoWritesNothing_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("new") << 0;
        QTest::newRow("change") << 1;
    }
    void answeringNoWritesNothing()
    {
        QFETCH(int, modus);
        // A row exists in both modes, so a count of one proves nothing was inserted and an
        // unchanged row proves nothing was updated.
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Vorher" } });
        const auto before = m_world->doctor(id);
        arztContext().modus = quint8(modus);
        arztContext().id = modus == 0 ? 0 : id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Nachher"));
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        // After a no, the failure message is the last dialog: there is no question about more, and
        // the editor stays open.
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, notSaved }));
        QVERIFY(editor.isVisible());
        QCOMPARE(m_world->doctorCount(), 1);
        QCOMPARE(m_world->doctor(id), before);
    }

    void modeOneLoadsAndUpdatesTheSameRow()
    {
        // A second doctor with different values guards against an update that touches more than
        // the row being edited.
        const int other = m_world->insertDoctor({ { QStringLiteral("NAME"), "Andere" },
                                                  { QStringLiteral("FACHARZT"), "Urologie" } });
        const int id = m_world->insertDoctor({
            { QStringLiteral("ANREDE"), "Herr" }, { QStringLiteral("BRIEFANRDEDE"), "Sehr geehrter Herr" },
            { QStringLiteral("TITEL"), "Prof. Dr." }, { QStringLiteral("NAMENSZUSATZ"), "van" },
            { QStringLiteral("FACHARZT"), "Neurologie" }, { QStringLiteral("FUNKTION"), "Chefarzt" },
            { QStringLiteral("ABTEILUNG"), "Notaufnahme" }, { QStringLiteral("KHIDNR"), m_nord },
            { QStringLiteral("PRAXIS"), "Praxis Nord" }, { QStringLiteral("NAME"), "Kern" },
            { QStringLiteral("VORNAME"), "Jan" }, { QStringLiteral("STRASSE"), "Ring 1" },
            { QStringLiteral("ORT"), "Köln" }, { QStringLiteral("PLZ"), "50667" },
            { QStringLiteral("LAND"), "NL" }, { QStringLiteral("TELEFON1"), "0221/1" },
            { QStringLiteral("TELEFON2"), "0221/2" }, { QStringLiteral("FAX"), "0221/3" },
            { QStringLiteral("EMAIL"), "kern@example.org" }, { QStringLiteral("HOMEPAGE"), "kern.example.org" },
            { QStringLiteral("BEMERKUNG"), "alt" }, { QStringLiteral("NOTIZEN"), "Notiz" },
            { QStringLiteral("ANLAGEDATUM"), QDate(2001, 2, 3) }, { QStringLiteral("PRIVATADRESSE"), "Weg 2" },
            { QStringLiteral("PRIVATTELEFON"), "0221/4" }, { QStringLiteral("GELOESCHT"), "N" } });
        const auto before = m_world->doctor(id);
        const auto otherBefore = m_world->doctor(other);

        arztContext().modus = 1;
        arztContext().id = id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("'Arzt' bearbeiten"));
        // Every control is filled from the loaded row, including the hospital entry rebuilt from
        // its key and the stored capture date.
        for (const FieldValue& field : everyField())
            QCOMPARE(shown(editor, field.control), before.value(field.column));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox8")), linkEntry(QStringLiteral("Klinikum Nord"), m_nord));
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("03.02.2001"));

        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Kern-Berg"));
        enter(editor, QStringLiteral("ComboBox5"), QStringLiteral("Urologie"));
        enter(editor, QStringLiteral("Memo2"), QStringLiteral("neu"));
        enter(editor, QStringLiteral("ComboBox8"), linkEntry(QStringLiteral("St. Anna"), m_anna));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // Only the four edited columns may differ. The capture date and every other stored value
        // must come back as they were loaded.
        auto expected = before;
        expected[QStringLiteral("NAME")] = QStringLiteral("Kern-Berg");
        expected[QStringLiteral("FACHARZT")] = QStringLiteral("Urologie");
        expected[QStringLiteral("BEMERKUNG")] = QStringLiteral("neu");
        expected[QStringLiteral("KHIDNR")] = QString::number(m_anna);
        QCOMPARE(m_world->doctor(id), expected);
        QCOMPARE(m_world->doctor(other), otherBefore);
        // Still two rows: mode 1 updates and never inserts.
        QCOMPARE(m_world->doctorCount(), 2);
    }

    void yesToMoreAfterAChangeGoesOnWithANewDoctor()
    {
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" }, { QStringLiteral("LAND"), "A" },
                                               { QStringLiteral("ANLAGEDATUM"), QDate(2001, 2, 3) } });
        arztContext().modus = 1;
        arztContext().id = id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Kern-Berg"));
        // Answers yes twice: to saving and to saving more.
        m_world->dialogs().answerYes(2);
        press(editor, QStringLiteral("Button1"));

        // Yes to "more" after a change keeps the window open and turns it into a new record. The
        // mode drops to 0, the context id to 0, the name is cleared and the capture date resets to
        // today. The country keeps the last value "A" instead of the default "D".
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neuen Arzt erfassen"));
        QCOMPARE(editor.modus(), quint8(0));
        QCOMPARE(arztContext().id, 0);
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QString());
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox11")), QStringLiteral("A"));
        // The first save has already updated the changed row before the switch.
        const auto changed = m_world->doctor(id);
        QCOMPARE(changed.value(QStringLiteral("NAME")), QStringLiteral("Kern-Berg"));

        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Lang"));
        // Clears the shown texts so the second save's sequence is compared on its own.
        m_world->dialogs().clear();
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // The second save inserts a new row and leaves the earlier one alone, so the switch also
        // dropped the old key.
        QCOMPARE(m_world->doctor(id), changed);
        QCOMPARE(m_world->doctorCount(), 2);
        const auto added = m_world->doctor(m_world->count(QStringLiteral("select max(AIDNR) from ARZT")));
        QCOMPARE(added.value(QStringLiteral("NAME")), QStringLiteral("Lang"));
        QCOMPARE(added.value(QStringLiteral("ANLAGEDATUM")), QStringLiteral("14.03.2026"));
        QCOMPARE(added.value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
    }

    void clearingEmptiesAllButTheCountry()
    {
        arztContext().modus = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        for (const FieldValue& field : everyField())
            enter(editor, field.control, field.value);
        enter(editor, QStringLiteral("ComboBox8"), linkEntry(QStringLiteral("St. Anna"), m_anna));
        // Button3 empties every field except the country and the capture date, and asks nothing.
        press(editor, QStringLiteral("Button3"));
        for (const FieldValue& field : everyField())
            QCOMPARE(shown(editor, field.control), field.column == QLatin1String("LAND") ? field.value : QString());
        QCOMPARE(shown(editor, QStringLiteral("ComboBox8")), QString());
        QCOMPARE(shown(editor, QStringLiteral("MaskEdit1")), QStringLiteral("14.03.2026"));
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    // In mode 2 the panel takes the review colour, the save and clear buttons are hidden, and only
    // Button2 stays visible. Every field is guarded: line edits are read-only or disabled, memos
    // are read-only, and any other control is disabled.
    void modeTwoOnlyShows()
    {
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" },
                                               { QStringLiteral("FACHARZT"), "Neurologie" },
                                               { QStringLiteral("BEMERKUNG"), "alt" } });
        const auto before = m_world->doctor(id);
        arztContext().modus = 2;
        arztContext().id = id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));

        QCOMPARE(editor.windowTitle(), QStringLiteral("Einzelübersicht eines Arztes"));
        QCOMPARE(find<QWidget>(editor, QStringLiteral("Panel1"))->palette().color(QPalette::Window),
                 look::reviewMode());
        QVERIFY(!find<QPushButton>(editor, QStringLiteral("Button1"))->isVisible());
        QVERIFY(!find<QPushButton>(editor, QStringLiteral("Button3"))->isVisible());
        QVERIFY(find<QPushButton>(editor, QStringLiteral("Button2"))->isVisible());
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Kern"));
        QCOMPARE(shown(editor, QStringLiteral("ComboBox5")), QStringLiteral("Neurologie"));
        for (const EditorField& field : arztType().fields) {
            QWidget* control = editor.control(field.control);
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                QVERIFY2(edit->isReadOnly() || !edit->isEnabled(), qPrintable(field.control));
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                QVERIFY2(memo->isReadOnly(), qPrintable(field.control));
            else
                QVERIFY2(!control->isEnabled(), qPrintable(field.control));
        }

        // Typed keys must not change either kind of text control.
        QTest::keyClicks(find<QLineEdit>(editor, QStringLiteral("Edit1")), QStringLiteral("xyz"));
        QTest::keyClicks(find<QPlainTextEdit>(editor, QStringLiteral("Memo2")), QStringLiteral("xyz"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Kern"));
        QCOMPARE(shown(editor, QStringLiteral("Memo2")), QStringLiteral("alt"));
        // Even a direct call to save in mode 2 shows no dialog and writes nothing.
        editor.save();
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        QCOMPARE(m_world->doctor(id), before);
    }

    // Showing finishes what the constructor left undone, once: the record is loaded and the
    // mode applied, so no window is ever seen half built.
    void aWindowShownUnfinishedIsCompletedOnce()
    {
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" } });
        arztContext().modus = 1;
        arztContext().id = id;
        ForgetfulEditor editor;
        // Before the first show the record is not loaded yet.
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QString());
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("'Arzt' bearbeiten"));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Kern"));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Kernig"));
        // The second show keeps the text typed after the first, so loading ran only once and did
        // not overwrite the edit.
        editor.hide();
        QVERIFY(showActive(editor));
        QCOMPARE(shown(editor, QStringLiteral("Edit1")), QStringLiteral("Kernig"));
    }

    void telephoneFieldsRefuseOtherKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        // Four telephone controls, each with five refused keys: twenty rows in all.
        for (const char* control : { "Edit4", "Edit5", "Edit6", "Edit13" }) {
            const QString name = QString::fromLatin1(control);
            QTest::addRow("%s letter", control) << name << int(Qt::Key_A);
            QTest::addRow("%s blank", control) << name << int(Qt::Key_Space);
            QTest::addRow("%s dot", control) << name << int(Qt::Key_Period);
            QTest::addRow("%s Enter", control) << name << int(Qt::Key_Return);
            QTest::addRow("%s keypad Enter", control) << name << int(Qt::Key_Enter);
        }
    }
    void telephoneFieldsRefuseOtherKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        arztContext().modus = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        auto* edit = find<QLineEdit>(editor, control);
        // The refusal text also serves as the control's tooltip.
        QCOMPARE(edit->toolTip(), KeyFilter::telephoneMessage);
        edit->setFocus();
        // Plus, digits, brackets, hyphen and slash are accepted, and Backspace is allowed too: it
        // removes the last "4", and no message appears.
        QTest::keyClicks(edit, QStringLiteral("+49(089)12-3/4"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("+49(089)12-3/"));
        QCOMPARE(m_world->dialogs().shown(), QStringList());

        // Any other key leaves the text as it was and shows the telephone message exactly once.
        // The window stays open and nothing is saved.
        QTest::keyClick(edit, Qt::Key(key));

        QCOMPARE(edit->text(), QStringLiteral("+49(089)12-3/"));
        QCOMPARE(m_world->dialogs().shown(), QStringList { KeyFilter::telephoneMessage });
        QVERIFY(editor.isVisible());
        QCOMPARE(m_world->doctorCount(), 0);
    }

    void areaCodeGoesIntoSecondPhoneAndFaxOfANewDoctor_data()
    {
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("areaCode");
        // Worked cases for the area code. The prefix runs up to and including the separator.
        // "0711-98/765" gives "0711-98/", so the slash wins over the earlier hyphen. A number with
        // no separator copies an empty string, and in change mode the stored "040/2" stays.
        QTest::newRow("slash") << false << "089/123456" << "089/";
        QTest::newRow("hyphen") << false << "0711-98765" << "0711-";
        QTest::newRow("slash before hyphen") << false << "0711-98/765" << "0711-98/";
        QTest::newRow("blank") << false << "030 1234" << "030 ";
        QTest::newRow("no separator empties") << false << "0891234" << "";
        QTest::newRow("changing a doctor copies nothing") << true << "089/123456" << "040/2";
    }
    void areaCodeGoesIntoSecondPhoneAndFaxOfANewDoctor()
    {
        QFETCH(bool, changing);
        QFETCH(QString, number);
        QFETCH(QString, areaCode);
        // The stored row gives change mode existing second-phone and fax values that must survive
        // leaving the first number.
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" },
                                               { QStringLiteral("TELEFON2"), "040/2" },
                                               { QStringLiteral("FAX"), "040/2" } });
        arztContext().modus = changing ? 1 : 0;
        arztContext().id = changing ? id : 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        // A new record gets non-empty placeholders first, so the no-separator case proves the copy
        // overwrites them with an empty string.
        if (!changing) {
            enter(editor, QStringLiteral("Edit5"), QStringLiteral("111"));
            enter(editor, QStringLiteral("Edit6"), QStringLiteral("222"));
        }

        // The copy happens when focus moves from Edit4 to Edit7.
        enterAndLeave(editor, QStringLiteral("Edit4"), number, QStringLiteral("Edit7"));

        QCOMPARE(shown(editor, QStringLiteral("Edit5")), areaCode);
        QCOMPARE(shown(editor, QStringLiteral("Edit6")), areaCode);
    }

    void areaCodeWaitsUntilTheFieldIsLeft()
    {
        arztContext().modus = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        auto* first = find<QLineEdit>(editor, QStringLiteral("Edit4"));
        first->setFocus(Qt::TabFocusReason);
        // Typing alone copies nothing. Only the Tab that leaves Edit4 fills both targets.
        QTest::keyClicks(first, QStringLiteral("089/12"));
        QCOMPARE(shown(editor, QStringLiteral("Edit5")), QString());
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(shown(editor, QStringLiteral("Edit5")), QStringLiteral("089/"));
        QCOMPARE(shown(editor, QStringLiteral("Edit6")), QStringLiteral("089/"));
    }

    void addressIsComposedOnLeavingTheFields_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("typedPraxis");  // typed before the street is left
        QTest::addColumn<QString>("loadedPraxis"); // stored, mode 1
        QTest::addColumn<QString>("loadedPrivat");
        // Each list holds the expected practice and private address after leaving street, postcode
        // and town in turn.
        QTest::addColumn<QStringList>("praxisAfterEachField"); // street, postcode, town
        QTest::addColumn<QStringList>("privatAfterEachField");
        // With street S, postcode P and town T, the practice reads S, then "P, S", then "P T, S".
        // The private address stays empty, then holds "P", then "P T, ". Composition only happens
        // where the target was empty, so typed or loaded text stays.
        const QStringList composed { "Hauptstraße 5", "80331, Hauptstraße 5", "80331 München, Hauptstraße 5" };
        const QStringList started { "", "80331", "80331 München, " };
        QTest::newRow("new doctor") << 0 << "" << "" << "" << composed << started;
        QTest::newRow("new doctor, practice typed")
            << 0 << "Gemeinschaftspraxis" << "" << "" << QStringList(3, "Gemeinschaftspraxis") << started;
        QTest::newRow("changed doctor, fields stored")
            << 1 << "" << "Alte Praxis" << "Privatweg 1" << QStringList(3, "Alte Praxis")
            << QStringList(3, "Privatweg 1");
        QTest::newRow("changed doctor, fields empty") << 1 << "" << "" << "" << composed << started;
    }
    void addressIsComposedOnLeavingTheFields()
    {
        QFETCH(int, modus);
        QFETCH(QString, typedPraxis);
        QFETCH(QString, loadedPraxis);
        QFETCH(QString, loadedPrivat);
        QFETCH(QStringList, praxisAfterEachField);
        QFETCH(QStringList, privatAfterEachField);
        // The stored address differs from the typed one, so composed text can only come from what
        // is typed.
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" },
                                               { QStringLiteral("STRASSE"), "Ring 1" },
                                               { QStringLiteral("PLZ"), "50667" },
                                               { QStringLiteral("ORT"), "Köln" },
                                               { QStringLiteral("PRAXIS"), loadedPraxis },
                                               { QStringLiteral("PRIVATADRESSE"), loadedPrivat } });
        arztContext().modus = quint8(modus);
        arztContext().id = modus == 0 ? 0 : id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        // The practice is typed and left before the street, which keeps it from being composed at
        // all.
        if (!typedPraxis.isEmpty())
            enterAndLeave(editor, QStringLiteral("Edit14"), typedPraxis, QStringLiteral("Edit1"));

        const QStringList fields { "Edit3", "Edit15", "Edit16" };
        const QStringList values { "Hauptstraße 5", "80331", "München" };
        for (int i = 0; i < fields.size(); ++i) {
            // Each field is left towards Edit2 so that composition runs after every single field.
            enterAndLeave(editor, fields.at(i), values.at(i), QStringLiteral("Edit2"));
            QCOMPARE(shown(editor, QStringLiteral("Edit14")), praxisAfterEachField.at(i));
            QCOMPARE(shown(editor, QStringLiteral("Memo1")), privatAfterEachField.at(i));
        }
    }

    void practiceChangedAfterCompositionIsKept()
    {
        arztContext().modus = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        // Leaving the street fills the empty practice with it.
        enterAndLeave(editor, QStringLiteral("Edit3"), QStringLiteral("Hauptstraße 5"), QStringLiteral("Edit14"));
        QCOMPARE(shown(editor, QStringLiteral("Edit14")), QStringLiteral("Hauptstraße 5"));
        // After the practice is overwritten by hand, later postcode and town changes leave it
        // alone. The private address is still composed from them.
        enterAndLeave(editor, QStringLiteral("Edit14"), QStringLiteral("Praxis Dr. Kern"), QStringLiteral("Edit15"));
        enterAndLeave(editor, QStringLiteral("Edit15"), QStringLiteral("80331"), QStringLiteral("Edit16"));
        enterAndLeave(editor, QStringLiteral("Edit16"), QStringLiteral("München"), QStringLiteral("Edit1"));
        QCOMPARE(shown(editor, QStringLiteral("Edit14")), QStringLiteral("Praxis Dr. Kern"));
        QCOMPARE(shown(editor, QStringLiteral("Memo1")), QStringLiteral("80331 München, "));
        // An empty postcode left behind composes nothing.
        enterAndLeave(editor, QStringLiteral("Edit15"), QString(), QStringLiteral("Edit1"));
        QCOMPARE(shown(editor, QStringLiteral("Memo1")), QStringLiteral("80331 München, "));
    }

    // Values that a list does not offer must still be shown and written back unchanged.
    void storedValueMissingFromItsListIsShownAndKept_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("form of address") << "ComboBox1" << "ANREDE" << "Exzellenz";
        QTest::newRow("salutation") << "ComboBox2" << "BRIEFANRDEDE" << "Hochverehrte";
        QTest::newRow("specialty") << "ComboBox5" << "FACHARZT" << "Tropenmedizin";
        QTest::newRow("country") << "ComboBox11" << "LAND" << "GB";
    }
    void storedValueMissingFromItsListIsShownAndKept()
    {
        QFETCH(QString, control);
        QFETCH(QString, column);
        QFETCH(QString, value);
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" } });
        // The value is written directly to the table, bypassing the editor's list. The column name
        // comes from the data row.
        m_world->execute(QStringLiteral("update ARZT set %1 = :VALUE where AIDNR = :ID").arg(column),
                         { { QStringLiteral("VALUE"), value }, { QStringLiteral("ID"), id } });
        arztContext().modus = 1;
        arztContext().id = id;
        {
            TArztNeuForm editor;
            QVERIFY(showActive(editor));
            QCOMPARE(shown(editor, control), value);
            enter(editor, QStringLiteral("Memo2"), QStringLiteral("geändert"));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(editor, QStringLiteral("Button1"));
        }
        const auto row = m_world->doctor(id);
        QCOMPARE(row.value(column), value);
        QCOMPARE(row.value(QStringLiteral("BEMERKUNG")), QStringLiteral("geändert"));

        // Unlike ForgetfulEditor, TArztNeuForm already shows the loaded value right after
        // construction, without being shown.
        TArztNeuForm again;
        QCOMPARE(shown(again, control), value);
    }

    void hospitalListStoresTheHospitalsKey()
    {
        arztContext().modus = 0;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        auto* list = find<QComboBox>(editor, QStringLiteral("ComboBox8"));
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        // The list holds the active hospitals followed by one empty entry. The deleted hospital is
        // left out, and a new record starts on the empty entry.
        QCOMPARE(entries, (QStringList { linkEntry(QStringLiteral("Klinikum Nord"), m_nord),
                                         linkEntry(QStringLiteral("St. Anna"), m_anna), QString() }));
        QCOMPARE(list->currentText(), QString());

        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Kern"));
        enter(editor, QStringLiteral("ComboBox8"), entries.at(1));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(editor, QStringLiteral("Button1"));
        const int id = m_world->count(QStringLiteral("select max(AIDNR) from ARZT"));
        QCOMPARE(m_world->doctor(id).value(QStringLiteral("KHIDNR")), QString::number(m_anna));

        arztContext().modus = 1;
        arztContext().id = id;
        TArztNeuForm changing;
        QVERIFY(showActive(changing));
        QCOMPARE(shown(changing, QStringLiteral("ComboBox8")), entries.at(1));
        // Choosing the empty entry on a change clears KHIDNR, which then reads back as an empty
        // string.
        enter(changing, QStringLiteral("ComboBox8"), QString());
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(changing, QStringLiteral("Button1"));
        QCOMPARE(m_world->doctor(id).value(QStringLiteral("KHIDNR")), QString());
    }

    void unstorableTextIsRefusedWithAMessage_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messageHolds");
        for (int modus : { 0, 1 }) {
            const char* mode = modus == 0 ? "new" : "change";
            // The limits come from the messages: 256 is one over 255, and 201 is one over 200.
            // Notes also have a limit of 200, so 250 is over it. "Ł" is outside ISO 8859-1.
            QTest::addRow("%s: private address too long", mode)
                << modus << "Memo1" << QString(256, QLatin1Char('x')) << QStringList { "Privatadresse", "255" };
            QTest::addRow("%s: remark too long", mode)
                << modus << "Memo2" << QString(201, QLatin1Char('y')) << QStringList { "Bemerkung", "200" };
            QTest::addRow("%s: notes too long", mode)
                << modus << "Memo3" << QString(250, QLatin1Char('z')) << QStringList { "Notizen", "200" };
            QTest::addRow("%s: outside ISO 8859-1", mode)
                << modus << "Edit2" << "Łukasz" << QStringList { "Ł" };
        }
    }
    void unstorableTextIsRefusedWithAMessage()
    {
        QFETCH(int, modus);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QStringList, messageHolds);
        const int id = m_world->insertDoctor({ { QStringLiteral("NAME"), "Kern" } });
        const auto before = m_world->doctor(id);
        arztContext().modus = quint8(modus);
        arztContext().id = modus == 0 ? 0 : id;
        TArztNeuForm editor;
        QVERIFY(showActive(editor));
        enter(editor, QStringLiteral("Edit1"), QStringLiteral("Lang"));
        enter(editor, control, text);
        // No answers are queued, because the refusal happens before any question.
        press(editor, QStringLiteral("Button1"));

        // Refused before the save question is asked.
        const QStringList shownTexts = m_world->dialogs().shown();
        // Exactly one message and no question. The message must name the field and its limit, or
        // the refused character.
        QCOMPARE(shownTexts.size(), 1);
        QVERIFY(m_world->dialogs().questions().isEmpty());
        for (const QString& part : messageHolds)
            QVERIFY2(shownTexts.last().contains(part), qPrintable(shownTexts.last()));
        QVERIFY(editor.isVisible());
        // The refused text stays in the control so it can be corrected, and the table is unchanged
        // in both modes.
        QCOMPARE(shown(editor, control), text);
        QCOMPARE(m_world->doctorCount(), 1);
        QCOMPARE(m_world->doctor(id), before);
    }

private:
    // Rebuilt for each test by init and dropped by cleanup.
    std::unique_ptr<DoctorWorld> m_world;
    // Keys that init got for the two active hospitals, used to build list entries and to check
    // KHIDNR.
    int m_nord = 0;
    int m_anna = 0;
};

// Each test function runs with a fresh world from init.
QTEST_MAIN(TestDoctorEditor)
#include "test_doctor_editor.moc"
