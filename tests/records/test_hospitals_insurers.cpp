/*
 * Drives the hospital and insurer editors, overviews, search dialogs, print lists and menu entries
 * through their widgets against a DoctorWorld, then checks stored rows, shown message boxes,
 * opened modal windows and the text of printed PDFs. Each slot runs between init, which fixes the
 * clock, builds a fresh world and resets both record contexts, and cleanup, which undoes that. A
 * test sets the context's modus and id before constructing a window: in the asserts, modus 0
 * creates a record, 1 changes the one named by id, and 2 shows it with the type controls disabled.
 * Modal windows are handled by queuing a callback with modal()->then, and message boxes by queuing
 * answers on dialogs(), both before the action that opens them.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/KrankenhausType.h"
#include "core/types/KrankenkasseType.h"
#include "families/CommandTable.h"
#include "medical/viewers/TMemoForm.h"
#include "records/krankenhaus/KrankenhausWindows.h"
#include "records/krankenkasse/KrankenkasseWindows.h"
#include "records/RecordWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Texts of the message boxes on the save path and of the telephone field's refusal; tests compare
// dialogs().shown() against them in the order they appear.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
const QString digitsOnly = QStringLiteral("Bitte nur Zahlen eingeben!");

// Table and key-column names passed to DoctorWorld's insert and row helpers.
const QString kk = QStringLiteral("KRANKENKASSE");
const QString kidnr = QStringLiteral("KIDNR");
const QString kh = QStringLiteral("KRANKENHAUS");
const QString khidnr = QStringLiteral("KHIDNR");

// The insurance type the editor's radio group shows.
QString chosenType(const QWidget& editor)
{
    // The first checked button's text is returned; the result is empty when no button in the group
    // is checked.
    for (const QRadioButton* item : find<QGroupBox>(editor, QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>())
        if (item->isChecked())
            return item->text();
    return {};
}

// Clicks the item's circle, as the user does.
void chooseType(QWidget& editor, const QString& type)
{
    // The point (6, half the height) lies at the button's left edge in its middle, so the click
    // takes the user's path rather than setChecked; a type with no matching button clicks nothing.
    for (QRadioButton* item : find<QGroupBox>(editor, QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>())
        if (item->text() == type)
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
}

// Sets the text directly, without key events, so any per-key filter on the field is bypassed;
// tests that need typed input use typeInto or sendKeyEvent instead.
void setLine(QWidget& window, const QString& edit, const QString& text)
{
    find<QLineEdit>(window, edit)->setText(text);
}

// Answers "save?" with Yes and "more?" with No, then presses save.
void saveOnce(DoctorWorld& world, QWidget& editor)
{
    // Both answers are queued before the press because the questions are asked while the press
    // runs; the first goes to the save question, the second to the question about saving more.
    world.dialogs().answerYes();
    world.dialogs().answerNo();
    press(editor, QStringLiteral("Button1"));
}

// The whole text of a PDF file as `pdftotext -layout` lays it out.
QString pdfText(const QString& path)
{
    // Pages are joined with a form feed, the separator pdftotext puts between pages, so the result
    // can be searched as one string.
    return pdfPages(path).join(QLatin1Char('\f'));
}

} // namespace

// Hospitals and health insurers: what differs from the other address-book records.
class TestHospitalsInsurers : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The fixed instant is what the later checks expect: 14.03.2026 as the creation date and
        // 14.03.2026 09:30:05 as the print stamp.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        // Both contexts are reset so a modus or id set by one slot does not reach the next.
        resetContext(khContext(), 1);
        resetContext(kkContext(), 1);
    }
    void cleanup()
    {
        // The world is dropped before the system clock returns, the reverse of init's order.
        m_world.reset();
        Clock::useSystem();
    }

    // Each row picks a type, the PKV and GKV flags that type must store (J or N), and the other
    // type to switch to in the change step.
    void insurerTypeIsStoredAsTwoFlagsAndLoadedBack_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("pkv");
        QTest::addColumn<QString>("gkv");
        QTest::addColumn<QString>("changedTo");
        QTest::newRow("Privat, then Gesetzlich") << "Privat" << "J" << "N" << "Gesetzlich";
        QTest::newRow("Gesetzlich, then Privat") << "Gesetzlich" << "N" << "J" << "Privat";
    }
    // Runs one record through create (modus 0), change (modus 1) and review (modus 2).
    void insurerTypeIsStoredAsTwoFlagsAndLoadedBack()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, pkv);
        QFETCH(QString, gkv);
        QFETCH(QString, changedTo);

        kkContext().modus = 0;
        TKKNeuForm editor;
        QVERIFY(showActive(editor));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Neue Krankenkasse erfassen"));
        // A new insurer starts as Gesetzlich before any click.
        QCOMPARE(chosenType(editor), QStringLiteral("Gesetzlich"));
        QVERIFY(!find<QWidget>(editor, QStringLiteral("MaskEdit1"))->isVisible()); // the system's date, not shown
        setLine(editor, QStringLiteral("Edit1"), QStringLiteral("Barmer"));
        chooseType(editor, chosen);
        saveOnce(*m_world, editor);
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        // storedId is the key of the row the editor inserted; a value above zero shows an insert
        // took place.
        const int id = editor.storedId();
        QVERIFY(id > 0);
        QHash<QString, QString> row = m_world->row(kk, kidnr, id);
        QCOMPARE(row.value("KASSENAME"), QStringLiteral("Barmer"));
        QCOMPARE(row.value("PKV"), pkv);
        QCOMPARE(row.value("GKV"), gkv);
        QCOMPARE(row.value("ANLAGEDATUM"), QStringLiteral("14.03.2026"));
        QCOMPARE(row.value("GELOESCHT"), QStringLiteral("N"));

        // The change step switches to the other type, so the flags swap: a record created as
        // Privat with PKV J and GKV N ends with PKV N and GKV J, and the table still holds one
        // row.
        kkContext().modus = 1;
        kkContext().id = id;
        {
            // The inner scope destroys the change window before the row is read again.
            TKKNeuForm change;
            QVERIFY(showActive(change));
            QCOMPARE(change.windowTitle(), QStringLiteral("'Krankenkasse' bearbeiten"));
            QCOMPARE(chosenType(change), chosen);
            chooseType(change, changedTo);
            saveOnce(*m_world, change);
            QCOMPARE(change.storedId(), 0); // a change inserts nothing
        }
        row = m_world->row(kk, kidnr, id);
        QCOMPARE(row.value("PKV"), gkv);
        QCOMPARE(row.value("GKV"), pkv);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from KRANKENKASSE")), 1);

        kkContext().modus = 2;
        // The review window is never shown; its type and disabled controls are checked straight
        // after construction.
        TKKNeuForm review;
        QCOMPARE(chosenType(review), changedTo);
        QVERIFY(!find<QGroupBox>(review, QStringLiteral("RadioGroup1"))->isEnabled());
        QVERIFY(!find<QWidget>(review, QStringLiteral("CheckBox1"))->isEnabled());
    }

    // Both flags J show Privat, so PKV is decisive; N/N and null/null both fall to Gesetzlich.
    void storedFlagsDecideTheShownType_data()
    {
        QTest::addColumn<QVariant>("pkv");
        QTest::addColumn<QVariant>("gkv");
        QTest::addColumn<QString>("shown");
        QTest::newRow("private") << QVariant("J") << QVariant("N") << "Privat";
        QTest::newRow("statutory") << QVariant("N") << QVariant("J") << "Gesetzlich";
        QTest::newRow("both set: PKV decides") << QVariant("J") << QVariant("J") << "Privat";
        QTest::newRow("neither set") << QVariant("N") << QVariant("N") << "Gesetzlich";
        QTest::newRow("never set") << QVariant() << QVariant() << "Gesetzlich";
    }
    void storedFlagsDecideTheShownType()
    {
        QFETCH(QVariant, pkv);
        QFETCH(QVariant, gkv);
        QFETCH(QString, shown);
        // A null variant becomes an empty db::Value so the column is written without a value;
        // anything else is stored as its text.
        const auto flag = [](const QVariant& value) { return value.isNull() ? db::Value() : db::Value(value.toString()); };
        kkContext().id = m_world->insert(kk, kidnr, { { "KASSENAME", "AOK" }, { "PKV", flag(pkv) }, { "GKV", flag(gkv) } });
        kkContext().modus = 2;
        TKKNeuForm editor;
        QCOMPARE(chosenType(editor), shown);
    }

    void anEditorOpenedByAnotherReportsTheNewKey()
    {
        // A record inserted first makes the new keys differ from the first possible key.
        m_world->insert(kk, kidnr, { { "KASSENAME", "Vorhanden" } });
        // As the patient editor does it: mode 0, no id, the editor modal, then its key.
        kkContext().modus = 0;
        kkContext().id = 0;
        TKKNeuForm editor;
        QCOMPARE(editor.storedId(), 0);
        // The callback runs once the editor is modal; answering the second question with yes keeps
        // it open for another save, so one window stores two records.
        m_world->modal()->then([&](QDialog& open) {
            setLine(open, QStringLiteral("Edit1"), QStringLiteral("Erste Kasse"));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerYes(); // more: yes
            press(open, QStringLiteral("Button1"));
            const int first = static_cast<TKKNeuForm&>(open).storedId();
            // count returns the first column of the first row, so here it reads the key of the
            // named record rather than counting.
            QCOMPARE(m_world->count(QStringLiteral("select KIDNR from KRANKENKASSE where KASSENAME = 'Erste Kasse'")),
                     first);
            setLine(open, QStringLiteral("Edit1"), QStringLiteral("Zweite Kasse"));
            saveOnce(*m_world, open);
        });
        // The second save is followed by no to the second question, and the modal run ends
        // Accepted; storedId then reports the key of the last record saved. Three rows exist: the
        // one inserted first and the two saved.
        QCOMPARE(modal::exec(editor), int(QDialog::Accepted));
        QCOMPARE(editor.storedId(),
                 m_world->count(QStringLiteral("select KIDNR from KRANKENKASSE where KASSENAME = 'Zweite Kasse'")));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from KRANKENKASSE")), 3);

        // The hospital editor reports its new key the same way.
        khContext().modus = 0;
        TKHNeuForm hospital;
        QVERIFY(showActive(hospital));
        setLine(hospital, QStringLiteral("Edit1"), QStringLiteral("Klinikum Nord"));
        saveOnce(*m_world, hospital);
        QCOMPARE(hospital.storedId(),
                 m_world->count(QStringLiteral("select KHIDNR from KRANKENHAUS where NAME = 'Klinikum Nord'")));
        QVERIFY(hospital.storedId() > 0);
    }

    // Digits, the opening bracket, the hyphen and the slash are accepted; letters, plus, the
    // closing bracket, blank and Return are refused.
    void hospitalCentralTelephoneTakesDigitsBracketHyphenSlash_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
        QTest::newRow("opening bracket") << int(Qt::Key_ParenLeft) << "(" << true;
        QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-" << true;
        QTest::newRow("slash") << int(Qt::Key_Slash) << "/" << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << false;
        QTest::newRow("capital") << int(Qt::Key_Z) << "Z" << false;
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+" << false;
        QTest::newRow("closing bracket") << int(Qt::Key_ParenRight) << ")" << false;
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << false;
    }
    void hospitalCentralTelephoneTakesDigitsBracketHyphenSlash()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        khContext().modus = 0;
        TKHNeuForm editor;
        QVERIFY(showActive(editor));
        auto* telephone = find<QLineEdit>(editor, QStringLiteral("Edit6"));
        QCOMPARE(telephone->toolTip(), QStringLiteral("Nur Zahlen, - oder / eingeben."));
        telephone->setFocus();
        // The text is set first so an accepted key appends to it, for example 7 gives 0897, while
        // a refused key leaves 089 and shows the digits-only message once.
        telephone->setText(QStringLiteral("089"));
        QTest::sendKeyEvent(QTest::Click, telephone, Qt::Key(key), text, {});
        QCOMPARE(telephone->text(), accepted ? QStringLiteral("089") + text : QStringLiteral("089"));
        QCOMPARE(m_world->dialogs().shown(), accepted ? QStringList() : QStringList { digitsOnly });
        // Typing alone stores nothing; the hospital table stays empty in this fresh world.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from KRANKENHAUS")), 0);
    }

    void areaCodeIsCopiedOnlyIntoANewRecord_data()
    {
        QTest::addColumn<bool>("insurer");
        QTest::addColumn<int>("modus");
        QTest::newRow("new insurer") << true << 0;
        QTest::newRow("changed insurer") << true << 1;
        QTest::newRow("new hospital") << false << 0;
        QTest::newRow("changed hospital") << false << 1;
    }
    // Typing a number into the first telephone field copies its area code into the other number
    // fields only when the record is new.
    void areaCodeIsCopiedOnlyIntoANewRecord()
    {
        QFETCH(bool, insurer);
        QFETCH(int, modus);
        RecordContext& context = insurer ? kkContext() : khContext();
        context.modus = quint8(modus);
        // A changed record starts with stored numbers in every target field, so a copy there would
        // be visible as overwritten text.
        if (modus == 1)
            context.id = insurer ? m_world->insert(kk, kidnr, { { "KASSENAME", "AOK" }, { "TELEFON1", "030/1" },
                                                                { "TELEFON2", "0171 22" }, { "FAX", "030-99" } })
                                 : m_world->insert(kh, khidnr, { { "NAME", "Charité" }, { "TELZENTRAL", "030/1" },
                                                                 { "FAXZENTRAL", "030-99" }, { "EMAILZENTRAL", "a@b.de" } });
        std::unique_ptr<EditorWindow> editor;
        if (insurer)
            editor = std::make_unique<TKKNeuForm>();
        else
            editor = std::make_unique<TKHNeuForm>();
        QVERIFY(showActive(*editor));
        // For an insurer Edit5 feeds Edit6 and Edit7; for a hospital Edit6 feeds Edit7; Edit8 is
        // never a target.
        const QString source = insurer ? QStringLiteral("Edit5") : QStringLiteral("Edit6");
        const QStringList targets = insurer ? QStringList { "Edit6", "Edit7" } : QStringList { "Edit7" };
        const QString untouched = QStringLiteral("Edit8"); // e-mail
        QStringList before;
        for (const QString& target : targets)
            before << find<QLineEdit>(*editor, target)->text();
        const QString untouchedBefore = find<QLineEdit>(*editor, untouched)->text();

        // enterAndLeave types 089/123456 and moves focus to Edit1. In modus 0 each target then
        // holds 089/, the text up to and including the slash; in modus 1 each keeps the text it
        // had before.
        enterAndLeave(*editor, source, QStringLiteral("089/123456"), QStringLiteral("Edit1"));

        for (int i = 0; i < targets.size(); ++i)
            QCOMPARE(find<QLineEdit>(*editor, targets.at(i))->text(), modus == 0 ? QStringLiteral("089/") : before.at(i));
        QCOMPARE(find<QLineEdit>(*editor, untouched)->text(), untouchedBefore);
        if (modus == 1)
            QVERIFY(!before.contains(QString())); // the stored numbers were there to be overwritten
    }

    void textCellsOpenTheTextWindow_data()
    {
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<QString>("notizen");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("shown");
        QTest::newRow("remark") << "Nur schriftlich" << "" << "BEMERKUNG" << true << "Nur schriftlich";
        QTest::newRow("notes without remark") << "" << "Ruft zurück" << "NOTIZEN" << true << "Ruft zurück";
        QTest::newRow("notes cell of both") << "Bem" << "Zeile 1\nZeile 2" << "NOTIZEN" << true << "Zeile 1\nZeile 2";
        QTest::newRow("both empty") << "" << "" << "BEMERKUNG" << false << "";
        QTest::newRow("another column") << "Bem" << "Not" << "KASSENAME" << false << "";
    }
    // Clicking a remark or notes cell in the insurer overview opens the text window with that
    // cell's text; empty cells and other columns open nothing.
    void textCellsOpenTheTextWindow()
    {
        QFETCH(QString, bemerkung);
        QFETCH(QString, notizen);
        QFETCH(QString, clicked);
        QFETCH(bool, opens);
        QFETCH(QString, shown);
        // An earlier record sorting ahead of the tested one puts the tested one in grid row 2,
        // which leaves row 1 to compare colours against.
        m_world->insert(kk, kidnr, { { "KASSENAME", "AAA Kasse" }, { "GELOESCHT", "N" } });
        const int id = m_world->insert(kk, kidnr, { { "KASSENAME", "BKK Mitte" }, { "BEMERKUNG", bemerkung },
                                                    { "NOTIZEN", notizen }, { "GELOESCHT", "N" } });
        TKrankenkasseForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(overview.windowTitle(), QStringLiteral("Neue Krankenkasse erfassen"));
        DataGrid& grid = *overview.grid();
        // BEMERKUNG and NOTIZEN sit at grid columns 16 and 17, and row 2 carries the tested
        // record's key in column 1.
        QCOMPARE(gridColumnOf(grid, QStringLiteral("BEMERKUNG")), 16);
        QCOMPARE(gridColumnOf(grid, QStringLiteral("NOTIZEN")), 17);
        QCOMPARE(grid.cellText(2, 1), QString::number(id));

        QString memoText;
        QString memoCaption;
        // The callback is queued only when a window is expected, so no queued callback is left
        // over for the cases that open nothing.
        if (opens) {
            m_world->modal()->then([&](QDialog& open) {
                memoCaption = open.windowTitle();
                memoText = find<QPlainTextEdit>(open, QStringLiteral("Memo1"))->toPlainText();
            });
        }
        clickGrid(grid, 2, gridColumnOf(grid, clicked));

        // opened() lists the class names of the modal windows started, here at most the text
        // window.
        QCOMPARE(m_world->modal()->opened(), opens ? QStringList { QStringLiteral("TMemoForm") } : QStringList());
        if (opens) {
            QCOMPARE(memoCaption, QStringLiteral("Textanzeige"));
            QCOMPARE(memoText, shown);
            // Opening the text window also leaves the clicked record's key in the insurer context.
            QCOMPARE(kkContext().id, id);
        }
        // The click still marks its row.
        QCOMPARE(grid.cellColor(2, 3), look::moneyGreen());
        QVERIFY(grid.cellColor(1, 3) != look::moneyGreen());
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    void insurerSearchFindsAndThePrintListPrintsTheFound()
    {
        // Each insurer gets a contact person, place and number; the last argument is the deleted
        // flag, J or N.
        const auto insurer = [&](const char* kasse, const char* name, const char* vorname, const char* plz,
                                 const char* ort, const char* telefon, const char* geloescht) {
            m_world->insert(kk, kidnr, { { "KASSENAME", kasse }, { "NAME", name }, { "VORNAME", vorname },
                                         { "PLZ", plz }, { "ORT", ort }, { "TELEFON1", telefon },
                                         { "TITEL", "Dr." }, { "GELOESCHT", geloescht } });
        };
        insurer("AOK Bayern", "Zeller", "Anna", "80331", "München", "089/1234-5", "N");
        insurer("Barmer", "Adam", "Bernd", "10115", "Berlin", "030/1234", "N");
        insurer("DAK", "Meier", "Carla", "80469", "München", "089/55", "N");
        // The fourth record is deleted yet still matches the place and most of the number.
        insurer("Alte Kasse", "Berg", "Dora", "80335", "München", "089/1234", "J");

        TKrankenkasseForm overview;
        QVERIFY(showActive(overview));
        QStringList offered;
        // The name list starts with nothing selected. A lower-case place matches the stored
        // capitalised one, and with the spaced number typed into Edit4 only the first record
        // remains.
        m_world->modal()->then([&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Krankenkasse-Suche"));
            auto* names = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            for (int i = 0; i < names->count(); ++i)
                offered << names->itemText(i);
            QCOMPARE(names->currentIndex(), -1);
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("münchen"));
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("0 8 9 - 1 2 3"));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        // Every insurer is offered by name in German order, the deleted one too, without a
        // blank entry.
        QCOMPARE(offered, (QStringList { "Alte Kasse", "AOK Bayern", "Barmer", "DAK" }));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("KASSENAME")), QStringList { "AOK Bayern" });

        // Without an order chosen the list is sorted by the contact person's surname.
        m_world->modal()->then([&](QDialog& search) {
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("münchen"));
            press(search, QStringLiteral("Button1"));
        });
        // Of the three records in that place, the deleted one stays out, and the two left are
        // ordered by contact surname.
        press(overview, QStringLiteral("BitBtn2"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("KASSENAME")), (QStringList { "DAK", "AOK Bayern" }));

        // The temporary directory and the PDF in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kassen.pdf"));
        // currentStatement is the overview's latest query, so the print list holds exactly the
        // records the grid shows.
        QVERIFY(TPRN_KKUebsFrm().saveAsPdf(overview.currentStatement(), path));
        const QString page = pdfText(path);
        qsizetype at = page.indexOf(QStringLiteral("Krankenkasse-Übersicht"));
        QVERIFY(at >= 0);
        for (const char* header : { "Kassenname:", "Name des Ansprechpartners:", "Titel:", "Telefon:", "Fax:", "Email:",
                                    "PLZ:", "Ort:", "Straße:" }) {
            // Each header is searched from the previous hit, so the headers must appear in this
            // order after the title.
            at = page.indexOf(QString::fromUtf8(header), at);
            QVERIFY2(at > 0, header);
        }
        // The first record after the headers must be the one whose contact surname sorts first.
        const qsizetype dak = page.indexOf(QStringLiteral("DAK"), at);
        QVERIFY(dak > at);
        QVERIFY(page.indexOf(QStringLiteral("AOK Bayern"), dak) > dak);
        // The contact person is printed as surname then first name.
        QVERIFY(page.contains(QStringLiteral("Meier Carla")));
        QVERIFY(page.contains(QStringLiteral("Zeller Anna")));
        for (const char* absent : { "Barmer", "Alte Kasse", "Berlin" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
        // The print stamp comes from the clock fixed in init.
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
    }

    void hospitalSearchFindsAndThePrintListPrintsTheFound()
    {
        // Fax and e-mail are derived from the number and place, so each printed row can be checked
        // for values unique to it.
        const auto hospital = [&](const char* name, const char* plz, const char* ort, const char* telefon,
                                  const char* geloescht) {
            m_world->insert(kh, khidnr, { { "NAME", name }, { "PLZ", plz }, { "ORT", ort }, { "TELZENTRAL", telefon },
                                          { "FAXZENTRAL", "Fax " + QString::fromUtf8(telefon) },
                                          { "EMAILZENTRAL", "info@" + QString::fromUtf8(ort) + ".de" },
                                          { "STRASSE", "Ring 1" }, { "GELOESCHT", geloescht } });
        };
        hospital("Klinikum Nord", "81939", "München", "089/3068", "N");
        hospital("Klinikum Süd", "80371", "München", "089/7210", "N");
        hospital("Kreisklinik", "85221", "Dachau", "08131/760", "N");
        hospital("Altes Klinikum", "80331", "München", "089/1", "J");

        // Before any search the overview lists every non-deleted hospital by name.
        TKrankenhausForm overview;
        QVERIFY(showActive(overview));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { "Klinikum Nord", "Klinikum Süd", "Kreisklinik" }));
        QStringList offered;
        m_world->modal()->then([&](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Krankenhaus-Suche"));
            auto* names = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            for (int i = 0; i < names->count(); ++i)
                offered << names->itemText(i);
            // A chosen name combined with postcode 80 leaves one hospital; the name list here
            // includes the deleted one and ends with a blank entry, unlike the insurer list.
            QVERIFY(choose(search, QStringLiteral("ComboBox1"), QStringLiteral("Klinikum Süd")));
            typeInto(search, QStringLiteral("Edit1"), QStringLiteral("80"));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        QCOMPARE(offered, (QStringList { "Altes Klinikum", "Klinikum Nord", "Klinikum Süd", "Kreisklinik", "" }));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), QStringList { "Klinikum Süd" });

        // The central number is matched from its start; the postcode radio orders the result.
        m_world->modal()->then([&](QDialog& search) {
            // 089/ keeps the two hospitals whose central number starts with it and drops the one
            // with 08131; RadioButton1 orders them by postcode, 80371 before 81939.
            typeInto(search, QStringLiteral("Edit4"), QStringLiteral("089/"));
            press(search, QStringLiteral("RadioButton1"));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), (QStringList { "Klinikum Süd", "Klinikum Nord" }));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kliniken.pdf"));
        QVERIFY(TPRN_KHUebsFrm().saveAsPdf(overview.currentStatement(), path));
        const QString page = pdfText(path);
        qsizetype at = page.indexOf(QStringLiteral("Krankenhaus-Übersicht"));
        QVERIFY(at >= 0);
        // Hospital headers are printed without colons, unlike the insurer list's.
        for (const char* header : { "Name", "Telefon", "Fax", "Email", "PLZ", "Ort", "Straße" }) {
            at = page.indexOf(QString::fromUtf8(header), at);
            QVERIFY2(at > 0, header);
        }
        // The first line holding the name must also hold every other column of that record, so the
        // row is laid out on one line.
        const QString nord = page.split(QLatin1Char('\n')).filter(QStringLiteral("Klinikum Nord")).value(0);
        for (const char* value : { "089/3068", "Fax 089/3068", "info@München.de", "81939", "München", "Ring 1" })
            QVERIFY2(nord.contains(QString::fromUtf8(value)), qPrintable(nord));
        // The print keeps the postcode order of the search, not the name order.
        QVERIFY(page.indexOf(QStringLiteral("Klinikum Nord")) > page.indexOf(QStringLiteral("Klinikum Süd")));
        for (const char* absent : { "Kreisklinik", "Altes Klinikum" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
    }

    void hostileInputIsStoredAndSearchedLiterally()
    {
        // The name holds quotes, a semicolon, a statement, a comment marker and the LIKE wildcards
        // percent and underscore.
        const QString hostile = QStringLiteral("O'Kasse'); delete from KRANKENKASSE; --%_");
        m_world->insert(kk, kidnr, { { "KASSENAME", "Andere" }, { "ORT", "Bonn" }, { "GELOESCHT", "N" } });
        kkContext().modus = 0;
        TKKNeuForm editor;
        QVERIFY(showActive(editor));
        setLine(editor, QStringLiteral("Edit1"), hostile);
        setLine(editor, QStringLiteral("Edit13"), QStringLiteral("Ort'%_"));
        saveOnce(*m_world, editor);
        QCOMPARE(m_world->row(kk, kidnr, editor.storedId()).value("KASSENAME"), hostile);
        // The name is stored unchanged and both rows survive, so the text was saved as data.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from KRANKENKASSE")), 2);

        TKrankenkasseForm overview;
        QVERIFY(showActive(overview));
        m_world->modal()->then([&](QDialog& search) {
            // The place fragment with a quote and wildcards matches only the place saved with
            // those characters, not the other record's place.
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("t'%_"));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("KASSENAME")), QStringList { hostile });
        m_world->modal()->then([&](QDialog& search) {
            // Choosing the name from the list finds the record by its exact text.
            QVERIFY(choose(search, QStringLiteral("ComboBox1"), hostile));
            press(search, QStringLiteral("Button1"));
        });
        press(overview, QStringLiteral("BitBtn2"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("KASSENAME")), QStringList { hostile });
    }

    // Each row names the menu item, the command kind, the window class expected to open and its
    // caption; the insurer list opens through Bearbeiten.
    void theMenusOpenTheWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new hospital") << "Krankenhaus" << int(CommandKind::Neu) << "TKHNeuForm"
                                      << "Neues Krankenhaus erfassen";
        QTest::newRow("hospital list") << "Krankenhaus" << int(CommandKind::Uebersicht) << "TKrankenhausForm"
                                       << "Krankenhaus-Datenbank";
        QTest::newRow("new insurer") << "Krankenkasse" << int(CommandKind::Neu) << "TKKNeuForm"
                                     << "Neue Krankenkasse erfassen";
        QTest::newRow("insurer list") << "Krankenkasse" << int(CommandKind::Bearbeiten) << "TKrankenkasseForm"
                                      << "Neue Krankenkasse erfassen";
    }
    void theMenusOpenTheWindows()
    {
        QFETCH(QString, item);
        QFETCH(int, kind);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        CommandTable table;
        registerRecordWindows(table);
        QString shownCaption;
        m_world->modal()->then([&](QDialog& open) { shownCaption = open.windowTitle(); });
        // run returns true when a command for that kind and item exists; it gets no parent widget
        // and a default signed-in user.
        QVERIFY(table.run(CommandKind(kind), item, nullptr, SignedInUser {}));
        QCOMPARE(m_world->modal()->opened(), QStringList { window });
        QCOMPARE(shownCaption, caption);
    }

private:
    // Recreated for every slot in init, so each test starts with empty tables, no queued answers
    // and no queued callbacks.
    std::unique_ptr<DoctorWorld> m_world;
};

// QTEST_MAIN runs every private slot once per data row, with init before and cleanup after each.
QTEST_MAIN(TestHospitalsInsurers)
#include "test_hospitals_insurers.moc"
