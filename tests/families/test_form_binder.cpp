/*
 * Runs the generic editor window over one field at a time against a real database from
 * DoctorWorld, and checks loading, unchanged saving, clearing, review-mode locking and refusal of
 * bad entries for every field kind. The kindCases table gives each kind its table, key column,
 * field definition, stored columns, expected shown and cleared texts, and an optional bad entry
 * with its refusal message. Each test inserts a row with insertRow, builds a OneFieldEditor with
 * open and clicks controls found by name (Button1, Button3, SpeedButton1, CheckBox1). The test
 * queues message-box answers in ScriptedDialogs before each click. Rows are compared as
 * column-to-text hashes taken before and after.
 */
#include "DoctorWorld.h"

#include "core/EditorFields.h"
#include "core/Numbers.h"
#include "families/EditorLayout.h"
#include "families/EditorWindow.h"
#include "families/FieldControls.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/TimeField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The three messages a successful save shows, in this order; save() answers Yes to the first
// question and No to the last.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");

// One field kind on a real table: the row it is loaded from, what it shows, what clearing
// leaves, and an entry it must refuse (none where the control cannot take a wrong entry).
struct KindCase {
    // Used both as the data-row tag and as the lookup key for kindCase, so names must be unique.
    const char* name;
    QString table;
    QString key;
    EditorField field;
    // The first pair goes into the insert and the rest are applied by separate updates in
    // insertRow, so the list must hold at least one pair.
    std::vector<std::pair<QString, db::Value>> stored;
    // The text fieldcontrols::text reads from the control after loading, for example "12,50" for
    // the stored hundredths 1250.
    QString shown;
    // What the control reads after Button3: the empty text of the date or time field, "N" for the
    // check box, the first entry for the index choice.
    QString cleared;
    // Empty means the control cannot take a wrong entry, and
    // badEntryIsRefusedAndNothingWritten_data leaves the case out.
    QString bad;
    // The only dialog text expected when saving the bad entry.
    QString refusal;
};

// Shorthand that converts the UTF-8 label to QString and passes maxLength through, 0 when omitted.
EditorField made(const char* control, const char* column, const char* label, FieldKind kind, int maxLength = 0)
{
    return editorfields::field(control, column, QString::fromUtf8(label), kind, maxLength);
}

using numbers::HundredthsForm;

// A file field whose extra settings name the BILDTYP, BILDDATA and BILD columns and the controls
// CheckBox1, SpeedButton1 and SpeedButton2, which the tests later find by name.
EditorField attachedFile()
{
    EditorField field = made("Memo4", "PFAD", "Bild hinzufügen:", FieldKind::File, 255);
    field.file = { QStringLiteral("BILDTYP"),      QStringLiteral("BILDDATA"),     QStringLiteral("BILD"),
                   QStringLiteral("CheckBox1"),    QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"),
                   QStringLiteral("Datei wählen"), QStringLiteral("Datei wählen") };
    return field;
}

// Choices of the index-choice case, stored by position: the stored 4 shows "Brille" (Arztbesuch 0,
// Klinik 1, Zahnarzt 2, Arznei 3), and clearing falls back to position 0, "Arztbesuch".
const QStringList kinds { QStringLiteral("Arztbesuch"), QStringLiteral("Klinik"), QStringLiteral("Zahnarzt"),
                          QStringLiteral("Arznei"),     QStringLiteral("Brille"), QStringLiteral("Fahrt"),
                          QStringLiteral("Sonstiges") };

// Built once on first call as a function-local static, so the references handed out by kindCase
// and current stay valid for the whole run.
const std::vector<KindCase>& kindCases()
{
    // Hundredths cases show how stored values are formatted: amount 1250 shows "12,50" and -5
    // shows "-0,05", while measure 3750 shows "37,5" and 3700 shows "37" without decimals. The
    // line case refuses 101 characters with a message that names a limit of 100.
    static const std::vector<KindCase> cases {
        { "line", "KOSTEN", "KOIDNR", made("Edit1", "RE_VON", "Rechnung von:", FieldKind::Line),
          { { "RE_VON", "Praxis Weiß" } }, "Praxis Weiß", "", QString(101, u'x'),
          "Der Text im Feld „Rechnung von“ ist zu lang: höchstens 100 Zeichen, eingegeben 101." },
        { "memo", "KOSTEN", "KOIDNR", made("Memo1", "BEMERKUNGEN", "Bemerkungen:", FieldKind::Memo),
          { { "BEMERKUNGEN", "erste Zeile\nzweite Zeile" } }, "erste Zeile\nzweite Zeile", "", "Brille €",
          "Das Feld „Bemerkungen“ enthält Zeichen, die nicht gespeichert werden können: €" },
        { "lookup", "ARZT", "AIDNR", editorfields::lookup("ComboBox1", "TITEL", QStringLiteral("Titel:"), "TITEL", 30),
          { { "TITEL", "Dr. med." } }, "Dr. med.", "", {}, {} },
        { "check", "ARZNEI", "ANIDNR", made("CheckBox2", "KASSEZAHLT", "Kasse zahlt:", FieldKind::Check),
          { { "KASSEZAHLT", "J" } }, "J", "N", {}, {} },
        { "amount", "KOSTEN", "KOIDNR", editorfields::hundredths("Edit2", "RE_BETRAG", QStringLiteral("Betrag:"), HundredthsForm::Amount),
          { { "RE_BETRAG", 1250 } }, "12,50", "", "12,5x",
          "Bitte geben Sie im Feld „Betrag“ einen Betrag ein, zum Beispiel 12,50." },
        { "negative amount", "KOSTEN", "KOIDNR", editorfields::hundredths("Edit2", "RE_BETRAG", QStringLiteral("Betrag:"), HundredthsForm::Amount),
          { { "RE_BETRAG", -5 } }, "-0,05", "", "1.250,00",
          "Bitte geben Sie im Feld „Betrag“ einen Betrag ein, zum Beispiel 12,50." },
        { "measure", "MESSWERTE", "MIDNR", editorfields::hundredths("Edit3", "TEMPERATUR", QStringLiteral("Temperatur:"), HundredthsForm::Measure),
          { { "TEMPERATUR", 3750 } }, "37,5", "", "37.5",
          "Bitte geben Sie im Feld „Temperatur“ eine Zahl ein, zum Beispiel 37,5." },
        { "whole measure", "MESSWERTE", "MIDNR", editorfields::hundredths("Edit3", "TEMPERATUR", QStringLiteral("Temperatur:"), HundredthsForm::Measure),
          { { "TEMPERATUR", 3700 } }, "37", "", "123456789012345",
          "Die Zahl im Feld „Temperatur“ ist zu groß." },
        { "integer", "KOSTEN", "KOIDNR", editorfields::integer("Edit4", "ANZ_ARZTBESUCHE", QStringLiteral("Arztbesuche:")),
          { { "ANZ_ARZTBESUCHE", 3 } }, "3", "", "3,5", "Bitte geben Sie im Feld „Arztbesuche“ eine ganze Zahl ein." },
        { "index choice", "KOSTEN", "KOIDNR", editorfields::indexChoice("RadioGroup1", "KO_ART", QStringLiteral("Kostenart:"), kinds),
          { { "KO_ART", 4 } }, "Brille", "Arztbesuch", {}, {} },
        { "fixed list", "GEBURT", "GEBIDNR",
          editorfields::fixedList("ComboBox1", "HAARMENGE", QStringLiteral("Haarmenge:"),
                                  { QStringLiteral("dicht"), QStringLiteral("wenig") }),
          { { "HAARMENGE", "wenig" } }, "wenig", "", {}, {} },
        { "time", "MESSWERTE", "MIDNR", editorfields::time("MaskEdit1", "ZEIT", QStringLiteral("Uhrzeit:")),
          { { "ZEIT", QTime(7, 45) } }, "07:45", TimeField::emptyText, "25:00",
          "Die Uhrzeit „25:00“ im Feld „Uhrzeit“ gibt es nicht." },
        { "date", "KOSTEN", "KOIDNR", made("MaskEdit2", "RE_DATUM", "Rechnungsdatum:", FieldKind::Date),
          { { "RE_DATUM", QDate(2024, 3, 5) } }, "05.03.2024", DateField::emptyText, "31.02.2024",
          "Das Datum „31.02.2024“ im Feld „Rechnungsdatum“ gibt es nicht." },
        { "attached file", "ARZNEI", "ANIDNR", attachedFile(),
          { { "PFAD", "C:\\Bilder\\dose.jpg" }, { "BILD", QByteArray("\xFF\xD8 gespeichert") }, { "BILDTYP", 4 }, { "BILDDATA", "J" } },
          "C:\\Bilder\\dose.jpg", "", "/nicht/da/dose.bmp",
          "Die Datei „/nicht/da/dose.bmp“ konnte nicht gelesen werden." },
    };
    return cases;
}

// Linear search by name; an unknown name throws std::runtime_error instead of returning a
// reference to nothing.
const KindCase& kindCase(const QString& name)
{
    for (const KindCase& candidate : kindCases())
        if (name == QLatin1String(candidate.name))
            return candidate;
    throw std::runtime_error("no such case");
}

// The generic editor over the one field of a case.
class OneFieldEditor : public EditorWindow {
public:
    // Created without a parent; finishCreation runs after the EditorWindow base is fully
    // constructed, so the controls exist when the test looks for them.
    explicit OneFieldEditor(const RecordType& type)
        : EditorWindow(type, nullptr)
    {
        finishCreation();
    }
};

} // namespace

// Every field kind through the form binder of the generic editor, on a real database.
class TestFormBinder : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, so each row gets a fresh DoctorWorld
    // and nothing written by one row leaks into the next.
    void init() { m_world.emplace(); }
    void cleanup() { m_world.reset(); }

    void storedValueIsShownAndStoredUnchanged_data() { everyKind(); }
    // Opened in modus 1 and saved without any edit, the round trip through the binder must show
    // exactly the three save messages and leave every column of the row as it was, file columns
    // included.
    void storedValueIsShownAndStoredUnchanged()
    {
        const KindCase& tested = current();
        const int id = insertRow(tested);
        const QHash<QString, QString> before = row(tested, id);
        auto editor = open(tested, 1, id);
        QCOMPARE(shown(*editor, tested), tested.shown);
        save(*editor);
        QCOMPARE(dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        QCOMPARE(row(tested, id), before);
    }

    void clearingEmptiesTheField_data() { everyKind(); }
    // Button3 empties the form; the expected text depends on the kind, since a check box falls
    // back to "N" and a choice to its first entry rather than to nothing.
    void clearingEmptiesTheField()
    {
        const KindCase& tested = current();
        const int id = insertRow(tested);
        auto editor = open(tested, 1, id);
        find<QPushButton>(*editor, "Button3")->click();
        QCOMPARE(shown(*editor, tested), tested.cleared);
    }

    void reviewLocksTheField_data() { everyKind(); }
    // Modus 2 still loads the value but locks the control: line and memo edits become read-only,
    // and every other control is disabled. For the file kind the removal check box is disabled and
    // the chooser hidden, while SpeedButton2 stays visible.
    void reviewLocksTheField()
    {
        const KindCase& tested = current();
        const int id = insertRow(tested);
        auto editor = open(tested, 2, id);
        QCOMPARE(shown(*editor, tested), tested.shown);
        QWidget* control = editor->control(tested.field.control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QVERIFY(edit->isReadOnly());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            QVERIFY(memo->isReadOnly());
        else
            QVERIFY(!control->isEnabled());
        if (tested.field.kind == FieldKind::File) {
            QVERIFY(!find<QCheckBox>(*editor, "CheckBox1")->isEnabled());
            QVERIFY(find<QToolButton>(*editor, "SpeedButton1")->isHidden());
            QVERIFY(!find<QPushButton>(*editor, "SpeedButton2")->isHidden());
        }
    }

    // Only the kinds with a bad entry get a row here.
    void badEntryIsRefusedAndNothingWritten_data()
    {
        QTest::addColumn<QString>("kind");
        for (const KindCase& tested : kindCases())
            if (!tested.bad.isEmpty())
                QTest::newRow(tested.name) << QString::fromLatin1(tested.name);
    }
    // Answers are queued as for a normal save, but the expected log holds the refusal alone: the
    // save question never appears, the row keeps its values and the dialog result stays 0.
    void badEntryIsRefusedAndNothingWritten()
    {
        const KindCase& tested = current();
        const int id = insertRow(tested);
        const QHash<QString, QString> before = row(tested, id);
        auto editor = open(tested, 1, id);
        enter(*editor, tested, tested.bad);
        // Cleared after the entry, since the file kind answers a file dialog there, so the
        // comparison sees only what the Button1 click shows.
        dialogs().clear();
        dialogs().answerYes();
        dialogs().answerNo();
        find<QPushButton>(*editor, "Button1")->click();
        QCOMPARE(dialogs().shown(), QStringList { tested.refusal });
        QCOMPARE(row(tested, id), before);
        QCOMPARE(editor->result(), 0);
    }

    // Amounts are cut to hundredths and measures are rounded: "12,567" stores 1256 but "36,666"
    // stores 3667. An empty amount stores 0, while an empty measure stores NULL and shows again as
    // empty text.
    void typedNumbersAreStoredAsHundredths_data()
    {
        QTest::addColumn<bool>("amount");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("amount without comma") << true << "12" << "1200.00" << "12,00";
        QTest::newRow("amount with trailing comma") << true << "12," << "1200.00" << "12,00";
        QTest::newRow("amount cut, not rounded") << true << "12,567" << "1256.00" << "12,56";
        QTest::newRow("empty amount is zero") << true << "" << "0.00" << "0,00";
        QTest::newRow("amount with blanks around") << true << " 7,5 " << "750.00" << "7,50";
        QTest::newRow("measure rounded") << false << "36,666" << "3667.00" << "36,67";
        QTest::newRow("measure with comma first") << false << ",5" << "50.00" << "0,5";
        QTest::newRow("empty measure is null") << false << "" << QString() << "";
    }
    // The first editor lives in its own scope, so it is destroyed before the row is read and the
    // second editor, opened in modus 2, shows what was stored.
    void typedNumbersAreStoredAsHundredths()
    {
        QFETCH(bool, amount);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shownAgain);
        const KindCase& tested = kindCase(amount ? QStringLiteral("amount") : QStringLiteral("measure"));
        const int id = insertRow(tested);
        {
            auto editor = open(tested, 1, id);
            enter(*editor, tested, typed);
            save(*editor);
            QCOMPARE(dialogs().lastMessage(), saved);
        }
        const QString value = row(tested, id).value(tested.field.column);
        QCOMPARE(value, stored);
        // QCOMPARE treats a null and an empty QString as equal, so the NULL of an empty measure is
        // checked separately.
        QCOMPARE(value.isNull(), stored.isNull());
        auto again = open(tested, 2, id);
        QCOMPARE(shown(*again, tested), shownAgain);
    }

    // Choosing a fresh file through SpeedButton1 stores its native path in PFAD and its bytes in
    // BILD, and sets BILDDATA to "J". Then, on a second row, ticking CheckBox1 and saving sets
    // BILDDATA to "N" and leaves BILD and BILDTYP NULL.
    void anotherFileReplacesTheStoredBytes()
    {
        const KindCase& tested = kindCase(QStringLiteral("attached file"));
        const int id = insertRow(tested);
        const QString path = QDir::toNativeSeparators(m_files.filePath(QStringLiteral("befund.txt")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("neuer Befund");
        file.close();
        auto editor = open(tested, 1, id);
        enter(*editor, tested, path);
        save(*editor);
        QCOMPARE(dialogs().lastMessage(), saved);
        const QHash<QString, QString> stored = row(tested, id);
        QCOMPARE(stored.value("PFAD"), path);
        QCOMPARE(stored.value("BILD"), QStringLiteral("neuer Befund"));
        QCOMPARE(stored.value("BILDTYP"), QStringLiteral("2"));
        QCOMPARE(stored.value("BILDDATA"), QStringLiteral("J"));

        const int other = insertRow(tested);
        auto again = open(tested, 1, other);
        find<QCheckBox>(*again, "CheckBox1")->click();
        save(*again);
        const QHash<QString, QString> removed = row(tested, other);
        QCOMPARE(removed.value("BILDDATA"), QStringLiteral("N"));
        QVERIFY(removed.value("BILD").isNull());
        QVERIFY(removed.value("BILDTYP").isNull());
    }

    // The row first gets the path and bytes of a real temporary file.
    void aNewRecordAfterSavingGetsTheFileItNames()
    {
        const KindCase& tested = kindCase(QStringLiteral("attached file"));
        const QString path = QDir::toNativeSeparators(m_files.filePath(QStringLiteral("dose.jpg")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Bild der Dose");
        file.close();
        const int id = insertRow(tested);
        m_world->execute(QStringLiteral("update ARZNEI set PFAD = :PFAD, BILD = :BILD where ANIDNR = :ID"),
                         { { QStringLiteral("PFAD"), path }, { QStringLiteral("BILD"), QByteArray("Bild der Dose") }, { QStringLiteral("ID"), id } });
        auto editor = open(tested, 1, id);
        // Two Yes answers save and then accept going on, which switches the same editor to modus 0
        // for a new record. Choosing the same path there must still read the file, so the new row
        // under storedId holds its bytes.
        dialogs().answerYes(2); // save, and go on with a new record
        find<QPushButton>(*editor, "Button1")->click();
        QCOMPARE(dialogs().lastMessage(), saved);
        QCOMPARE(editor->modus(), quint8(0));
        enter(*editor, tested, path);
        save(*editor);
        QCOMPARE(dialogs().lastMessage(), saved);
        const QHash<QString, QString> created = row(tested, editor->storedId());
        QCOMPARE(created.value("PFAD"), path);
        QCOMPARE(created.value("BILDDATA"), QStringLiteral("J"));
        QCOMPARE(created.value("BILD"), QStringLiteral("Bild der Dose"));
    }

    // Tabs and boxes come from the placement of each field: weight goes to tab "Allgemein" in box
    // "Körper", pulse to the same tab outside the box, and sugar to tab "Labor". The unplaced
    // patient list stays outside the tab widget, and tabs appear in the order the fields first
    // name them.
    void layoutPutsFieldsOnTabsInBoxesWithUnits()
    {
        using editorfields::placed;
        const EditorField weight = placed(
            editorfields::hundredths("Edit1", "GEWICHT", QStringLiteral("Gewicht:"), HundredthsForm::Measure, QStringLiteral("kg")),
            QStringLiteral("Allgemein"), QStringLiteral("Körper"));
        const EditorField pulse = placed(editorfields::integer("Edit2", "PULS", QStringLiteral("Puls:"), QStringLiteral("/min")),
                                         QStringLiteral("Allgemein"));
        const EditorField sugar = placed(
            editorfields::hundredths("Edit3", "ZUCKER", QStringLiteral("Blutzucker:"), HundredthsForm::Measure),
            QStringLiteral("Labor"));
        const EditorField patient = editorfields::fixedList("ComboBox1", "PIDNR", QStringLiteral("Patient:"), {});
        QWidget window;
        const EditorLayout layout(&window, { weight, pulse, sugar, patient });
        window.setLayout(layout.form);

        auto* tabs = window.findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Allgemein"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Labor"));
        QVERIFY(tabs->widget(0)->isAncestorOf(find<QLineEdit>(window, "Edit1")));
        QVERIFY(tabs->widget(0)->isAncestorOf(find<QLineEdit>(window, "Edit2")));
        QVERIFY(tabs->widget(1)->isAncestorOf(find<QLineEdit>(window, "Edit3")));
        QVERIFY(!tabs->isAncestorOf(find<QWidget>(window, "ComboBox1")));
        auto* box = qobject_cast<QGroupBox*>(find<QLineEdit>(window, "Edit1")->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->title(), QStringLiteral("Körper"));
        QVERIFY(!box->isAncestorOf(find<QLineEdit>(window, "Edit2")));
        // Each entry in layout.rows maps a control name to its row layout, which holds the control
        // at position 0 and the unit label at position 1.
        for (const auto& [control, unit] : { std::pair { "Edit1", "kg" }, std::pair { "Edit2", "/min" } }) {
            const QLayout* row = layout.rows.at(QString::fromLatin1(control));
            QCOMPARE(row->itemAt(0)->widget(), find<QWidget>(window, control));
            auto* label = qobject_cast<QLabel*>(row->itemAt(1)->widget());
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(unit));
        }
    }

private:
    // One data row per case, tagged and keyed by the case name that current() reads back.
    void everyKind()
    {
        QTest::addColumn<QString>("kind");
        for (const KindCase& tested : kindCases())
            QTest::newRow(tested.name) << QString::fromLatin1(tested.name);
    }

    // The case's row; its first column inserts it, the others are set one by one.
    int insertRow(const KindCase& tested)
    {
        // Table, column and key names are formatted into the SQL text, while the value and the id
        // are bound as parameters.
        const int id = m_world->insert(tested.table, tested.key, { tested.stored.front() });
        for (size_t i = 1; i < tested.stored.size(); ++i) {
            const auto& [column, value] = tested.stored[i];
            m_world->execute(QStringLiteral("update %1 set %2 = :V where %3 = :ID").arg(tested.table, column, tested.key),
                             { { QStringLiteral("V"), value }, { QStringLiteral("ID"), id } });
        }
        return id;
    }

    // QFETCH reads the "kind" column of the current data row, so only data-driven tests can call
    // this.
    const KindCase& current()
    {
        QFETCH(QString, kind);
        return kindCase(kind);
    }

    // m_type.context points at the member m_context, so both must outlive the returned editor;
    // each call resets both before building a new editor over the one field of the case.
    std::unique_ptr<OneFieldEditor> open(const KindCase& tested, quint8 modus, int id)
    {
        m_context = RecordContext {};
        m_context.modus = modus;
        m_context.id = id;
        m_type = RecordType {};
        m_type.table = tested.table;
        m_type.key = tested.key;
        m_type.context = &m_context;
        m_type.fields = { tested.field };
        return std::make_unique<OneFieldEditor>(m_type);
    }

    static QString shown(const EditorWindow& editor, const KindCase& tested)
    {
        return fieldcontrols::text(editor.control(tested.field.control));
    }

    // File fields are never typed into: the path is queued as the answer of the file dialog that
    // SpeedButton1 opens. Every other kind gets its text set directly on the control.
    void enter(EditorWindow& editor, const KindCase& tested, const QString& entry)
    {
        if (tested.field.kind == FieldKind::File) {
            dialogs().answerFile(entry);
            find<QToolButton>(editor, "SpeedButton1")->click();
            return;
        }
        fieldcontrols::setText(editor.control(tested.field.control), entry);
    }

    // "Daten speichern", Yes to saving, No to going on.
    void save(EditorWindow& editor)
    {
        // The log is cleared first, so lastMessage and shown() reflect this save only.
        dialogs().clear();
        dialogs().answerYes();
        dialogs().answerNo();
        find<QPushButton>(editor, "Button1")->click();
    }

    QHash<QString, QString> row(const KindCase& tested, int id) { return m_world->row(tested.table, tested.key, id); }
    testsupport::ScriptedDialogs& dialogs() { return m_world->dialogs(); }

    // Held in std::optional so that init and cleanup decide when the database world is created and
    // destroyed.
    std::optional<DoctorWorld> m_world;
    RecordContext m_context;
    RecordType m_type;
    // One temporary folder for the whole test object, used for the files the file tests write.
    QTemporaryDir m_files;
};

QTEST_MAIN(TestFormBinder)
#include "test_form_binder.moc"
