/*
 * Drives the medication editor and overview windows as a user would, on a fresh embedded database
 * per test, and then checks the stored ARZNEI rows, the window contents and the printed list.
 * Before any window is built, a test sets the shared arzneiContext to a mode and sometimes an id,
 * because the windows read it when they are constructed. Answers to message boxes, file choosers
 * and modal windows are queued on the DoctorWorld before the click or save that triggers them.
 * Results are read back through SQL, and editors that save live in their own block so they are
 * destroyed before the row is read.
 */
#include "DoctorWorld.h"
#include "PdfText.h"
#include "TestFiles.h"

#include "core/types/ArzneiType.h"
#include "data/firebird/Query.h"
#include "core/types/HerstellerType.h"
#include "medical/arznei/ArzneiWindows.h"
#include "medical/viewers/TMemoForm.h"
#include "widgets/grid/DataGrid.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The exact message texts the editor shows; tests compare the recorded dialog list against these,
// so any change in wording breaks them.
const QString saveQuestion = QStringLiteral("Wollen Sie die Daten speichern?");
const QString duplicateQuestion =
    QStringLiteral("Dieser Eintrag ist bereits enthalten.\nWollen Sie die Daten dennoch speichern?");
const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert!");
const QString saved = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");

// Builds a small solid-coloured JPEG in memory; the picture checks compare stored bytes with a
// second call, so they rely on the same image encoding to the same bytes each time.
QByteArray jpegBytes()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

// The medication windows on a fresh embedded database, driven as a user would.
class TestMedications : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so each one starts with a fresh database, mode 0 in the context, one
    // manufacturer, one supplier and one entry in each lookup table the combo boxes list.
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        resetContext(arzneiContext(), 0);
        // The returned keys are kept because the manufacturer and supplier combo boxes show
        // entries as name followed by the key in parentheses, and the tests must build that exact
        // text.
        m_hersteller = m_world->insert("HERSTELLER", "HIDNR", { { "FIRMA", "Bayer" }, { "GELOESCHT", "N" } });
        m_lieferant = m_world->insert("LIEFERANT", "LIDNR", { { "FIRMA", "Apotheke am Markt" }, { "GELOESCHT", "N" } });
        m_world->execute("insert into WIRKSTOFF (WIRKSTOFF) values ('Acetylsalicylsäure')");
        m_world->execute("insert into KOERPERBEREICH (KBEREICH) values ('Handgelenk links')");
        m_world->execute("insert into VERPACKUNG (VERPACKUNG) values ('Blisterstreifen')");
    }
    // Destroying the world here drops the database before the next init builds a new one.
    void cleanup() { m_world.reset(); }

    void newMedicationStoresEveryColumn()
    {
        // The file lives in the temporary directory, and its native path is what PFAD must hold
        // after the save.
        const QString picture = testsupport::writeFile(m_files, "packung.jpg", jpegBytes());
        {
            TArzneiNeuForm editor;
            QCOMPARE(editor.windowTitle(), QStringLiteral("Neue Arznei erfassen"));
            // Edit6 is the price; "12,5" uses a decimal comma and is stored as 1250.00, so the
            // column holds hundredths.
            const QList<std::pair<const char*, QString>> typed {
                { "Edit1", "Aspirin" }, { "Edit2", "Schmerzmittel" }, { "Edit3", "Paracetamol" },
                { "Edit4", "trocken, unter 25 °C" }, { "Edit5", "20" }, { "Edit6", "12,5" },
                { "Memo1", "Magenbeschwerden" }, { "Memo2", "Nicht für Kinder unter 12" },
                { "Memo3", "1-3 Tabletten täglich" }, { "Memo4", "Hausapotheke oben" },
            };
            for (const auto& [control, value] : typed)
                enter(editor, QString::fromLatin1(control), value);
            QVERIFY(choose(editor, "ComboBox1", "Acetylsalicylsäure"));
            QVERIFY(choose(editor, "ComboBox5", "Handgelenk links"));
            QVERIFY(choose(editor, "ComboBox2", "Blisterstreifen"));
            QVERIFY(choose(editor, "ComboBox4", QStringLiteral("Bayer, (%1)").arg(m_hersteller)));
            QVERIFY(choose(editor, "ComboBox3", QStringLiteral("Apotheke am Markt, (%1)").arg(m_lieferant)));
            // The three ticked boxes come back as the three J flags in the row, and the untouched
            // ones as N.
            for (const char* box : { "CheckBox2", "CheckBox3", "CheckBox5" })
                find<QCheckBox>(editor, box)->setChecked(true);
            // The file answer must be queued before CheckBox6 is clicked, because the click is
            // what opens the chooser.
            m_world->dialogs().answerFile(picture);
            find<QCheckBox>(editor, "CheckBox6")->click();
            // Yes answers the save question and No answers the follow-up about saving more data,
            // in the order the editor asks them.
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            editor.save();
            QCOMPARE(m_world->dialogs().shown(),
                     (QStringList { saveQuestion, saved, QStringLiteral("Wollen Sie noch weitere Daten speichern?") }));
        }
        // The new key is read as the highest ANIDNR, because the editor does not report the id it
        // assigned.
        const int id = m_world->count("select max(ANIDNR) from ARZNEI");
        const QHash<QString, QString> row = m_world->row("ARZNEI", "ANIDNR", id);
        // BILDTYP 4 marks the JPEG, and the key columns not set by the editor (WIDNR, IIDNR,
        // LTIDNR) must stay null.
        const QHash<QString, QString> expected {
            { "NAME", "Aspirin" }, { "BESCHREIBUNG", "Schmerzmittel" }, { "ALTERNATIVE", "Paracetamol" },
            { "AUFBEWAHRUNG", "trocken, unter 25 °C" }, { "VEMENGE", "20" }, { "PREIS", "1250.00" },
            { "NEBENWIRKE", "Magenbeschwerden" }, { "NEBENWIRKH", "Nicht für Kinder unter 12" },
            { "VERWENDUNG", "1-3 Tabletten täglich" }, { "BEMERKUNG", "Hausapotheke oben" },
            { "WIRKSTOFF", "Acetylsalicylsäure" }, { "KBEREICH", "Handgelenk links" }, { "VERPACKUNG", "Blisterstreifen" },
            { "HIDNR", QString::number(m_hersteller) }, { "LIDNR", QString::number(m_lieferant) },
            { "EIGENARZNEI", "N" }, { "VERSCHREIBUNG", "J" }, { "KASSEZAHLT", "J" }, { "REISEAPOTHEKE", "N" },
            { "NICHTBERICHT", "J" }, { "BILDTYP", "4" }, { "BILDDATA", "J" }, { "PFAD", QDir::toNativeSeparators(picture) },
            { "GELOESCHT", "N" }, { "WIDNR", QString() }, { "IIDNR", QString() }, { "LTIDNR", QString() },
        };
        // Each column is checked on its own so that a failure names the column and the value
        // actually stored.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(row.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2").arg(it.key(), row.value(it.key()))));
        // The file's bytes themselves, not only its path, must be in BILD.
        QCOMPARE(storedPicture(id), jpegBytes());

        // Reopened for a change, the amount shows as an amount.
        resetContext(arzneiContext(), 1);
        // The id must be set after the reset and before the editor is built, since the editor
        // loads the entry from the context.
        arzneiContext().id = id;
        TArzneiNeuForm editor;
        // The 1250.00 read back from the database is shown as "12,50", with two decimals and a
        // comma.
        QCOMPARE(shown(editor, "Edit6"), QStringLiteral("12,50"));
        // In change mode the BitBtn1 button is shown, unlike on a new entry.
        QVERIFY(!find<QPushButton>(editor, "BitBtn1")->isHidden());
    }

    void duplicateNamesAreAskedAboutOnlyForNewMedications_data()
    {
        // Mode 0 asks about the duplicate name, while mode 1 asks only the plain save question.
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("question");
        QTest::newRow("new") << 0 << duplicateQuestion;
        QTest::newRow("change") << 1 << saveQuestion;
    }
    void duplicateNamesAreAskedAboutOnlyForNewMedications()
    {
        QFETCH(int, modus);
        QFETCH(QString, question);
        // This Aspirin is already deleted, yet the lowercase "aspirin" typed below still counts as
        // a duplicate, so the check ignores case and includes deleted rows.
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "GELOESCHT", "J" } });
        const int other = m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Ibuprofen" }, { "GELOESCHT", "N" } });
        resetContext(arzneiContext(), quint8(modus));
        // In change mode the editor edits Ibuprofen, so renaming it to "aspirin" does not ask
        // about the duplicate.
        arzneiContext().id = modus == 0 ? 0 : other;
        TArzneiNeuForm editor;
        enter(editor, "Edit1", "aspirin");
        // Answering No to whichever question comes first must cancel the save.
        m_world->dialogs().answerNo();
        editor.save();
        QCOMPARE(m_world->dialogs().questions(), QStringList { question });
        QCOMPARE(m_world->dialogs().lastMessage(), notSaved);
        // Both rows remain and Ibuprofen keeps its name, so a refused change writes nothing.
        QCOMPARE(m_world->count("select count(*) from ARZNEI"), 2);
        QCOMPARE(m_world->count("select count(*) from ARZNEI where NAME = 'Ibuprofen'"), 1);
    }

    void aChangeWithoutANewFileKeepsTheStoredFile_data()
    {
        // An empty value means the chooser is never opened; the other row picks a PNG, a kind the
        // editor does not store.
        QTest::addColumn<QString>("chosen"); // empty: none chosen
        QTest::newRow("no file chosen") << QString();
        QTest::newRow("a picture of another kind") << QStringLiteral("scan.png");
    }
    void aChangeWithoutANewFileKeepsTheStoredFile()
    {
        QFETCH(QString, chosen);
        // The stored entry already holds a JPEG with its type, flag and path, which the change
        // must leave untouched.
        const int id = m_world->insert("ARZNEI", "ANIDNR",
                                       { { "NAME", "Aspirin" }, { "BILD", jpegBytes() }, { "BILDTYP", 4 },
                                         { "BILDDATA", "J" }, { "PFAD", "C:\\Bilder\\aspirin.jpg" }, { "GELOESCHT", "N" } });
        resetContext(arzneiContext(), 1);
        arzneiContext().id = id;
        {
            TArzneiNeuForm editor;
            enter(editor, "Edit1", "Aspirin plus C");
            if (!chosen.isEmpty()) {
                m_world->dialogs().answerFile(testsupport::writeFile(m_files, chosen, "not a picture we keep"));
                // SpeedButton1 opens the file chooser in the editor, and the queued answer
                // supplies the PNG path.
                press(editor, "SpeedButton1");
            }
            m_world->dialogs().answerYes();
            m_world->dialogs().answerNo();
            editor.save();
            QVERIFY(m_world->dialogs().messages().contains(saved));
        }
        const QHash<QString, QString> row = m_world->row("ARZNEI", "ANIDNR", id);
        QCOMPARE(row.value("NAME"), QStringLiteral("Aspirin plus C"));
        // The type, flag, path and bytes all stay as before, while the name alone changes.
        QCOMPARE(row.value("BILDTYP"), QStringLiteral("4"));
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("J"));
        QCOMPARE(row.value("PFAD"), QStringLiteral("C:\\Bilder\\aspirin.jpg"));
        QCOMPARE(storedPicture(id), jpegBytes());
    }

    void aNewMedicationWithAnUnknownFileKindStoresNoFile()
    {
        TArzneiNeuForm editor;
        enter(editor, "Edit1", "Salbe");
        // A PNG is not a kind the editor stores, so the save goes ahead without any file.
        m_world->dialogs().answerFile(testsupport::writeFile(m_files, "tube.png", "png bytes"));
        find<QCheckBox>(editor, "CheckBox6")->click();
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        editor.save();
        const QHash<QString, QString> row =
            m_world->row("ARZNEI", "ANIDNR", m_world->count("select max(ANIDNR) from ARZNEI"));
        QCOMPARE(row.value("NAME"), QStringLiteral("Salbe"));
        // BILDDATA falls to N and BILD and BILDTYP stay null when the chosen file's kind is
        // refused.
        QCOMPARE(row.value("BILDDATA"), QStringLiteral("N"));
        QCOMPARE(row.value("BILD"), QString());
        QCOMPARE(row.value("BILDTYP"), QString());
        // An empty price is stored as zero, not null.
        QCOMPARE(row.value("PREIS"), QStringLiteral("0.00"));
    }

    void aFileTooLargeIsRefusedAndNothingIsStored()
    {
        const QString path = m_files.filePath(QStringLiteral("riesig.jpg"));
        QFile big(path);
        // Resizing creates a 65 MB file without writing its content, one megabyte above the 64 MB
        // limit the message names.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(65 * 1024 * 1024));
        big.close();
        TArzneiNeuForm editor;
        enter(editor, "Edit1", "Aspirin");
        m_world->dialogs().answerFile(path);
        find<QCheckBox>(editor, "CheckBox6")->click();
        // No answers are queued, because the oversized file stops the save before any question is
        // asked.
        editor.save();
        QVERIFY2(m_world->dialogs().lastMessage().contains(QStringLiteral("größer als 64 MB")),
                 qPrintable(m_world->dialogs().lastMessage()));
        QVERIFY(m_world->dialogs().questions().isEmpty());
        // Nothing reaches the table when the file is refused.
        QCOMPARE(m_world->count("select count(*) from ARZNEI"), 0);
    }

    void aNewManufacturerIsChosenAndTheInputStays()
    {
        TArzneiNeuForm editor;
        enter(editor, "Edit1", "Aspirin");
        QVERIFY(choose(editor, "ComboBox3", QStringLiteral("Apotheke am Markt, (%1)").arg(m_lieferant)));
        // The callback runs inside the manufacturer window once it opens modally; it types the new
        // name and confirms it.
        m_world->modal()->then([](QDialog& maker) {
            enter(maker, "Edit1", "Hexal");
            press(maker, "Button1");
        });
        // These answers are taken by the questions asked while the manufacturer window saves.
        m_world->dialogs().answerYes();
        m_world->dialogs().answerNo();
        // SpeedButton6 opens the new-manufacturer window, and on return the editor must select the
        // new entry.
        press(editor, "SpeedButton6");
        QCOMPARE(m_world->modal()->opened(), QStringList { "THerstellerNeuForm" });
        const int hexal = m_world->count("select HIDNR from HERSTELLER where FIRMA = 'Hexal'");
        // The new key is looked up by name because it is only known after the save, and the entry
        // shows as name plus key in parentheses.
        QCOMPARE(shown(editor, "ComboBox4"), QStringLiteral("Hexal, (%1)").arg(hexal));
        // Reloading the manufacturer list must not clear what was already typed or chosen.
        QCOMPARE(shown(editor, "Edit1"), QStringLiteral("Aspirin"));
        QCOMPARE(shown(editor, "ComboBox3"), QStringLiteral("Apotheke am Markt, (%1)").arg(m_lieferant));
    }

    void leavingThePriceShowsItAsAnAmountOnceTheMedicationHasAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfter");
        // "12,5" becomes "12,50" once a name is present; an empty price shows as "0,00".
        QTest::newRow("named") << "Aspirin" << "12,5" << "12,50";
        QTest::newRow("named, empty price") << "Aspirin" << "" << "0,00";
        // Without a name the price is left as typed.
        QTest::newRow("no name yet") << "" << "12,5" << "12,5";
        // Text that is not a number stays untouched and produces no message, so the user can
        // correct it.
        QTest::newRow("not a number stays to be corrected") << "Aspirin" << "12x" << "12x";
    }
    void leavingThePriceShowsItAsAnAmountOnceTheMedicationHasAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfter);
        TArzneiNeuForm editor;
        // The window must be shown and active, because focus has to actually leave Edit6 for the
        // price to be reformatted.
        QVERIFY(showActive(editor));
        enter(editor, "Edit1", name);
        enterAndLeave(editor, "Edit6", typed, "Edit2");
        QCOMPARE(shown(editor, "Edit6"), shownAfter);
        // Neither reformatting nor refusing the price may show a dialog.
        QVERIFY(m_world->dialogs().shown().isEmpty());
    }

    void aNewIngredientCapturedInItsWindowIsChosen()
    {
        TArzneiNeuForm editor;
        enter(editor, "Edit1", "Aspirin");
        // Two modal windows open in a chain; the callbacks are used in the order the windows open,
        // the ingredient list first and then the entry window its BitBtn1 opens.
        m_world->modal()->then([](QDialog& ingredients) {
            QCOMPARE(ingredients.windowTitle(), QStringLiteral("Wirkstoff-Datenbank"));
            press(ingredients, "BitBtn1");
        });
        m_world->modal()->then([](QDialog& entry) {
            find<QLineEdit>(entry, "Edit1")->setText(QStringLiteral("Ibuprofen"));
            press(entry, "Button1");
        });
        // SpeedButton7 opens the ingredient list, and once both windows have closed the editor
        // selects the ingredient just entered.
        press(editor, "SpeedButton7");
        QCOMPARE(m_world->modal()->opened(), (QStringList { "TWirkstoffForm", "TKurzinfoForm" }));
        QCOMPARE(shown(editor, "ComboBox1"), QStringLiteral("Ibuprofen"));
        QCOMPARE(shown(editor, "Edit1"), QStringLiteral("Aspirin"));
    }

    void cellsOfTheOverviewShowTheirText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // Each field is a text column whose cell opens a memo window with the full text.
        QTest::newRow("Arznei4") << "VERWENDUNG" << "morgens eine";
        QTest::newRow("Arznei7") << "NEBENWIRKH" << "nicht mit Alkohol";
        QTest::newRow("Arznei8") << "NEBENWIRKE" << "Schwindel";
    }
    void cellsOfTheOverviewShowTheirText()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        // A PREIS of 1990 hundredths is shown in the grid as "19,90".
        const int id = m_world->insert("ARZNEI", "ANIDNR",
                                       { { "NAME", "Aspirin" }, { "VERWENDUNG", "morgens eine" },
                                         { "NEBENWIRKH", "nicht mit Alkohol" }, { "NEBENWIRKE", "Schwindel" },
                                         { "PREIS", 1990 }, { "GELOESCHT", "N" } });
        resetContext(arzneiContext(), 1);
        TArzneiForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        QCOMPARE(gridTexts(grid, "PREIS"), QStringList { "19,90" });
        QString text;
        // The memo window is modal, so its text is captured in the callback while it is open.
        m_world->modal()->then([&text](QDialog& memo) { text = static_cast<TMemoForm&>(memo).text(); });
        // Grid rows and columns here count from one, so row 1 is the only medication.
        clickGrid(grid, 1, gridColumnOf(grid, field));
        QCOMPARE(m_world->modal()->opened(), QStringList { "TMemoForm" });
        QCOMPARE(text, expected);
        // Clicking a cell also makes its medication the current one in the shared context.
        QCOMPARE(arzneiContext().id, id);
    }

    void thePictureCellShowsTheStoredPicture()
    {
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Ohne Bild" }, { "BILDDATA", "N" }, { "GELOESCHT", "N" } });
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "BILD", jpegBytes() }, { "BILDTYP", 4 },
                                              { "BILDDATA", "J" }, { "GELOESCHT", "N" } });
        // Mode 2 opens the overview for review; the picture cell still opens the viewer there.
        resetContext(arzneiContext(), 2);
        TArzneiForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        // The picture's own hidden column comes first.
        QCOMPARE(grid.model()->headerData(20, Qt::Horizontal).toString(), QStringLiteral("Bild"));
        // Both rows are clicked in the same column, yet only one viewer opens, so the row without
        // a picture must open nothing.
        clickGrid(grid, 2, 21);
        clickGrid(grid, 1, 21);
        QCOMPARE(m_world->modal()->opened(), QStringList { "TViewForm" });
    }

    // The yes/no columns show ticked or empty boxes, no letters; print and export keep J and N.
    void theFlagsOfTheOverviewAreCheckBoxes()
    {
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "KASSEZAHLT", "J" }, { "REISEAPOTHEKE", "N" },
                                              { "GELOESCHT", "N" } });
        resetContext(arzneiContext(), 1);
        TArzneiForm overview;
        QVERIFY(showActive(overview));
        const DataGrid& grid = *overview.grid();
        // The grid helpers count columns one higher than the model, hence the minus one, and row 0
        // in the model is row 1 in the grid.
        for (const auto& [column, state] : { std::pair { "KASSEZAHLT", Qt::Checked }, std::pair { "REISEAPOTHEKE", Qt::Unchecked } }) {
            const QModelIndex cell = grid.model()->index(0, gridColumnOf(grid, QString::fromLatin1(column)) - 1);
            QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(state));
            // The display text is empty, so the letter does not show next to the check box.
            QCOMPARE(cell.data(Qt::DisplayRole).toString(), QString());
        }
        // cellText, used for print and export, still gives the stored J.
        QCOMPARE(grid.cellText(1, gridColumnOf(grid, QStringLiteral("KASSEZAHLT"))), QStringLiteral("J"));
    }

    void searchAndPrintListShowTheFoundMedications()
    {
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Aspirin" }, { "WIRKSTOFF", "ASS" }, { "KASSEZAHLT", "J" },
                                              { "KBEREICH", "Kopf" }, { "BESCHREIBUNG", "gegen Schmerzen" },
                                              { "GELOESCHT", "N" } });
        m_world->insert("ARZNEI", "ANIDNR", { { "NAME", "Bepanthen" }, { "WIRKSTOFF", "Dexpanthenol" },
                                              { "GELOESCHT", "N" } });
        resetContext(arzneiContext(), 1);
        TArzneiForm overview;
        QVERIFY(showActive(overview));
        // The search window opens modally when BitBtn2 is pressed; "asp" finds Aspirin, so the
        // search ignores case.
        m_world->modal()->then([](QDialog& search) {
            QCOMPARE(search.windowTitle(), QStringLiteral("Arznei-Suche"));
            typeInto(search, "Edit1", "asp");
            press(search, "Button1");
        });
        // After the search the grid holds only the found rows.
        press(overview, "BitBtn2");
        QCOMPARE(gridTexts(*overview.grid(), "NAME"), QStringList { "Aspirin" });

        const QString pdf = m_files.filePath(QStringLiteral("arznei.pdf"));
        // The print list is built from the overview's current statement, so it holds exactly what
        // the search found.
        QVERIFY(TPRN_ArzneiUebsFrm().saveAsPdf(overview.currentStatement(), pdf));
        const QString page = pdfPages(pdf).join(QLatin1Char('\n'));
        for (const char* expected : { "Arznei-Übersicht", "Name:", "Wirksto", // pdftotext joins "ff"
                                       "Kasse zahlt:", "Reiseapotheke:",
                                      "Körperbereich:", "Beschreibung:", "Aspirin", "ASS", "gegen Schmerzen" })
            QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
        // Bepanthen did not match the search and must not reach the print.
        QVERIFY2(!page.contains(QStringLiteral("Bepanthen")), qPrintable(page));
    }

private:
    // Reads BILD straight from the table because the picture checks need the raw bytes; without a
    // matching row it gives an empty array.
    QByteArray storedPicture(int id)
    {
        // The transaction runs on the same database connection the windows use, so it sees what
        // they saved.
        db::Transaction transaction(DataModules::current().module1().IBDatabase1);
        db::Query query(transaction, QStringLiteral("select BILD from ARZNEI where ANIDNR = :id"));
        query.bind(0, id);
        query.execute();
        return query.next() ? query.bytes(0) : QByteArray();
    }

    // Rebuilt in every init and dropped in every cleanup, so no test sees another's data.
    std::unique_ptr<DoctorWorld> m_world;
    // Holds the files the tests pick; it is created once for the test object and is not emptied
    // between tests.
    QTemporaryDir m_files;
    // Keys of the rows inserted in init, needed to build the texts the combo boxes show.
    int m_hersteller = 0;
    int m_lieferant = 0;
};

QTEST_MAIN(TestMedications)
#include "test_medications.moc"
