/*
 * Runs one set of record tests for both company tables, manufacturers and suppliers, from a list
 * of Company descriptions. Each data function adds a row per company, or per company and case,
 * naming the item; each test looks the description up with company() to get its table, key, window
 * factories, control names and expected texts. init fixes the clock, builds a fresh DoctorWorld
 * and resets both record contexts. Tests set the context's modus and id before opening an editor,
 * queue modal callbacks before the press that opens a dialog, and check the database through the
 * world's count and row helpers.
 */
#include "DoctorWorld.h"
#include "PdfText.h"

#include "core/types/HerstellerType.h"
#include "core/types/LieferantType.h"
#include "families/CommandTable.h"
#include "families/FieldControls.h"
#include "records/hersteller/HerstellerWindows.h"
#include "records/lieferant/LieferantWindows.h"
#include "records/RecordWindows.h"
#include "widgets/Clock.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CommandKind)

namespace {

// Dialog texts the tests compare with what the world recorded as shown: the save question, the
// success message, the question whether to save more, and the no-hits message.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
const QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?");
const QString noHits = QStringLiteral("Es sind keine entsprechenden Datensätze vorhanden.");

// One of the two company records, as a user meets it: its windows, texts and controls.
struct Company {
    QString item; // the command table's item, also the test row's name
    QString table;
    QString key;
    // Returns the record's shared context, whose modus and id decide what the editor opens: mode 0
    // a new record, 1 a change, 2 a review.
    RecordContext& (*context)();
    // Each call makes a fresh window, so every test owns the window it opens and destroys it at
    // scope end.
    std::function<std::unique_ptr<OverviewWindow>()> overview;
    std::function<std::unique_ptr<EditorWindow>()> editor;
    // Saves the print list of a statement as a PDF at the given path and reports success.
    std::function<bool(const ListStatement&, const QString&)> savePdf;
    // Class names as metaObject reports them and as the modal recorder lists the opened windows.
    QString overviewClass;
    QString editorClass;
    QString searchClass;
    QString overviewCaption;
    // Indexed by modus: new, change, review.
    QStringList editorCaptions;
    QString searchCaption;
    // The overview control that opens the search dialog.
    QString searchButton;
    QHash<QString, QString> controls; // column: editor control
    // Label texts beside the FIRMA and KUNDENNR controls in the editor's form.
    QString firmaLabel;
    QString kundenNrLabel;
    // Entries of the sort list and, at the same index, the column each entry orders by.
    QStringList sortLabels;
    QStringList sortColumns;
    // Compared with the grid's width at one below the index gridColumnOf gives for FIRMA.
    int firmaWidth;
    // The title text in grid row 0 above the KUNDENNR column.
    QString kundenNrTitle;
    // The PDF's title, its column headings in printed order, and the columns whose values a
    // printed row carries.
    QString printTitle;
    QStringList printHeaders;
    QStringList printColumns;
    // Whether the search dialog's company list ends in an empty entry, which is then also the one
    // chosen at start.
    bool companyListBlank;
};

// Built once, on the first call, and returned by reference, so the Company references tests hold
// stay valid for the whole run.
const QList<Company>& companies()
{
    static const QList<Company> all {
        { "Hersteller", "HERSTELLER", "HIDNR", &herstellerContext,
          [] { return std::make_unique<THerstellerForm>(); }, [] { return std::make_unique<THerstellerNeuForm>(); },
          [](const ListStatement& s, const QString& path) { return TPRN_HerstUebsFrm().saveAsPdf(s, path); },
          "THerstellerForm", "THerstellerNeuForm", "TSuMHerstFrm", "Hersteller-Datenbank",
          { "Neuen Hersteller erfassen", "'Hersteller' bearbeiten", "Einzelübersicht eines Herstellers" },
          "Hersteller-Suche", "SpeedButton3",
          { { "FIRMA", "Edit1" }, { "STRASSE", "Edit2" }, { "PLZ", "Edit12" }, { "ORT", "Edit13" },
            { "LAND", "ComboBox1" }, { "TELEFON1", "Edit3" }, { "TELEFON2", "Edit4" }, { "FAX", "Edit5" },
            { "EMAIL", "Edit6" }, { "HOMEPAGE", "Edit7" }, { "KUNDENNR", "Edit11" }, { "BEMERKUNG1", "Memo1" },
            { "BEMERKUNG2", "Memo2" }, { "BEMERKUNG3", "Memo3" } },
          "Firma:", "Kundennr.", { "Firma", "Strasse", "PLZ", "Ort" }, { "FIRMA", "STRASSE", "PLZ", "ORT" }, 150,
          "Kunden-Nr", "Hersteller-Übersicht",
          { "Firma", "Telefon", "Fax", "Email", "Homepage", "PLZ", "Ort", "Strasse" },
          { "FIRMA", "TELEFON1", "FAX", "EMAIL", "HOMEPAGE", "PLZ", "ORT", "STRASSE" }, true },
        { "Lieferant", "LIEFERANT", "LIDNR", &lieferantContext,
          [] { return std::make_unique<TLieferantForm>(); }, [] { return std::make_unique<TLieferantNeuForm>(); },
          [](const ListStatement& s, const QString& path) { return TPRN_LiefUebsFrm().saveAsPdf(s, path); },
          "TLieferantForm", "TLieferantNeuForm", "TSuMLiefFrm", "Lieferant-Datenbank",
          { "Neuen Lieferanten erfassen", "'Lieferant' bearbeiten", "Einzelübersicht eines Lieferanten" },
          "Lieferanten-Suche", "BitBtn2",
          { { "FIRMA", "Edit1" }, { "STRASSE", "Edit2" }, { "PLZ", "Edit3" }, { "ORT", "Edit4" },
            { "LAND", "ComboBox1" }, { "TELEFON1", "Edit5" }, { "TELEFON2", "Edit6" }, { "FAX", "Edit7" },
            { "EMAIL", "Edit8" }, { "HOMEPAGE", "Edit9" }, { "KUNDENNR", "Edit13" }, { "BEMERKUNG1", "Memo1" },
            { "BEMERKUNG2", "Memo2" }, { "BEMERKUNG3", "Memo3" } },
          "Firmenname:", "Kunden-Nr.:", { "Firma", "PLZ", "Ort", "Telefon" }, { "FIRMA", "PLZ", "ORT", "TELEFON1" },
          180, "KundenNr.", "Lieferanten-Übersicht",
          { "Firma:", "Telefon:", "Fax:", "Email:", "PLZ:", "Ort:", "Straße:", "Kunden-Nr.:" },
          { "FIRMA", "TELEFON1", "FAX", "EMAIL", "PLZ", "ORT", "STRASSE", "KUNDENNR" }, false },
    };
    return all;
}

// Looks the item up in the list; an unknown item throws and so fails the test.
const Company& company(const QString& item)
{
    for (const Company& each : companies())
        if (each.item == item)
            return each;
    throw std::runtime_error("no company record " + item.toStdString());
}

// The rows of a data-driven test: one per company record, or one per company and case.
void eachCompany()
{
    QTest::addColumn<QString>("item");
    for (const Company& each : companies())
        QTest::newRow(qPrintable(each.item)) << each.item;
}

// Searches every QFormLayout for the row whose field is the control or a layout holding it, and
// returns that row's label text; empty when the control sits in no form row.
QString labelOf(const QWidget& window, const QString& control)
{
    QWidget* field = find<QWidget>(window, control);
    for (const QFormLayout* form : window.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            if (item && label && (item->widget() == field || (item->layout() && item->layout()->indexOf(field) >= 0)))
                return static_cast<const QLabel*>(label->widget())->text();
        }
    }
    return {};
}

// A value for every column of a company.
QHash<QString, QString> everyValue()
{
    // Umlauts, an ampersand, brackets and a line break check that text passes through unchanged;
    // LAND is CH, not the preset D.
    return { { "FIRMA", "Größe & Söhne GmbH" }, { "STRASSE", "Hauptstraße 5" }, { "PLZ", "80331" },
             { "ORT", "München" },             { "LAND", "CH" },               { "TELEFON1", "089/1234" },
             { "TELEFON2", "089/5678" },       { "FAX", "(089) 99-99" },       { "EMAIL", "info@example.org" },
             { "HOMEPAGE", "www.example.org" }, { "KUNDENNR", "K-4711" },      { "BEMERKUNG1", "liefert montags" },
             { "BEMERKUNG2", "Rabatt 3 %" },   { "BEMERKUNG3", "Ansprechpartnerin:\nFrau Roth" } };
}

// Keeps only the digits, in order: "(089) 99-99" gives "0899999".
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// Text that would change a statement if it were pasted into it, or that LIKE would read as
// a pattern.
void hostileInputs(int longLength)
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("input");
    // The long text repeats an eight-character piece until it reaches longLength and is then cut
    // to exactly that length; 1000 takes 125 repeats.
    QString longText;
    while (longText.size() < longLength)
        longText += QStringLiteral("Ö'%_;-- ");
    const QList<std::pair<const char*, QString>> inputs {
        { "quote", "O'Brien" },
        { "always true", "' OR '1'='1" },
        { "second statement", "x'); delete from HERSTELLER; --" },
        { "comment", "-- Kommentar" },
        { "semicolon", "; drop table LIEFERANT" },
        { "percent", "100%" },
        { "underscore", "a_b" },
        { "escape character", "C:\\Firma\\%" },
        { "very long", longText.left(longLength) },
    };
    // Every company gets every input, so rows are named like "Hersteller: quote".
    for (const Company& each : companies())
        for (const auto& [name, input] : inputs)
            QTest::addRow("%s: %s", qPrintable(each.item), name) << each.item << input;
}

// Texts over 200 characters are set in one step, as a paste would set them; shorter ones are typed
// key by key.
void typeOrPaste(QDialog& search, const QString& edit, const QString& text)
{
    if (text.size() > 200)
        find<QLineEdit>(search, edit)->setText(text); // pasted
    else
        typeInto(search, edit, text);
}

} // namespace

// Manufacturers and suppliers, both built from one description of a company record: every
// case runs for both, from the editor through the list, search, change, delete and print.
class TestCompanies : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fixed so the print time in the PDF is known: 14.03.2026 09:30:05.
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
        m_world = std::make_unique<DoctorWorld>();
        // Both contexts are reset, since each test works through one of them.
        for (const Company& each : companies()) {
            RecordContext& context = each.context();
            resetContext(context, 1);
        }
    }
    void cleanup()
    {
        // Puts the clock back on system time once the world is gone.
        m_world.reset();
        Clock::useSystem();
    }

    void aNewCompanyStoresEveryField_data() { eachCompany(); }
    void aNewCompanyStoresEveryField()
    {
        QFETCH(QString, item);
        const Company& c = company(item);
        // Mode 0 with id 0 opens the editor for a new record, captioned with the first of
        // editorCaptions.
        c.context().modus = 0;
        c.context().id = 0;
        {
            std::unique_ptr<EditorWindow> editor = c.editor();
            QVERIFY(showActive(*editor));
            QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), c.editorClass);
            QCOMPARE(editor->windowTitle(), c.editorCaptions.at(0));
            QCOMPARE(labelOf(*editor, c.controls.value("FIRMA")), c.firmaLabel);
            QCOMPARE(labelOf(*editor, c.controls.value("KUNDENNR")), c.kundenNrLabel);
            auto* country = find<QComboBox>(*editor, QStringLiteral("ComboBox1"));
            // A new record preselects D, the list accepts typed codes, and its last entry is a
            // blank.
            QCOMPARE(country->currentText(), QStringLiteral("D"));
            QVERIFY(country->isEditable());
            QCOMPARE(country->itemText(country->count() - 1), QStringLiteral(" "));

            const auto values = everyValue();
            // Fills each control with everyValue's value for its column; LAND goes in through the
            // combo box as CH.
            for (auto it = c.controls.cbegin(); it != c.controls.cend(); ++it)
                enter(*editor, it.value(), values.value(it.key()));
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(*editor, QStringLiteral("Button1"));
            // The save question, the success message and the question whether to save more, in
            // that order; the editor is then hidden.
            QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
            QVERIFY(!editor->isVisible());
        }
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), 1);
        // The table held no row before, so the highest key is the row just saved.
        const auto row = m_world->row(c.table, c.key, newest(c));
        auto expected = everyValue();
        // Only the generated key and GELOESCHT = N are added to the entered values, so every
        // entered field must come back as it was typed.
        expected.insert(c.key, row.value(c.key));
        expected.insert(QStringLiteral("GELOESCHT"), QStringLiteral("N"));
        QCOMPARE(row, expected);
    }

    void editorFieldsRefuseMoreThanTheirColumn_data() { eachCompany(); }
    void editorFieldsRefuseMoreThanTheirColumn()
    {
        // Typed or pasted beyond the column, a text is refused naming its field, never cut.
        QFETCH(QString, item);
        const Company& c = company(item);
        c.context().modus = 0;
        const int before = m_world->count(QStringLiteral("select count(*) from %1").arg(c.table));
        for (auto it = c.controls.cbegin(); it != c.controls.cend(); ++it) {
            // The width is read from the database's own column definitions, so the test follows
            // the schema.
            const int width = columnWidth(c.table, it.key());
            std::unique_ptr<EditorWindow> editor = c.editor();
            QWidget* control = find<QWidget>(*editor, it.value());
            // One character more than the column holds: for a width of 5, "777777".
            const QString tooLong(width + 1, u'7');
            // Fixed-list combo boxes and the memos are skipped; only line edits and editable combo
            // boxes are filled past their width.
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                if (!list->isEditable())
                    continue;
                list->setEditText(tooLong);
            } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->setText(tooLong);
            } else {
                continue;
            }
            // Cleared so that lastMessage is this field's complaint and the question list is this
            // press's alone.
            m_world->dialogs().clear();
            press(*editor, QStringLiteral("Button1"));
            const QString told = m_world->dialogs().lastMessage();
            // The message names the limit and the entered length, e.g. "höchstens 5 Zeichen,
            // eingegeben 6"; no save question came up, so nothing was saved.
            QVERIFY2(told.contains(QStringLiteral("höchstens %1 Zeichen, eingegeben %2").arg(width).arg(width + 1)),
                     qPrintable(it.key() + ": " + told));
            QVERIFY2(m_world->dialogs().questions().isEmpty(), qPrintable(it.key()));
            QCOMPARE(fieldcontrols::text(control), tooLong);
        }
        // No row was added over all the fields.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), before);
    }

    void aTypedCountryCodeIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        for (const Company& each : companies()) {
            QTest::addRow("%s: missing from the list", qPrintable(each.item)) << each.item << "GB" << "GB";
            QTest::addRow("%s: lower case", qPrintable(each.item)) << each.item << "usa" << "usa";
            QTest::addRow("%s: too long is refused, never cut", qPrintable(each.item))
                << each.item << "ABCDEFG" << QString();
        }
    }
    void aTypedCountryCodeIsStoredAsTyped()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const Company& c = company(item);
        c.context().modus = 0;
        c.context().id = 0;
        std::unique_ptr<EditorWindow> editor = c.editor();
        QVERIFY(showActive(*editor));
        enter(*editor, QStringLiteral("Edit1"), QStringLiteral("Firma"));
        auto* country = find<QComboBox>(*editor, QStringLiteral("ComboBox1"));
        // Selecting all before typing replaces the preset D with the typed code.
        country->setFocus();
        country->lineEdit()->selectAll();
        QTest::keyClicks(country->lineEdit(), typed);
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        const int before = m_world->count(QStringLiteral("select count(*) from %1").arg(c.table));
        press(*editor, QStringLiteral("Button1"));
        // An empty expectation marks the too-long case: 7 characters against LAND's 5 give one
        // message and no question, the text stays in the field, and no row is added.
        if (stored.isEmpty()) {
            QCOMPARE(m_world->dialogs().shown(),
                     QStringList { "Der Text im Feld „Land“ ist zu lang: höchstens 5 Zeichen, eingegeben 7." });
            QCOMPARE(country->currentText(), typed);
            QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), before);
            return;
        }
        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        const auto row = m_world->row(c.table, c.key, newest(c));
        QCOMPARE(row.value(QStringLiteral("LAND")), stored);
        // The code is stored although the LAND table holds no such entry.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from LAND where LAND = :L"),
                                 { { QStringLiteral("L"), stored } }),
                 0);
    }

    void theListShowsTheCompaniesInEveryOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("entry");
        for (const Company& each : companies())
            for (int entry = 0; entry < each.sortLabels.size(); ++entry)
                QTest::addRow("%s: %s", qPrintable(each.item), qPrintable(each.sortLabels.at(entry)))
                    << each.item << entry;
    }
    void theListShowsTheCompaniesInEveryOrder()
    {
        QFETCH(QString, item);
        QFETCH(int, entry);
        const Company& c = company(item);
        // The FIRMA order each sort column yields for the three rows below; by PLZ, 01067 Gamma
        // comes before 20095 Alpha and 80331 Beta.
        const QHash<QString, QStringList> byColumn {
            { "FIRMA", { "Alpha", "Beta", "Gamma" } },    { "STRASSE", { "Beta", "Gamma", "Alpha" } },
            { "PLZ", { "Gamma", "Alpha", "Beta" } },      { "ORT", { "Beta", "Gamma", "Alpha" } },
            { "TELEFON1", { "Beta", "Alpha", "Gamma" } },
        };
        addCompany(c, "Alpha", "20095", "Dresden", "Ringstraße 4", "0351/9");
        addCompany(c, "Beta", "80331", "Aachen", "Domplatz 1", "0241/5");
        addCompany(c, "Gamma", "01067", "Bremen", "Hauptweg 7", "0421/1");
        // Aaron would come first in every order, but it is deleted and must not be listed.
        addCompany(c, "Aaron", "00001", "Aalen", "Aweg", "0001", "J");

        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        QCOMPARE(QString::fromLatin1(overview->metaObject()->className()), c.overviewClass);
        QCOMPARE(overview->windowTitle(), c.overviewCaption);
        DataGrid& grid = *overview->grid();
        // The list opens ordered by company name.
        QCOMPARE(gridTexts(grid, QStringLiteral("FIRMA")), byColumn.value("FIRMA"));
        // 15 columns, column 0 hidden with width 0, and titles in row 0.
        QCOMPARE(grid.columnCount(), 15);
        QCOMPARE(grid.columnWidth(0), 0);
        QCOMPARE(grid.columnWidth(gridColumnOf(grid, QStringLiteral("FIRMA")) - 1), c.firmaWidth);
        QCOMPARE(grid.cellText(0, gridColumnOf(grid, QStringLiteral("KUNDENNR"))), c.kundenNrTitle);

        auto* sort = find<QComboBox>(*overview, QStringLiteral("ComboBox1"));
        QCOMPARE(sort->count(), c.sortLabels.size());
        QCOMPARE(sort->itemText(entry), c.sortLabels.at(entry));
        // Switching away and back makes the combo box signal a change even for the entry already
        // chosen: entry 0 goes to 1 and back to 0.
        sort->setCurrentIndex((entry + 1) % sort->count());
        sort->setCurrentIndex(entry);
        QCOMPARE(gridTexts(grid, QStringLiteral("FIRMA")), byColumn.value(c.sortColumns.at(entry)));
        // Resorting shows no message.
        QCOMPARE(m_world->dialogs().shown(), QStringList());
    }

    void searchCriteriaFindTheirRowsInTheChosenOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("entries"); // control, text, control, text, ...
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("found");
        // Traced on addSearchedCompanies: PLZ 803 finds Alpha 80331 and Wegner 80335, but 033
        // finds nothing, so the postcode must begin with the text; the telephone is compared on
        // digits, so 089/1234 and 089-12-34 both match 0891234 while Wegner's 089/1243 does not;
        // without a radio button rows come by company name; Alphabet meets several criteria but is
        // deleted.
        const QList<std::tuple<const char*, QStringList, QString, QStringList>> cases {
            { "company: contains the chosen name", { "ComboBox1", "Alpha" }, "", { "Alpha", "Alpha Pharma" } },
            { "company with a quote", { "ComboBox1", "O'Brien & Co" }, "", { "O'Brien & Co" } },
            { "a deleted company finds nothing", { "ComboBox1", "Alphabet" }, "", {} },
            { "postcode begins with", { "Edit1", "803" }, "", { "Alpha", "Wegner" } },
            { "postcode not inside", { "Edit1", "033" }, "", {} },
            { "town, lower case", { "Edit2", "münch" }, "", { "Alpha", "O'Brien & Co", "Wegner" } },
            { "street", { "Edit3", "straße" }, "", { "Alpha", "Beta", "O'Brien & Co" } },
            { "telephone digits", { "Edit4", "089 / 12-34" }, "", { "Alpha", "O'Brien & Co" } },
            { "all must hold", { "Edit2", "münch", "Edit4", "0891234" }, "", { "Alpha", "O'Brien & Co" } },
            { "ordered by postcode", { "Edit2", "münch" }, "RadioButton1", { "Alpha", "Wegner", "O'Brien & Co" } },
            { "ordered by town", { "Edit3", "platz" }, "RadioButton2", { "Wegner", "Alpha Pharma" } },
            { "ordered by street", { "Edit2", "münch" }, "RadioButton3", { "Wegner", "Alpha", "O'Brien & Co" } },
        };
        for (const Company& each : companies())
            for (const auto& [name, entries, radio, found] : cases)
                QTest::addRow("%s: %s", qPrintable(each.item), name) << each.item << entries << radio << found;
    }
    void searchCriteriaFindTheirRowsInTheChosenOrder()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, entries);
        QFETCH(QString, radio);
        QFETCH(QStringList, found);
        const Company& c = company(item);
        addSearchedCompanies(c);
        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        searchFrom(c, *overview, [&](QDialog& search) {
            QCOMPARE(search.windowTitle(), c.searchCaption);
            // Combo box entries are chosen from the list; the other controls are typed into.
            for (int i = 0; i + 1 < entries.size(); i += 2) {
                if (entries.at(i).startsWith(QLatin1String("ComboBox")))
                    QVERIFY(choose(search, entries.at(i), entries.at(i + 1)));
                else
                    typeInto(search, entries.at(i), entries.at(i + 1));
            }
            if (!radio.isEmpty())
                press(search, radio);
            press(search, QStringLiteral("Button1"));
        });
        // The search dialog is the only window opened.
        QCOMPARE(m_world->modal()->opened(), QStringList { c.searchClass });
        QCOMPARE(gridTexts(*overview->grid(), QStringLiteral("FIRMA")), found);
        // An empty result shows the no-hits message once; a result with hits shows no message.
        QCOMPARE(m_world->dialogs().messages(), found.isEmpty() ? QStringList { noHits } : QStringList());
    }

    void theCompanyListOffersEveryCompany_data() { eachCompany(); }
    void theCompanyListOffersEveryCompany()
    {
        QFETCH(QString, item);
        const Company& c = company(item);
        addSearchedCompanies(c);
        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        QStringList offered;
        // -2 shows that the callback never ran, as distinct from -1, no entry chosen.
        int chosenAtStart = -2;
        int chosenAfterClearing = -2;
        searchFrom(c, *overview, [&](QDialog& search) {
            auto* list = find<QComboBox>(search, QStringLiteral("ComboBox1"));
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            chosenAtStart = list->currentIndex();
            QVERIFY(choose(search, QStringLiteral("ComboBox1"), QStringLiteral("Beta")));
            press(search, QStringLiteral("Button3"));
            // Read after Button3, which must put the choice back where it started.
            chosenAfterClearing = list->currentIndex();
            press(search, QStringLiteral("Button2"));
        });
        // Deleted companies too, as the table holds them, in German order (blanks do not count).
        QStringList expected { "Alpha", "Alphabet", "Alpha Pharma", "Beta", "O'Brien & Co", "Wegner" };
        // Alphabet sorts before Alpha Pharma, so the space is ignored. With a blank entry it is
        // last and chosen at start, index 6 after the six names; without one nothing is chosen,
        // -1.
        const int none = c.companyListBlank ? int(expected.size()) : -1;
        if (c.companyListBlank)
            expected << QString();
        QCOMPARE(offered, expected);
        QCOMPARE(chosenAtStart, none);
        QCOMPARE(chosenAfterClearing, none);
    }

    void aChangeLoadsAndUpdatesOnlyThatCompany_data() { eachCompany(); }
    void aChangeLoadsAndUpdatesOnlyThatCompany()
    {
        QFETCH(QString, item);
        const Company& c = company(item);
        // A second row that must stay untouched, so the update is limited to the edited key.
        const int other = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Andere" } });
        const auto values = everyValue();
        // LAND is NL, not the preset D, so the editor must show the stored country.
        const int id = m_world->insert(
            c.table, c.key,
            { { "FIRMA", values.value("FIRMA") }, { "STRASSE", values.value("STRASSE") },
              { "PLZ", values.value("PLZ") }, { "ORT", values.value("ORT") }, { "LAND", "NL" },
              { "TELEFON1", values.value("TELEFON1") }, { "TELEFON2", values.value("TELEFON2") },
              { "FAX", values.value("FAX") }, { "EMAIL", values.value("EMAIL") },
              { "HOMEPAGE", values.value("HOMEPAGE") }, { "KUNDENNR", values.value("KUNDENNR") },
              { "BEMERKUNG1", values.value("BEMERKUNG1") }, { "BEMERKUNG2", values.value("BEMERKUNG2") },
              { "BEMERKUNG3", values.value("BEMERKUNG3") }, { "GELOESCHT", "N" } });
        const auto before = m_world->row(c.table, c.key, id);
        const auto otherBefore = m_world->row(c.table, c.key, other);
        c.context().modus = 1;
        c.context().id = id;
        std::unique_ptr<EditorWindow> editor = c.editor();
        QVERIFY(showActive(*editor));
        QCOMPARE(editor->windowTitle(), c.editorCaptions.at(1));
        // Opened in mode 1, every control shows its column's stored value.
        for (auto it = c.controls.cbegin(); it != c.controls.cend(); ++it)
            QVERIFY2(shown(*editor, it.value()) == before.value(it.key()), qPrintable(it.key()));

        enter(*editor, c.controls.value("FIRMA"), QStringLiteral("Neue Firma AG"));
        enter(*editor, c.controls.value("PLZ"), QStringLiteral("10115"));
        enter(*editor, c.controls.value("BEMERKUNG2"), QStringLiteral("kein Rabatt"));
        enter(*editor, QStringLiteral("ComboBox1"), QStringLiteral("A"));
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        press(*editor, QStringLiteral("Button1"));

        QCOMPARE(m_world->dialogs().shown(), (QStringList { saveQuestion, saved, moreQuestion }));
        auto expected = before;
        expected[QStringLiteral("FIRMA")] = QStringLiteral("Neue Firma AG");
        expected[QStringLiteral("PLZ")] = QStringLiteral("10115");
        expected[QStringLiteral("BEMERKUNG2")] = QStringLiteral("kein Rabatt");
        expected[QStringLiteral("LAND")] = QStringLiteral("A");
        // Only the four edited columns differ from the row read before.
        QCOMPARE(m_world->row(c.table, c.key, id), expected);
        QCOMPARE(m_world->row(c.table, c.key, other), otherBefore);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), 2);
    }

    void deleteMarksTheCompanyDeletedWithoutAsking_data() { eachCompany(); }
    void deleteMarksTheCompanyDeletedWithoutAsking()
    {
        QFETCH(QString, item);
        const Company& c = company(item);
        const int keep = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Alpha" } });
        const int gone = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Beta" } });
        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        // Row 2 is Beta: the second data row under the titles, in company order.
        clickGrid(*overview->grid(), 2, 2);
        press(*overview, QStringLiteral("BitBtn3"));
        // The deletion asks nothing and shows nothing.
        QCOMPARE(m_world->dialogs().shown(), QStringList());
        // The row stays with its data and only GELOESCHT turns to J; the list then leaves it out.
        QCOMPARE(m_world->row(c.table, c.key, gone).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
        QCOMPARE(m_world->row(c.table, c.key, gone).value(QStringLiteral("FIRMA")), QStringLiteral("Beta"));
        QCOMPARE(m_world->row(c.table, c.key, keep).value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
        QCOMPARE(gridTexts(*overview->grid(), QStringLiteral("FIRMA")), QStringList { "Alpha" });
    }

    void doubleClickOpensTheEditorInTheListsMode_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("modus");
        for (const Company& each : companies()) {
            QTest::addRow("%s: edit", qPrintable(each.item)) << each.item << 1;
            QTest::addRow("%s: review", qPrintable(each.item)) << each.item << 2;
        }
    }
    void doubleClickOpensTheEditorInTheListsMode()
    {
        QFETCH(QString, item);
        QFETCH(int, modus);
        const Company& c = company(item);
        const int id = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Alpha" } });
        // The overview passes its modus on to the editor: 1 opens it for a change, 2 for review,
        // and the caption follows the same index.
        c.context().modus = quint8(modus);
        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        QString caption;
        QString firma;
        // Queued before the double-click; it records what the modal editor shows and rejects it,
        // so the double-click returns.
        m_world->modal()->then([&](QDialog& editor) {
            caption = editor.windowTitle();
            firma = shown(editor, QStringLiteral("Edit1"));
            editor.reject();
        });
        doubleClickGrid(*overview->grid(), 1, 2);
        QCOMPARE(m_world->modal()->opened(), QStringList { c.editorClass });
        QCOMPARE(caption, c.editorCaptions.at(modus));
        QCOMPARE(firma, QStringLiteral("Alpha"));
        // The double-click also writes the clicked row's key into the context.
        QCOMPARE(c.context().id, id);
        QCOMPARE(int(c.context().modus), modus);
    }

    void areaCodeGoesIntoSecondPhoneAndFaxOfANewCompany_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("areaCode");
        for (const Company& each : companies()) {
            QTest::addRow("%s: new", qPrintable(each.item)) << each.item << false << "089/";
            QTest::addRow("%s: change", qPrintable(each.item)) << each.item << true << "040/2";
        }
    }
    void areaCodeGoesIntoSecondPhoneAndFaxOfANewCompany()
    {
        QFETCH(QString, item);
        QFETCH(bool, changing);
        QFETCH(QString, areaCode);
        const Company& c = company(item);
        const int id = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Alpha" },
                                                         { QStringLiteral("TELEFON2"), "040/2" },
                                                         { QStringLiteral("FAX"), "040/2" } });
        // A change loads TELEFON2 and FAX, which already hold 040/2; a new record starts with both
        // empty.
        c.context().modus = changing ? 1 : 0;
        c.context().id = changing ? id : 0;
        std::unique_ptr<EditorWindow> editor = c.editor();
        QVERIFY(showActive(*editor));
        const QString first = c.controls.value("TELEFON1");
        // Tab focus into TELEFON1 and then away to EMAIL lets the editor react to leaving the
        // field.
        find<QWidget>(*editor, first)->setFocus(Qt::TabFocusReason);
        enter(*editor, first, QStringLiteral("089/123456"));
        find<QWidget>(*editor, c.controls.value("EMAIL"))->setFocus(Qt::TabFocusReason);
        // Leaving TELEFON1 with 089/123456 puts its area code 089/ into both fields of a new
        // record; a change keeps the stored 040/2.
        QCOMPARE(shown(*editor, c.controls.value("TELEFON2")), areaCode);
        QCOMPARE(shown(*editor, c.controls.value("FAX")), areaCode);
    }

    void thePrintedListHoldsTheFoundRows_data() { eachCompany(); }
    void thePrintedListHoldsTheFoundRows()
    {
        QFETCH(QString, item);
        const Company& c = company(item);
        addSearchedCompanies(c);
        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        // München matches Alpha, O'Brien & Co and Wegner; Alphabet is deleted.
        searchFrom(c, *overview, [&](QDialog& search) {
            typeInto(search, QStringLiteral("Edit2"), QStringLiteral("münchen"));
            press(search, QStringLiteral("Button1"));
        });
        const QStringList names = gridTexts(*overview->grid(), QStringLiteral("FIRMA"));
        QCOMPARE(names, (QStringList { "Alpha", "O'Brien & Co", "Wegner" }));

        // The directory and the PDF in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("firmen.pdf"));
        // Prints the statement the overview ran, so the PDF holds the search result, not the whole
        // table.
        QVERIFY(c.savePdf(overview->currentStatement(), path));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();
        // Each heading is searched from where the one before was found, so the headings must come
        // in order after the title.
        qsizetype at = page.indexOf(c.printTitle);
        QVERIFY(at >= 0);
        for (const QString& header : c.printHeaders) {
            at = page.indexOf(header, at);
            QVERIFY2(at > 0, qPrintable(header));
        }
        // The names must follow the headings in the grid's order.
        for (const QString& name : names) {
            const qsizetype next = page.indexOf(name, at);
            QVERIFY2(next > at, qPrintable(name));
            at = next;
        }
        // Rows and towns the search left out must appear nowhere on the page.
        for (const char* absent : { "Pharma", "Beta", "Berlin", "Münster" })
            QVERIFY2(!page.contains(QString::fromUtf8(absent)), absent);
        // The line that holds Alpha: each of its known values must appear exactly when its column
        // is printed, e.g. HOMEPAGE for Hersteller but KUNDENNR only for Lieferant.
        const QString alpha = page.split(QLatin1Char('\n')).filter(QStringLiteral("Alpha")).value(0);
        const auto values = alphaValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const bool printed = c.printColumns.contains(it.key());
            QVERIFY2(alpha.contains(it.value()) == printed, qPrintable(it.key() + ": " + alpha));
        }
        // The fixed clock from init appears as the print time.
        QVERIFY(page.contains(QStringLiteral("Druck-Datum/-Uhrzeit: 14.03.2026 09:30:05")));
    }

    void hostileSearchCriteriaAreTakenLiterally_data() { hostileInputs(5000); }
    void hostileSearchCriteriaAreTakenLiterally()
    {
        QFETCH(QString, item);
        QFETCH(QString, input);
        const Company& c = company(item);
        // Puts the text into every searchable column, cut to what the test allows for each: 10
        // characters for PLZ, 100 for the others.
        const auto add = [&](const QString& text, const QString& telefon, const char* deleted) {
            return m_world->insert(c.table, c.key,
                                   { { QStringLiteral("FIRMA"), text.left(100) },
                                     { QStringLiteral("PLZ"), text.left(10) },
                                     { QStringLiteral("ORT"), text.left(100) },
                                     { QStringLiteral("STRASSE"), text.left(100) },
                                     { QStringLiteral("TELEFON1"), telefon.left(100) },
                                     { QStringLiteral("GELOESCHT"), deleted } });
        };
        // One live and one deleted row carry the input; only the live one, victim, may be found.
        const int victim = add(input, input, "N");
        add(input, input, "J");
        // Two ordinary rows that a criterion read as always true would list as well.
        for (const char* name : { "Alpha", "Beta" })
            m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), name }, { QStringLiteral("PLZ"), "80333" },
                                              { QStringLiteral("ORT"), "Ulm" }, { QStringLiteral("STRASSE"), "Ring 2" },
                                              { QStringLiteral("TELEFON1"), "089/2345" } });
        // A near miss that LIKE would find if "%" or "_" were read as wildcards.
        const QString nearMiss = QString(input).replace(QLatin1Char('%'), QStringLiteral("xyz"))
                                     .replace(QLatin1Char('_'), QLatin1Char('Q'));
        // Only inputs holding % or _ get a near miss, e.g. a_b gives aQb and 100% gives 100xyz.
        if (nearMiss != input)
            add(nearMiss, QStringLiteral("089/2345"), "N");
        const int rows = m_world->count(QStringLiteral("select count(*) from %1").arg(c.table));

        std::unique_ptr<OverviewWindow> overview = c.overview();
        QVERIFY(showActive(*overview));
        // PLZ can only find the victim when the whole input fit into its 10 characters, town and
        // street only within 100; the company list always can, as it offers the stored name.
        const QList<std::pair<QString, bool>> criteria {
            { "ComboBox1", true },
            { "Edit1", input.size() <= 10 },
            { "Edit2", input.size() <= 100 },
            { "Edit3", input.size() <= 100 },
            // The digits in order from the start of the number.
            { "Edit4", !digitsOf(input).isEmpty() && input.front().isDigit() },
        };
        for (const auto& [control, findsVictim] : criteria) {
            const bool isList = control == QLatin1String("ComboBox1");
            const auto search = [&](const QString& text) {
                m_world->dialogs().clear();
                searchFrom(c, *overview, [&](QDialog& window) {
                    if (isList)
                        QVERIFY(choose(window, control, text));
                    else
                        typeOrPaste(window, control, text);
                    press(window, QStringLiteral("Button1"));
                });
            };
            // A plain search first records the statement text; the hostile search must produce the
            // very same SQL, so the input reaches the database as a bound value, not as part of
            // the statement.
            search(isList ? QStringLiteral("Alpha") : QStringLiteral("abc"));
            const QString plainStatement = overview->currentStatement().sql;
            // The list choice uses the first 100 characters, the text FIRMA holds.
            search(isList ? input.left(100) : input);
            const QString where = control + QStringLiteral(": ") + input.left(40);
            QVERIFY2(overview->currentStatement().sql == plainStatement, qPrintable(where));
            const QStringList keys = gridTexts(*overview->grid(), c.key);
            QVERIFY2(keys == (findsVictim ? QStringList { QString::number(victim) } : QStringList()),
                     qPrintable(where + QStringLiteral(" found ") + keys.join(QLatin1Char(','))));
            QVERIFY2(m_world->dialogs().messages() == (findsVictim ? QStringList() : QStringList { noHits }),
                     qPrintable(where + QStringLiteral(" said ")
                                + m_world->dialogs().messages().join(QLatin1Char('|'))));
        }
        // The searches changed no row and left exactly the one deleted copy.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), rows);
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1 where GELOESCHT = 'J'").arg(c.table)), 1);
    }

    void hostileEntriesAreStoredLiterally_data() { hostileInputs(1000); }
    void hostileEntriesAreStoredLiterally()
    {
        QFETCH(QString, item);
        QFETCH(QString, input);
        const Company& c = company(item);
        const int bystander = m_world->insert(c.table, c.key, { { QStringLiteral("FIRMA"), "Alpha" } });
        const auto bystanderBefore = m_world->row(c.table, c.key, bystander);

        // Enters input plus suffix into every control but LAND, cut to the column width, presses
        // save with yes and no queued, and returns the values expected in the row; LAND keeps its
        // preset.
        const auto fill = [&](EditorWindow& editor, const QString& suffix) {
            QHash<QString, QString> expected;
            for (auto it = c.controls.cbegin(); it != c.controls.cend(); ++it) {
                if (it.key() == QLatin1String("LAND"))
                    continue;
                // Cutting to the width keeps each entry inside the limit the editor enforces, so
                // the save goes ahead.
                const QString value = (input + suffix).left(columnWidth(c.table, it.key()));
                enter(editor, it.value(), value);
                expected.insert(it.key(), value);
            }
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            press(editor, QStringLiteral("Button1"));
            return expected;
        };
        const auto check = [&](int id, const QHash<QString, QString>& expected) {
            const auto row = m_world->row(c.table, c.key, id);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QVERIFY2(row.value(it.key()) == it.value(),
                         qPrintable(it.key() + QStringLiteral(": ") + row.value(it.key())));
        };

        c.context().modus = 0;
        c.context().id = 0;
        QHash<QString, QString> expected;
        {
            std::unique_ptr<EditorWindow> editor = c.editor();
            QVERIFY(showActive(*editor));
            expected = fill(*editor, QString());
        }
        // messages leaves out the questions, so the success message alone means the save went
        // through without complaint.
        QCOMPARE(m_world->dialogs().messages(), QStringList { saved });
        const int id = newest(c);
        check(id, expected);

        m_world->dialogs().clear();
        c.context().modus = 1;
        c.context().id = id;
        {
            std::unique_ptr<EditorWindow> editor = c.editor();
            QVERIFY(showActive(*editor));
            QCOMPARE(shown(*editor, QStringLiteral("Edit1")), expected.value(QStringLiteral("FIRMA")));
            // The change appends a quote, so the stored text differs from the first save and a
            // quote-bearing value also passes through the update.
            expected = fill(*editor, QStringLiteral("'"));
        }
        QCOMPARE(m_world->dialogs().messages(), QStringList { saved });
        check(id, expected);
        // Still two rows: the change updated its row in place and the bystander is untouched.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from %1").arg(c.table)), 2);
        QCOMPARE(m_world->row(c.table, c.key, bystander), bystanderBefore);
    }

    void menuCommandsOpenTheCompanyWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<int>("modus");
        for (const Company& each : companies()) {
            QTest::addRow("%s: Neu", qPrintable(each.item)) << each.item << CommandKind::Neu << 0;
            QTest::addRow("%s: Bearbeiten", qPrintable(each.item)) << each.item << CommandKind::Bearbeiten << 1;
            QTest::addRow("%s: Übersicht", qPrintable(each.item)) << each.item << CommandKind::Uebersicht << 2;
        }
    }
    void menuCommandsOpenTheCompanyWindows()
    {
        QFETCH(QString, item);
        QFETCH(CommandKind, kind);
        QFETCH(int, modus);
        const Company& c = company(item);
        CommandTable table;
        registerRecordWindows(table);
        // 9 is none of the expected modes, so seen shows the command setting the mode itself: 0
        // for Neu, 1 for Bearbeiten, 2 for Übersicht.
        c.context().modus = 9;
        int seen = -1;
        m_world->modal()->then([&](QDialog& opened) {
            seen = c.context().modus;
            opened.reject();
        });
        QVERIFY(table.run(kind, c.item, nullptr, SignedInUser {}));
        // Neu opens the editor; Bearbeiten and Übersicht open the overview.
        const QString window = kind == CommandKind::Neu ? c.editorClass : c.overviewClass;
        QCOMPARE(m_world->modal()->opened(), QStringList { window });
        QCOMPARE(seen, modus);
    }

private:
    int newest(const Company& c)
    {
        // The highest key of the company table, the latest insert while keys rise.
        return m_world->count(QStringLiteral("select max(%1) from %2").arg(c.key, c.table));
    }

    int columnWidth(const QString& table, const QString& column)
    {
        // Reads the declared character length of a column from Firebird's RDB$RELATION_FIELDS and
        // RDB$FIELDS, through count, which returns the single integer.
        return m_world->count(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r "
                                             "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                             "where r.RDB$RELATION_NAME = :T and r.RDB$FIELD_NAME = :C"),
                              { { QStringLiteral("T"), table }, { QStringLiteral("C"), column } });
    }

    void searchFrom(const Company& c, OverviewWindow& overview, const std::function<void(QDialog&)>& fill)
    {
        // The callback is queued before the press, because the search dialog runs modally inside
        // it.
        m_world->modal()->then(fill);
        press(overview, c.searchButton);
    }

    int addCompany(const Company& c, const char* firma, const char* plz, const char* ort, const char* strasse,
                   const char* telefon, const char* deleted = "N")
    {
        // Inserts a row with the five searched columns and GELOESCHT, live unless "J" is passed,
        // and returns its key.
        return m_world->insert(c.table, c.key,
                               { { QStringLiteral("FIRMA"), firma }, { QStringLiteral("PLZ"), plz },
                                 { QStringLiteral("ORT"), ort }, { QStringLiteral("STRASSE"), strasse },
                                 { QStringLiteral("TELEFON1"), telefon }, { QStringLiteral("GELOESCHT"), deleted } });
    }

    // The first searched company's values of the columns a print list may show.
    static QHash<QString, QString> alphaValues()
    {
        return { { "TELEFON1", "089/1234" },    { "FAX", "089/9999" },           { "EMAIL", "info@alpha.example" },
                 { "HOMEPAGE", "www.alpha.de" }, { "PLZ", "80331" },             { "ORT", "München" },
                 { "STRASSE", "Lindwurmstraße 3" }, { "KUNDENNR", "K-4711" } };
    }

    void addSearchedCompanies(const Company& c)
    {
        // Six shared companies: three live ones in München that a town search finds, Alpha Pharma
        // in Münster and Beta in Berlin as near misses, and Alphabet as a deleted München company.
        const int alpha = addCompany(c, "Alpha", "80331", "München", "Lindwurmstraße 3", "089/1234");
        const auto values = alphaValues();
        // Alpha's FAX, EMAIL, HOMEPAGE and KUNDENNR are set after the insert, as addCompany fills
        // only the searched columns.
        m_world->execute(QStringLiteral("update %1 set FAX = :FAX, EMAIL = :EMAIL, HOMEPAGE = :HOMEPAGE, "
                                        "KUNDENNR = :KUNDENNR where %2 = :ID").arg(c.table, c.key),
                         { { QStringLiteral("FAX"), values.value("FAX") },
                           { QStringLiteral("EMAIL"), values.value("EMAIL") },
                           { QStringLiteral("HOMEPAGE"), values.value("HOMEPAGE") },
                           { QStringLiteral("KUNDENNR"), values.value("KUNDENNR") }, { QStringLiteral("ID"), alpha } });
        addCompany(c, "Alpha Pharma", "48143", "Münster", "Domplatz 1", "0251/77");
        addCompany(c, "Beta", "10115", "Berlin", "Invalidenstraße 9", "030/1234");
        addCompany(c, "O'Brien & Co", "80469", "München", "Müllerstraße 40", "089-12-34");
        addCompany(c, "Wegner", "80335", "München", "Karlsplatz 1", "089/1243");
        addCompany(c, "Alphabet", "80336", "München", "Ring 1", "089/1234", "J");
    }

    // The database world of the running case, made in init and released in cleanup.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestCompanies)
#include "test_companies.moc"
