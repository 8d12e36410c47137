/*
 * Drives the lookup windows the way a user would with keys, clicks and the entry dialog, and then
 * checks both what the grid shows and what the database holds. Each test function, and each data
 * row, gets a fresh TestDatabase and DataModules in init, and cleanup tears them down after
 * setting each listed lookup table's modus back to 1. Modal windows that a call opens are answered
 * by steps queued on a ScriptedModal guard, which takes them in queue order, and message and
 * question boxes are recorded and answered by a ScriptedDialogs guard. Helpers in the anonymous
 * namespace fill entry dialogs and edit grid cells. The private members read through module3's
 * transaction and write through module2's.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"

#include "data/DataModules.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "families/CommandTable.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "records/lookups/LookupTables.h"
#include "records/lookups/LookupWindows.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/Look.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;

namespace {

// Fills the short information dialog as a user would and presses "Speichern und Beenden".
ScriptedModal::Step enter(const QStringList& lines, const QString& text = {})
{
    // Lines and text are captured by value so the step still holds them when the dialog opens
    // later. Line i goes into the field named Edit(i+1), so { "Ulm", "89073" } sets Edit1 to "Ulm"
    // and Edit2 to "89073".
    return [lines, text](QDialog& dialog) {
        for (int i = 0; i < lines.size(); ++i)
            dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->setText(lines.at(i));
        // The default text is a null QString, which leaves Memo1 alone. Only an explicitly passed
        // text, even an empty non-null one, is written into the memo.
        if (!text.isNull())
            dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(text);
        // The button is pressed only after every field is set, so the save sees the complete
        // input.
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    };
}

// The refusal shown when a Land value already exists. It is shared by the new-entry test and the
// in-place edit test.
const QString duplicateLand =
    QStringLiteral("Es gibt bereits einen Datensatz mit demselben Wert im Feld „Land“. Die Daten wurden NICHT gespeichert.");

// What the entry dialog showed once "Speichern und Beenden" had been pressed.
struct AfterSave {
    // Whether the dialog was still visible right after the save button was pressed. The refusal
    // tests expect true.
    bool open = false;
    // The texts read back from Edit1..EditN after the save, in the same order as the lines that
    // were entered.
    QStringList lines;
};

// Writes into the caller's seen by reference, so seen must outlive the step. The step runs inside
// the newEntry or changeEntry call that opens the dialog, which keeps the test's local variable in
// scope.
ScriptedModal::Step enterAndLook(const QStringList& lines, AfterSave& seen)
{
    return [lines, &seen](QDialog& dialog) {
        enter(lines)(dialog);
        // Read after the click so that a save which was refused and kept the dialog up is recorded
        // as open.
        seen.open = dialog.isVisible();
        for (int i = 0; i < lines.size(); ++i)
            seen.lines << dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->text();
    };
}

// The cell editor open in the grid, if any (closed editors linger hidden until deleted).
QLineEdit* editorOf(DataGrid* grid)
{
    // Only the viewport's line edits are searched, and the first one that is not hidden wins.
    // nullptr means no cell is being edited, which aStrayKeyChangesNoCell relies on.
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

// Edits a cell as a user does: F2 on the cell, paste over its text, then Enter (or the given key).
bool typeIn(DataGrid* grid, int row, int column, const QString& text, Qt::Key last = Qt::Key_Return)
{
    // Returns false when F2 opened no editor, so callers wrap it in QVERIFY. Select-all followed
    // by insert replaces the whole text at once, as a paste does, without typing key by key.
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = editorOf(grid);
    if (!editor)
        return false;
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, last);
    QCoreApplication::processEvents(); // the editor hands its text over queued
    return true;
}

// Moves to the next row with the arrow key.
void leaveRow(DataGrid* grid)
{
    // Leaving the row is what the in-place tests use to make the grid write or refuse the row's
    // changes.
    QTest::keyClick(grid, Qt::Key_Down);
}

// Grid rows count from 1 because row 0 holds the column titles (see cellText(0, 1) == "Facharzt"
// below). A match in grid row r is model row r - 1. Returns 0 when the text is absent, which the
// tests reject with row > 0.
int rowOf(DataGrid* grid, int column, const QString& text)
{
    for (int row = 1; row <= grid->rowCount(); ++row)
        if (grid->cellText(row, column) == text)
            return row;
    return 0;
}

} // namespace

// The lookup windows on a fresh database (with the usual seeded values).
class TestLookupWindows : public QObject {
    Q_OBJECT

private slots:
    // A new database per test keeps inserts, deletes and mode changes from leaking into the next
    // test. The database is built first because the modules are opened with its parameters.
    void init()
    {
        m_database = std::make_unique<testsupport::TestDatabase>();
        m_modules = std::make_unique<DataModules>(m_database->params());
    }
    // Teardown runs in reverse order of init: the modules go before the database whose parameters
    // they were opened with.
    void cleanup()
    {
        // The commands leave their mode behind, as an opener does; every test starts in edit mode.
        for (const LookupTable* table :
             { &lookups::abteilung(), &lookups::anrede(), &lookups::anwendung(), &lookups::briefanrede(),
               &lookups::diagnose(), &lookups::einheiten(), &lookups::facharzt(), &lookups::fachgebiet(),
               &lookups::funktion(), &lookups::informationsherkunft(), &lookups::kbereich(), &lookups::land(),
               &lookups::mwstSaetze(), &lookups::namenszusatz(), &lookups::postleitdaten(), &lookups::titel(),
               &lookups::verpackung(), &lookups::wirkstoff() })
            *table->modus = 1;
        m_modules.reset();
        m_database.reset();
    }

    // One row per Hilfsdaten item: the menu text, the class name of the window it must open, and
    // that window's caption. fromUtf8 keeps the umlaut in "Körperbereich".
    void everyHilfsdatenItemOpensItsWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("caption");
        const char* rows[][3] = {
            { "Abteilung", "TAbteilungForm", "Abteilung-Datenbank" },
            { "Anrede", "TAnredeForm", "Anrede-Datenbank" },
            { "Anwendung", "TAnwendungForm", "Anwendung-Datenbank" },
            { "Briefanrede", "TBriefAnredeForm", "Briefanrede-Datenbank" },
            { "Diagnose", "TDiagnoseForm", "Diagnose-Datenbank" },
            { "Einheiten", "TEinheitenForm", "Einheiten-Datenbank" },
            { "Facharzt", "TFACHARZTFRM", "Facharzt-Datenbank" },
            { "Fachgebiet", "TFachgebietForm", "Fachgebiet-Datenbank" },
            { "Funktion", "TFunktionForm", "Funktion-Datenbank" },
            { "Informationsherkunft", "TInformationsherkunftForm", "Informationsherkunft-Datenbank" },
            { "Körperbereich", "TKBereichForm", "Körperbereich-Datenbank" },
            { "Land", "TLandForm", "Land-Datenbank" },
            { "Mehrwertsteuer", "TMWStSaetzeForm", "MWStSaetze-Datenbank" },
            { "Namenszusatz", "TNamenszusatzForm", "Namenszusatz-Datenbank" },
            { "Postleitdaten", "TPostleitdatenForm", "Postleitdaten-Datenbank" },
            { "Titel", "TTitelForm", "Titel-Datenbank" },
            { "Verpackungsart", "TVerpackungForm", "Verpackung-Datenbank" },
            { "Wirkstoff", "TWirkstoffForm", "Wirkstoff-Datenbank" },
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << row[1] << QString::fromUtf8(row[2]);
    }
    // Each item is run once as Bearbeiten and once as Uebersicht. Panel1's window colour must be
    // look::reviewMode() for Uebersicht and look::editMode() for Bearbeiten.
    void everyHilfsdatenItemOpensItsWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(QString, caption);
        CommandTable table;
        registerLookupWindows(table);
        for (const CommandKind kind : { CommandKind::Bearbeiten, CommandKind::Uebersicht }) {
            // A fresh guard per kind, so opened() lists only the one window this run opened.
            ScriptedModal::Guard modal;
            QColor panel;
            QString title;
            modal->then([&](QDialog& window) {
                title = window.windowTitle();
                panel = window.findChild<QWidget*>(QStringLiteral("Panel1"))->palette().color(QPalette::Window);
                // Accepting inside the step ends the modal window so that table.run can return.
                window.accept();
            });
            QVERIFY(table.run(kind, item, nullptr, SignedInUser {}));
            QCOMPARE(modal->opened(), QStringList { windowClass });
            QCOMPARE(title, caption);
            QCOMPARE(panel, kind == CommandKind::Uebersicht ? look::reviewMode() : look::editMode());
        }
    }

    // isColumnHidden counts columns from 0, but cellText counts them from 1, so grid column 0 is
    // titled by cellText(0, 1). For Diagnose the id column 0 is hidden and the value starts at
    // column 1.
    void theValueColumnIsShownWithItsTitle()
    {
        TFACHARZTFRM window;
        QVERIFY(!window.grid()->isColumnHidden(0));
        QCOMPARE(window.grid()->columnWidth(0), 260);
        QCOMPARE(window.grid()->cellText(0, 1), QStringLiteral("Facharzt"));
        TDiagnoseForm diagnoses;
        QVERIFY(diagnoses.grid()->isColumnHidden(0)); // DIDNR
        QVERIFY(!diagnoses.grid()->isColumnHidden(1));
    }

    // newEntry must open exactly one TKurzinfoForm, store the value once, and list it in the
    // reloaded grid.
    void newEntryIsStoredAndListed()
    {
        ScriptedModal::Guard modal;
        TFACHARZTFRM window;
        modal->then(enter({ QStringLiteral("Neurochirurgie") }));
        window.newEntry();
        QCOMPARE(modal->opened(), QStringList { "TKurzinfoForm" });
        QCOMPARE(count(QStringLiteral("select count(*) from FACHARZT where FACHARZT = 'Neurochirurgie'")), 1);
        QVERIFY(rowOf(window.grid(), 1, QStringLiteral("Neurochirurgie")) > 0);
    }

    // The count is taken before the dialog runs, so any row written by an empty first field would
    // show as a difference.
    void emptyFirstFieldStoresNothing()
    {
        ScriptedModal::Guard modal;
        TFACHARZTFRM window;
        const qint64 before = count(QStringLiteral("select count(*) from FACHARZT"));
        modal->then(enter({ QString() }));
        window.newEntry();
        QCOMPARE(count(QStringLiteral("select count(*) from FACHARZT")), before);
    }

    // "D" is already stored, so the count of 1 afterwards proves that no second row was added. The
    // dialog must stay open with the typed "D" still in Edit1.
    void duplicateValueIsRefusedAndTheWindowStays()
    {
        ScriptedModal::Guard modal;
        ScriptedDialogs::Guard dialogs;
        TLandForm window;
        AfterSave seen;
        modal->then(enterAndLook({ QStringLiteral("D") }, seen));
        window.newEntry();
        QCOMPARE(dialogs->messages(), QStringList { duplicateLand });
        QVERIFY(seen.open);
        QCOMPARE(seen.lines, QStringList { QStringLiteral("D") });
        QCOMPARE(count(QStringLiteral("select count(*) from LAND where LAND = 'D'")), 1);
    }

    // changeEntry must prefill Edit1 with the marked value and replace that row rather than add
    // one: afterwards "Prof." is gone and "Professor" is there once.
    void changeReplacesTheMarkedValue()
    {
        ScriptedModal::Guard modal;
        TTitelForm window;
        const int row = rowOf(window.grid(), 1, QStringLiteral("Prof."));
        QVERIFY(row > 0);
        window.grid()->setCurrentCell(row, 1);
        QString shown;
        modal->then([&shown](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            enter({ QStringLiteral("Professor") })(dialog);
        });
        window.changeEntry();
        QCOMPARE(shown, QStringLiteral("Prof."));
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Prof.'")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Professor'")), 1);
    }

    void deleteAsksAndRemovesTheRowPhysically_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // The answer is scripted before deleteCurrent asks. Exactly one question is expected, and on
    // yes the row must be gone from the table, not only from the list.
    void deleteAsksAndRemovesTheRowPhysically()
    {
        QFETCH(bool, yes);
        ScriptedDialogs::Guard dialogs;
        TAnwendungForm window;
        window.grid()->setCurrentCell(rowOf(window.grid(), 1, QStringLiteral("Gurgeln")), 1);
        yes ? dialogs->answerYes() : dialogs->answerNo();
        window.deleteCurrent();
        QCOMPARE(dialogs->questions(), QStringList { "Datensatz löschen?" });
        QCOMPARE(count(QStringLiteral("select count(*) from ANWENDUNG where ANWENDUNG = 'Gurgeln'")), yes ? 0 : 1);
    }

    // After a delete, nothing is marked any more. A second deleteCurrent must neither ask again
    // (still one question) nor remove the row that the reload made current.
    void aSecondDeleteNeedsANewChoice()
    {
        // The second click of a double-click on delete must not take the row the reload left current.
        ScriptedDialogs::Guard dialogs;
        TAnwendungForm window;
        window.grid()->setCurrentCell(rowOf(window.grid(), 1, QStringLiteral("Gurgeln")), 1);
        dialogs->answerYes();
        window.deleteCurrent();
        // Counted between the two deletes so that the second delete is measured on its own.
        const qint64 left = count(QStringLiteral("select count(*) from ANWENDUNG"));
        window.deleteCurrent();
        QCOMPARE(dialogs->questions(), QStringList { "Datensatz löschen?" });
        QCOMPARE(count(QStringLiteral("select count(*) from ANWENDUNG")), left);
    }

    // Row 0 is the title row, so marking it means nothing is marked. Neither delete nor change may
    // show a dialog, open a window, or touch the table.
    void nothingMarkedNothingDeletedOrChanged()
    {
        ScriptedDialogs::Guard dialogs;
        ScriptedModal::Guard modal;
        TTitelForm window;
        window.grid()->setCurrentCell(0, 0);
        const qint64 before = count(QStringLiteral("select count(*) from TITEL"));
        window.deleteCurrent();
        window.changeEntry();
        QVERIFY(dialogs->shown().isEmpty());
        QVERIFY(modal->opened().isEmpty());
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL")), before);
    }

    void reviewModeReducesTheButtons_data()
    {
        QTest::addColumn<bool>("department");
        QTest::newRow("Abteilung") << true;
        QTest::newRow("Titel") << false;
    }
    // In review mode (modus 2) the Delete and Insert tool buttons are hidden for both windows,
    // while BitBtn1 and BitBtn4 are hidden only for Abteilung. The mode is set before the window
    // is built, and cleanup resets it as well.
    void reviewModeReducesTheButtons()
    {
        QFETCH(bool, department);
        *(department ? lookups::abteilung() : lookups::titel()).modus = 2;
        // Both windows are held as LookupWindow so the same button checks run on either one.
        std::unique_ptr<LookupWindow> window;
        if (department)
            window = std::make_unique<TAbteilungForm>();
        else
            window = std::make_unique<TTitelForm>();
        QVERIFY(window->findChild<QToolButton*>(QStringLiteral("Delete"))->isHidden());
        QVERIFY(window->findChild<QToolButton*>(QStringLiteral("Insert"))->isHidden());
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isHidden(), department);
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("BitBtn4"))->isHidden(), department);
        *(department ? lookups::abteilung() : lookups::titel()).modus = 1;
    }

    // The explanation is 180 'e' plus " Ende", 185 characters in all, and must come back
    // unshortened from ERKLAERUNG.
    void diagnosisKeepsItsLongExplanationAndShowsIt()
    {
        ScriptedModal::Guard modal;
        TDiagnoseForm window;
        const QString explanation = QString(180, QLatin1Char('e')) + QStringLiteral(" Ende");
        modal->then(enter({ QStringLiteral("Otitis media"), QStringLiteral("Mittelohrentzündung") }, explanation));
        window.newEntry();
        QCOMPARE(text(QStringLiteral("select ERKLAERUNG from DIAGNOSE where MEDDIAGNOSE = 'Otitis media'")),
                 explanation);

        QString shown;
        // Queued after the entry step has been used up, so it answers the memo window that the
        // click opens. The cast reaches TMemoForm::text().
        modal->then([&shown](QDialog& memo) { shown = static_cast<TMemoForm&>(memo).text(); });
        // Grid row r is model row r - 1, so the click lands on that entry's cell in model column
        // 3, which opens the memo.
        const int row = rowOf(window.grid(), 2, QStringLiteral("Otitis media"));
        QTest::mouseClick(window.grid()->viewport(), Qt::LeftButton, {},
                          window.grid()->visualRect(window.grid()->model()->index(row - 1, 3)).center());
        QCOMPARE(modal->opened().last(), QStringLiteral("TMemoForm"));
        QCOMPARE(shown, explanation);
    }

    // Six line fields plus the memo make the seven fields. The check reads the first row that
    // select * returns, so it expects this entry to be the only row in the table.
    void informationSourceStoresAllSevenFields()
    {
        ScriptedModal::Guard modal;
        TInformationsherkunftForm window;
        const QString remark(150, QLatin1Char('b'));
        modal->then(enter({ "Apotheken-Umschau", "Postfach 1, 80000 München", "089/1", "089/2", "a@b.de", "www.b.de" },
                          remark));
        window.newEntry();
        db::Query row(m_modules->module3().IBTransaction1, QStringLiteral("select * from INFORMATIONSHERKUNFT"));
        row.execute();
        QVERIFY(row.next());
        QCOMPARE(row.text("ADRESSE"), QStringLiteral("Postfach 1, 80000 München"));
        QCOMPARE(row.text("HOMEPAGE"), QStringLiteral("www.b.de"));
        QCOMPARE(row.text("BEMERKUNG"), remark);
    }

    void postcodesAreCommittedOnClosing()
    {
        ScriptedModal::Guard modal;
        {
            TPostleitdatenForm window;
            modal->then(enter({ QStringLiteral("Ulm"), QStringLiteral("89073") }));
            window.newEntry();
            window.accept();
        }
        db::Connection other(m_database->params());
        db::Transaction reader(other);
        db::Query postcode(reader, QStringLiteral("select ORT from DP where PLZ = '89073'"));
        postcode.execute();
        QVERIFY(postcode.next());
        QCOMPARE(postcode.text(0), QStringLiteral("Ulm"));
    }

    void aPostcodeIsNotStoredWithoutItsKey_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("postcode");
        QTest::newRow("new, empty") << false << QString();
        QTest::newRow("new, blanks") << false << QStringLiteral("   ");
        QTest::newRow("change, empty") << true << QString();
    }
    // A PLZ that is empty or only blanks must be refused with one message, for both a new entry
    // and a change. The dialog stays with both lines as typed, and DP keeps only the seeded Ulm
    // row.
    void aPostcodeIsNotStoredWithoutItsKey()
    {
        QFETCH(bool, change);
        QFETCH(QString, postcode);
        // Seeded through module2 with commitRetaining before the window is built, so the window's
        // list already holds the row.
        execute(QStringLiteral("insert into DP (PLZ, ORT) values ('89073', 'Ulm')"));
        ScriptedModal::Guard modal;
        ScriptedDialogs::Guard dialogs;
        TPostleitdatenForm window;
        AfterSave seen;
        modal->then(enterAndLook({ QStringLiteral("Neu-Ulm"), postcode }, seen));
        if (change) {
            window.grid()->setCurrentCell(rowOf(window.grid(), 1, QStringLiteral("Ulm")), 1);
            window.changeEntry();
        } else {
            window.newEntry();
        }
        QCOMPARE(dialogs->messages(), QStringList { QStringLiteral("Bitte füllen Sie das Feld „PLZ“ aus.") });
        QVERIFY(seen.open);
        QCOMPARE(seen.lines, (QStringList { QStringLiteral("Neu-Ulm"), postcode }));
        QCOMPARE(count(QStringLiteral("select count(*) from DP")), 1);
        QCOMPARE(text(QStringLiteral("select ORT from DP where PLZ = '89073'")), QStringLiteral("Ulm"));
    }

    // A stored row without a PLZ must still be changeable: the key check applies to the entered
    // value, not the old one. Edit1 shows "Ulm", no message appears, and the row ends with PLZ
    // 89073.
    void aTownStoredWithoutPostcodeCanBeGivenOne()
    {
        execute(QStringLiteral("insert into DP (PLZ, ORT) values ('', 'Ulm')"));
        ScriptedModal::Guard modal;
        ScriptedDialogs::Guard dialogs;
        TPostleitdatenForm window;
        window.grid()->setCurrentCell(rowOf(window.grid(), 1, QStringLiteral("Ulm")), 1);
        QString shown;
        modal->then([&shown](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            enter({ QStringLiteral("Ulm"), QStringLiteral("89073") })(dialog);
        });
        window.changeEntry();
        QCOMPARE(dialogs->messages(), QStringList());
        QCOMPARE(shown, QStringLiteral("Ulm"));
        QCOMPARE(text(QStringLiteral("select PLZ from DP where ORT = 'Ulm'")), QStringLiteral("89073"));
    }

    // Each row gives the menu item, the table and column to count in, the field label used in the
    // message, and the narrowest record column width that the value must fit.
    void aValueLongerThanItsRecordColumnsIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        // The narrowest record column each value is copied into.
        const struct {
            const char* item;
            const char* table;
            const char* column;
            const char* field;
            int limit;
        } rows[] = {
            { "Anrede", "ANREDE", "ANREDE", "Anrede", 30 },
            { "Titel", "TITEL", "TITEL", "Titel", 30 },
            { "Namenszusatz", "NAMENSZUSATZ", "NAMENSZUSATZ", "Namenszusatz", 30 },
            { "Briefanrede", "BRIEFANREDE", "BRIEFANREDE", "Briefanrede", 30 },
            { "Funktion", "FUNKTION", "FUNKTION", "Funktion", 30 },
            { "Facharzt", "FACHARZT", "FACHARZT", "Facharzt", 60 },
            { "Fachgebiet", "FACHGEBIET", "FACHGEBIET", "Fachgebiet", 60 },
            { "Abteilung", "ABTEILUNG", "ABTEILUNG", "Abteilung", 30 },
            { "Land", "LAND", "LAND", "Land", 5 },
            { "Verpackungsart", "VERPACKUNG", "VERPACKUNG", "Verpackung", 30 },
            { "Körperbereich", "KOERPERBEREICH", "KBEREICH", "Körperbereich", 40 },
        };
        for (const auto& row : rows)
            QTest::newRow(row.item) << QString::fromUtf8(row.item) << row.table << row.column
                                    << QString::fromUtf8(row.field) << row.limit;
    }
    void aValueLongerThanItsRecordColumnsIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, field);
        QFETCH(int, limit);
        // "Wert" plus limit - 3 characters is limit + 1 long, and "Neu" plus limit - 3 is exactly
        // limit long. For Land (limit 5) that gives "Wertxx" (6 characters) and "Neuxx" (5
        // characters).
        const QString tooLong = QStringLiteral("Wert") + QString(limit - 3, QLatin1Char('x'));
        const QString fitting = QStringLiteral("Neu") + QString(limit - 3, QLatin1Char('x'));
        CommandTable commands;
        registerLookupWindows(commands);
        ScriptedModal::Guard modal;
        ScriptedDialogs::Guard dialogs;
        AfterSave refused;
        // This step answers the lookup window opened by commands.run. Each of its two newEntry
        // calls opens an entry dialog that takes the next queued step in order: first the too-long
        // value, then the fitting one. accept then lets run return.
        modal->then([](QDialog& window) {
            static_cast<LookupWindow&>(window).newEntry();
            static_cast<LookupWindow&>(window).newEntry();
            window.accept();
        });
        // Set as a paste would: a field that cut the text to its maximum length would hide the fault.
        modal->then(enterAndLook({ tooLong }, refused));
        modal->then(enter({ fitting }));
        QVERIFY(commands.run(CommandKind::Bearbeiten, item, nullptr, SignedInUser {}));
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Der Text im Feld „%1“ ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
                                   .arg(field)
                                   .arg(limit)
                                   .arg(limit + 1) });
        QVERIFY(refused.open);
        QCOMPARE(refused.lines, QStringList { tooLong });
        // Checks that no copy cut down to the limit was stored either; for Land that is "Wertx".
        QCOMPARE(countOf(table, column, tooLong.left(limit)), 0);
        QCOMPARE(countOf(table, column, fitting), 1);
    }

    // A printable key on the grid must not start an editor. After the row is left, both the cell
    // and the table still hold "Prof." and no "q" row exists.
    void aStrayKeyChangesNoCell()
    {
        TTitelForm window;
        DataGrid* grid = window.grid();
        const int row = rowOf(grid, 1, QStringLiteral("Prof."));
        grid->setCurrentCell(row, 1);
        QTest::keyClicks(grid, QStringLiteral("q"));
        QCOMPARE(editorOf(grid), nullptr);
        leaveRow(grid);
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Prof."));
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Prof.'")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'q'")), 0);
    }

    void aCellChangeIsWrittenWhenTheRowIsLeft_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("F2") << false;
        QTest::newRow("double-click") << true;
    }
    // Both ways of opening the editor are checked. After Enter the cell shows the new text while
    // the table still holds the old one, and only leaving the row writes it.
    void aCellChangeIsWrittenWhenTheRowIsLeft()
    {
        QFETCH(bool, doubleClick);
        TTitelForm window;
        window.show(); // a double-click needs the laid-out list
        DataGrid* grid = window.grid();
        const int row = rowOf(grid, 1, QStringLiteral("Dipl.-Psych."));
        QVERIFY(row > 0);
        grid->setCurrentCell(row, 1);
        if (doubleClick) {
            // Model row row - 1 in column 0 is the visible grid cell that the test is on.
            const QPoint centre = grid->visualRect(grid->model()->index(row - 1, 0)).center();
            // As a widget receives a double-click: press and release, then the double-click and a release.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::keyClick(grid, Qt::Key_F2);
        }
        QLineEdit* editor = editorOf(grid);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Dipl.-Psychologe"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Dipl.-Psychologe"));
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Dipl.-Psych.'")), 1);

        leaveRow(grid);
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Dipl.-Psychologe"));
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Dipl.-Psychologe'")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Dipl.-Psych.'")), 0);
    }

    // The first Escape, inside the editor, drops only the second edit and leaves "Professor". A
    // second Escape, on the grid, restores the row to "Prof." without closing the window. Nothing
    // is written.
    void escapeCancelsTheCellThenTheRow()
    {
        TTitelForm window;
        window.show();
        DataGrid* grid = window.grid();
        const int row = rowOf(grid, 1, QStringLiteral("Prof."));
        QVERIFY(typeIn(grid, row, 1, QStringLiteral("Professor")));
        QVERIFY(typeIn(grid, row, 1, QStringLiteral("Prof. Dr. h.c."), Qt::Key_Escape));
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Professor"));
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Prof."));
        leaveRow(grid);
        QCOMPARE(grid->cellText(row, 1), QStringLiteral("Prof."));
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Prof.'")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL in ('Professor', 'Prof. Dr. h.c.')")), 0);
    }

    // Changes columns 1 and 3 of the only row and leaves column 2 alone. accept must write the
    // row, and the separate connection sees the committed values.
    void aChangedRowIsWrittenWhenTheWindowCloses()
    {
        execute(QStringLiteral("insert into INFORMATIONSHERKUNFT (NAME, ADRESSE, TELEFON) values ('Blatt', 'Weg 1', '089/1')"));
        {
            TInformationsherkunftForm window;
            DataGrid* grid = window.grid();
            QVERIFY(typeIn(grid, 1, 1, QStringLiteral("Apotheken-Umschau extra lang")));
            QVERIFY(typeIn(grid, 1, 3, QStringLiteral("089/2")));
            QCOMPARE(grid->cellText(1, 1), QStringLiteral("Apotheken-Umschau extra lang"));
            QCOMPARE(grid->cellText(1, 2), QStringLiteral("Weg 1"));
            QCOMPARE(grid->cellText(1, 3), QStringLiteral("089/2"));
            window.accept();
        }
        db::Connection other(m_database->params());
        db::Transaction reader(other);
        db::Query row(reader, QStringLiteral("select NAME, ADRESSE, TELEFON from INFORMATIONSHERKUNFT"));
        row.execute();
        QVERIFY(row.next());
        QCOMPARE(row.text("NAME"), QStringLiteral("Apotheken-Umschau extra lang"));
        QCOMPARE(row.text("ADRESSE"), QStringLiteral("Weg 1"));
        QCOMPARE(row.text("TELEFON"), QStringLiteral("089/2"));
    }

    void aRefusedRowKeepsItsInputAndStays_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("duplicate") << "LAND" << "CH" << "D" << duplicateLand;
        QTest::newRow("empty") << "TITEL" << "Prof." << QString()
                               << QStringLiteral("Bitte füllen Sie das Feld „Titel“ aus.");
        QTest::newRow("too long") << "TITEL" << "Prof." << QString(31, QLatin1Char('P'))
                                  << QStringLiteral("Der Text im Feld „Titel“ ist zu lang: höchstens 30 Zeichen, eingegeben 31.");
        QTest::newRow("unstorable") << "TITEL" << "Prof." << QStringLiteral("Prof. €")
                                    << QStringLiteral("Das Feld „Titel“ enthält Zeichen, die nicht gespeichert werden "
                                                      "können: €");
    }
    // Each refused value is reported once when the row is left. The row stays current with the
    // typed text, and the table still holds the old value. Closing reports it a second time and
    // keeps the input. Escape then restores the old value, after which the row can be left with no
    // further message.
    void aRefusedRowKeepsItsInputAndStays()
    {
        QFETCH(QString, table);
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScriptedDialogs::Guard dialogs;
        std::unique_ptr<LookupWindow> window;
        if (table == QStringLiteral("LAND"))
            window = std::make_unique<TLandForm>();
        else
            window = std::make_unique<TTitelForm>();
        DataGrid* grid = window->grid();
        const int row = rowOf(grid, 1, from);
        QVERIFY(row > 0);
        QVERIFY(typeIn(grid, row, 1, typed));
        leaveRow(grid);
        QCOMPARE(dialogs->messages(), QStringList { message });
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->cellText(row, 1), typed);
        // For LAND and TITEL the value column has the table's name, so the table name serves for
        // both arguments.
        QCOMPARE(countOf(table, table, from), 1);

        // The window does not close over input it could not store.
        window->accept();
        // A second message and the still-typed cell show that accept neither closed the window nor
        // dropped the input.
        QCOMPARE(dialogs->messages().size(), 2);
        QCOMPARE(grid->cellText(row, 1), typed);

        QTest::keyClick(grid, Qt::Key_Escape);
        QCOMPARE(grid->cellText(row, 1), from);
        leaveRow(grid);
        QCOMPARE(grid->currentRow(), row + 1);
        QCOMPARE(dialogs->messages().size(), 2);
        QCOMPARE(countOf(table, table, from), 1);
    }

    void aChangeToARowDeletedMeanwhileIsNotTakenForStored_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("Ändern") << false;
        QTest::newRow("in the list") << true;
    }
    // Another connection deletes "Prof." and commits while the window still lists it. Whether the
    // change is made by typing in the list or through the change dialog, it must be reported as
    // not stored, and no "Professor" row may appear. The list keeps the input on the row, and the
    // dialog stays open with it.
    void aChangeToARowDeletedMeanwhileIsNotTakenForStored()
    {
        QFETCH(bool, inPlace);
        ScriptedModal::Guard modal;
        ScriptedDialogs::Guard dialogs;
        TTitelForm window;
        DataGrid* grid = window.grid();
        const int row = rowOf(grid, 1, QStringLiteral("Prof."));
        QVERIFY(row > 0);
        {
            db::Connection other(m_database->params());
            db::Transaction writer(other);
            db::Query(writer, QStringLiteral("delete from TITEL where TITEL = 'Prof.'")).execute();
            writer.commit();
        }
        if (inPlace) {
            QVERIFY(typeIn(grid, row, 1, QStringLiteral("Professor")));
            leaveRow(grid);
            QCOMPARE(grid->currentRow(), row);
            QCOMPARE(grid->cellText(row, 1), QStringLiteral("Professor"));
        } else {
            AfterSave seen;
            grid->setCurrentCell(row, 1);
            modal->then(enterAndLook({ QStringLiteral("Professor") }, seen));
            window.changeEntry();
            QVERIFY(seen.open);
            QCOMPARE(seen.lines, QStringList { QStringLiteral("Professor") });
        }
        QCOMPARE(dialogs->messages(),
                 QStringList { QStringLiteral("Der Eintrag ist nicht mehr vorhanden, er wurde inzwischen gelöscht "
                                              "oder geändert. Die Änderung wurde nicht gespeichert.") });
        QCOMPARE(count(QStringLiteral("select count(*) from TITEL where TITEL = 'Professor'")), 0);
    }

    // Abteilung cells are never editable in the list. For Titel the review mode is reset before
    // the check, so a read-only model shows that the mode is fixed when the window is built.
    void departmentsAndReviewModeAreNotEditedInPlace()
    {
        {
            TAbteilungForm departments;
            const QModelIndex cell = departments.grid()->model()->index(0, 0);
            QVERIFY(!(departments.grid()->model()->flags(cell) & Qt::ItemIsEditable));
        }
        *lookups::titel().modus = 2;
        TTitelForm review;
        *lookups::titel().modus = 1;
        QVERIFY(!(review.grid()->model()->flags(review.grid()->model()->index(0, 0)) & Qt::ItemIsEditable));
    }

    // The key "0" must be refused with a message. Loading a different key afterwards must leave
    // the memo text empty.
    void memoWindowRefusesTheKeyZero()
    {
        ScriptedDialogs::Guard dialogs;
        TMemoForm memo;
        memo.LoadMemoText(viewersource::Diagnose, QStringLiteral("1"), QStringLiteral("0"));
        QCOMPARE(dialogs->messages(), QStringList { "Falsche ParameterÜbergabe(Memo)" });
        memo.LoadMemoText(viewersource::Diagnose, QStringLiteral("1"), QStringLiteral("KK16"));
        QCOMPARE(memo.text(), QString());
    }

private:
    // Writes through module2's transaction. commitRetaining commits while keeping the transaction
    // open for later statements in the same test.
    void execute(const QString& sql)
    {
        db::Transaction& transaction = m_modules->module2().IBTransaction1;
        db::Query(transaction, sql).execute();
        transaction.commitRetaining();
    }

    // The value is bound as a parameter, so quotes and long text need no escaping. The table and
    // column are spliced into the SQL text and come only from the test data.
    qint64 countOf(const QString& table, const QString& column, const QString& value)
    {
        db::Query query(m_modules->module3().IBTransaction1,
                        QStringLiteral("select count(*) from %1 where %2 = :VALUE").arg(table, column));
        query.bind(0, value);
        query.execute();
        query.next();
        return query.integer(0);
    }

    // Expects a single count(*) row. The result of next() is not checked.
    qint64 count(const QString& sql)
    {
        db::Query query(m_modules->module3().IBTransaction1, sql);
        query.execute();
        query.next();
        return query.integer(0);
    }

    // Returns a null QString when the query yields no row, so a missing row compares unequal to
    // any expected text.
    QString text(const QString& sql)
    {
        db::Query query(m_modules->module3().IBTransaction1, sql);
        query.execute();
        return query.next() ? query.text(0) : QString();
    }

    // Declared before m_modules, but cleanup resets both explicitly, with the modules first.
    std::unique_ptr<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
};

QTEST_MAIN(TestLookupWindows)
#include "test_lookupwindows.moc"
