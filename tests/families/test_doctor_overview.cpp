/*
 * Drives the doctor list window TArztForm against a database seeded through DoctorWorld. It checks
 * how the window looks in each mode, its grid columns, its four sort orders, its row colours, its
 * soft delete and the editor that a double-click opens. Qt Test runs init before each test slot
 * and cleanup after it, so every test gets a fresh DoctorWorld with its own records, scripted
 * dialogs and modal hooks. Most tests seed FourDoctors, build and show the window, then act on
 * named child widgets through find, press and clickGrid, and compare grid texts, colours and
 * database rows. Shared state in arztContext (modus, id, neuFenster) is set before the window is
 * built or read after a modal closes.
 */
#include "DoctorWorld.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"

#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Four doctors whose names, postcodes, towns and specialties each give another order,
// and one deleted doctor that no list may show.
struct FourDoctors {
    // Inserts the four active doctors and keeps the ids that insertDoctor returns, so tests can
    // match them against the hidden key in grid column 1. The deleted doctor's id is not kept,
    // because no test looks it up.
    explicit FourDoctors(DoctorWorld& world)
    {
        // Every active doctor gets the same first name and GELOESCHT "N", so only the four varying
        // fields decide the order.
        const auto add = [&](const char* name, const char* plz, const char* ort, const char* facharzt) {
            return world.insertDoctor({ { QStringLiteral("NAME"), name },
                                        { QStringLiteral("VORNAME"), "Eva" },
                                        { QStringLiteral("PLZ"), plz },
                                        { QStringLiteral("ORT"), ort },
                                        { QStringLiteral("FACHARZT"), facharzt },
                                        { QStringLiteral("GELOESCHT"), "N" } });
        };
        // Worked orders. By PLZ: 01067 Cramer, 20095 Albers, 50667 Dietz, 80331 Becker. By Ort:
        // Aachen Dietz, Bremen Cramer, Celle Becker, Dresden Albers. By Facharzt: Allgemeinmedizin
        // Becker, Chirurgie Dietz, Innere Medizin Albers, Urologie Cramer.
        albers = add("Albers", "20095", "Dresden", "Innere Medizin");
        becker = add("Becker", "80331", "Celle", "Allgemeinmedizin");
        cramer = add("Cramer", "01067", "Bremen", "Urologie");
        dietz = add("Dietz", "50667", "Aachen", "Chirurgie");
        // "Aaron", "00001" and "Aalen" would sort first under name, PLZ and Ort, so a list that
        // showed deleted rows would fail at row 1. This row also makes the count of GELOESCHT =
        // 'J' start at 1.
        world.insertDoctor({ { QStringLiteral("NAME"), "Aaron" },
                             { QStringLiteral("PLZ"), "00001" },
                             { QStringLiteral("ORT"), "Aalen" },
                             { QStringLiteral("FACHARZT"), "Allgemeinmedizin" },
                             { QStringLiteral("GELOESCHT"), "J" } });
    }
    int albers = 0;
    int becker = 0;
    int cramer = 0;
    int dietz = 0;
};

// Expected NAME column for the default sort (combo index 0).
QStringList byName()
{
    return { QStringLiteral("Albers"), QStringLiteral("Becker"), QStringLiteral("Cramer"), QStringLiteral("Dietz") };
}

// Reads the Window role of Panel1's palette, which is the colour the tests expect to follow the
// mode.
QColor panelColour(const TArztForm& overview)
{
    return find<QWidget>(overview, QStringLiteral("Panel1"))->palette().color(QPalette::Window);
}

// Collects cellColor for cell columns 1 through columnCount, the numbering cellText uses, where
// column 1 holds the key. Comparisons build the expected list with one colour per column.
QList<QColor> rowColours(const DataGrid& grid, int row)
{
    QList<QColor> colours;
    for (int column = 1; column <= grid.columnCount(); ++column)
        colours << grid.cellColor(row, column);
    return colours;
}

} // namespace

// The doctor list "Arzt-Datenbank" on a real database: modes, sorting, colours, delete
// and the editor opened from a row.
class TestDoctorOverview : public QObject {
    Q_OBJECT

private slots:
    void init() { m_world = std::make_unique<DoctorWorld>(); }
    void cleanup() { m_world.reset(); }

    // Each row pairs a modus with the expected panel colour and whether the change buttons are
    // visible.
    void modeDecidesColourAndButtons_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("changeButtons");
        QTest::newRow("edit") << 1 << look::editModeValue << true;
        QTest::newRow("review") << 2 << look::reviewModeValue << false;
        // Any modus other than 1 and 2 is expected to look like edit mode, with both change
        // buttons shown.
        QTest::newRow("new is the design state") << 0 << look::editModeValue << true;
        QTest::newRow("unknown is the design state") << 7 << look::editModeValue << true;
    }
    void modeDecidesColourAndButtons()
    {
        QFETCH(int, modus);
        QFETCH(int, colour);
        QFETCH(bool, changeButtons);
        FourDoctors doctors(*m_world);
        // Set before TArztForm is constructed, because the window takes its mode while it is being
        // built.
        arztContext().modus = quint8(modus);
        TArztForm overview;
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));

        QCOMPARE(overview.windowTitle(), QStringLiteral("Arzt-Datenbank"));
        QCOMPARE(panelColour(overview), look::fromTColor(colour));
        // BitBtn3 (delete) and BitBtn4 (change) are hidden only in review mode.
        QCOMPARE(find<QPushButton>(overview, QStringLiteral("BitBtn3"))->isVisible(), changeButtons);
        QCOMPARE(find<QPushButton>(overview, QStringLiteral("BitBtn4"))->isVisible(), changeButtons);
        QCOMPARE(find<QPushButton>(overview, QStringLiteral("BitBtn1"))->text(), QStringLiteral("Alle Daten\n&neu anzeigen"));
        // The sort combo starts on entry 0 (Name), so the first load shows byName.
        QCOMPARE(find<QComboBox>(overview, QStringLiteral("ComboBox1"))->currentIndex(), 0);
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), byName());

        // The mode is read once: a later change leaves the window as it was built.
        arztContext().modus = modus == 2 ? 1 : 2;
        // The reload runs again with a different modus in arztContext, yet the panel must keep its
        // first colour.
        press(overview, QStringLiteral("BitBtn1"));
        QCOMPARE(panelColour(overview), look::fromTColor(colour));
    }

    void gridShowsTheDoctorColumns()
    {
        FourDoctors doctors(*m_world);
        TArztForm overview;
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        DataGrid& grid = *overview.grid();
        // 26 grid columns in all, with the hidden key counted among them.
        QCOMPARE(grid.columnCount(), 26);
        QCOMPARE(grid.columnWidth(0), 0); // the key, hidden
        // Even with width 0, the key's text is still in cell (1, 1): Albers's id in the first data
        // row.
        QCOMPARE(grid.cellText(1, 1), QString::number(doctors.albers));
        QCOMPARE(grid.cellText(0, 2), QStringLiteral("Name"));
        // columnWidth takes gridColumnOf minus one, matching the key, which is cell column 1 but
        // width index 0.
        QCOMPARE(grid.columnWidth(gridColumnOf(grid, QStringLiteral("NAME")) - 1), 120);
        // The header shows "Straße" for the STRASSE field.
        QCOMPARE(grid.cellText(0, gridColumnOf(grid, QStringLiteral("STRASSE"))), QStringLiteral("Straße"));
        QCOMPARE(grid.columnWidth(gridColumnOf(grid, QStringLiteral("PRAXIS")) - 1), 220);
    }

    void sortListOrdersTheRows_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Name") << 0 << "Name" << byName();
        // Expected orders follow from the PLZ, Ort and Facharzt values worked out in FourDoctors.
        QTest::newRow("PLZ") << 1 << "PLZ" << QStringList { "Cramer", "Albers", "Dietz", "Becker" };
        QTest::newRow("Ort") << 2 << "Ort" << QStringList { "Dietz", "Cramer", "Becker", "Albers" };
        QTest::newRow("Facharzt") << 3 << "Facharzt" << QStringList { "Becker", "Dietz", "Albers", "Cramer" };
    }
    void sortListOrdersTheRows()
    {
        QFETCH(int, entry);
        QFETCH(QString, label);
        QFETCH(QStringList, names);
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        TArztForm overview;
        overview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        auto* sort = find<QComboBox>(overview, QStringLiteral("ComboBox1"));
        QCOMPARE(sort->count(), 4);
        QCOMPARE(sort->itemText(entry), label);

        // QComboBox reports a change only when the index really changes. Moving away first makes
        // entry 0 reload too. Example: entry 3 sets 0, then 3.
        sort->setCurrentIndex((entry + 1) % 4); // come from another order
        sort->setCurrentIndex(entry);
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), names);
        // After a re-sort the first data row is current.
        QCOMPARE(overview.grid()->currentRow(), 1);
        // Sorting must not show any message or question.
        QCOMPARE(dialogs.shown(), QStringList());
    }

    // Names sort as a German reader looks them up: letter case and umlauts do not move a
    // name to the end; the printed list keeps that order.
    void listAndPrintSortAsGermanReadersExpect()
    {
        // The names mix lower case, an umlaut and a lower-case particle. Under plain code-unit
        // order, "adler", "Ärger" and "zu Salm" would come after "Zander".
        for (const char* name : { "Zander", "adler", "Ärger", "Adler", "Bach", "zu Salm" })
            m_world->insertDoctor({ { QStringLiteral("NAME"), QString::fromUtf8(name) },
                                    { QStringLiteral("GELOESCHT"), "N" } });
        // "adler" comes before "Adler", and "Ärger" sorts among the A names.
        const QStringList german { "adler", "Adler", "Ärger", "Bach", "Zander", "zu Salm" };
        TArztForm overview;
        overview.show();
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), german);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aerzte.pdf"));
        // The print uses the list's currentStatement, so it is built from the same query and order
        // as the grid.
        QVERIFY(TPRN_ArztUebsForm().saveAsPdf(overview.currentStatement(), path));
        const QString page = pdfPages(path).join(QLatin1Char('\n'));
        qsizetype at = 0;
        for (const QString& name : german) {
            // The Unicode option lets \b treat Ä as a word character, so "Ärger" matches as a
            // whole word. The match is case-sensitive, which keeps "adler" and "Adler" apart.
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(name),
                                          QRegularExpression::UseUnicodePropertiesOption);
            const qsizetype found = page.indexOf(word, at);
            // indexOf returns -1 when the name is missing. Any position below at means it was not
            // found after the previous name.
            QVERIFY2(found >= at, qPrintable(name));
            // Starting one past the hit makes the next name have to appear later on the page.
            at = found + 1;
        }
    }

    // Before any click, even data rows show the info background. Clicking a row turns every one of
    // its cells green.
    void rowsAlternateAndTheClickedRowIsGreen()
    {
        FourDoctors doctors(*m_world);
        TArztForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        const int columns = grid.columnCount();
        const QColor info = look::infoBackground();

        QCOMPARE(rowColours(grid, 2), QList<QColor>(columns, info));
        QCOMPARE(rowColours(grid, 4), QList<QColor>(columns, info));

        // Clicks grid row 3, column 2, which is Cramer under the name sort.
        clickGrid(grid, 3, 2);
        // Odd rows that are not current keep the window background.
        QCOMPARE(rowColours(grid, 1), QList<QColor>(columns, look::windowBackground()));
        QCOMPARE(rowColours(grid, 2), QList<QColor>(columns, info));
        QCOMPARE(rowColours(grid, 3), QList<QColor>(columns, look::moneyGreen()));
        QCOMPARE(rowColours(grid, 4), QList<QColor>(columns, info));
        // The green also comes out of the model's BackgroundRole. Model row 2 is grid row 3,
        // because grid row 0 is the title row.
        QCOMPARE(grid.model()->data(grid.model()->index(2, 3), Qt::BackgroundRole).value<QColor>(),
                 look::moneyGreen());

        // The navigator marks the row it moves to the same way.
        find<DbNavigator>(overview, QStringLiteral("DBNavigator1"))->press(DbNavigator::Button::Next);
        // Next moves from row 3 to row 4.
        QCOMPARE(grid.currentRow(), 4);
        QCOMPARE(rowColours(grid, 4), QList<QColor>(columns, look::moneyGreen()));
        // The old row goes back to its plain odd-row colour.
        QCOMPARE(rowColours(grid, 3), QList<QColor>(columns, look::windowBackground()));
    }

    void deleteMarksTheRowDeletedWithoutAsking()
    {
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        TArztForm overview;
        QVERIFY(showActive(overview));
        auto* sort = find<QComboBox>(overview, QStringLiteral("ComboBox1"));
        // Sorting by Ort puts Cramer in grid row 2, so the delete is tested away from the name
        // order.
        sort->setCurrentIndex(2); // Ort: Dietz, Cramer, Becker, Albers
        DataGrid& grid = *overview.grid();
        clickGrid(grid, 2, 2);
        QCOMPARE(grid.cellText(2, 1), QString::number(doctors.cramer));

        // BitBtn3 deletes the clicked row at once, with no confirmation dialog.
        press(overview, QStringLiteral("BitBtn3"));

        QCOMPARE(dialogs.shown(), QStringList());
        // The delete is soft: GELOESCHT becomes "J" and the rest of the record stays as it was.
        QCOMPARE(m_world->doctor(doctors.cramer).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
        QCOMPARE(m_world->doctor(doctors.cramer).value(QStringLiteral("NAME")), QStringLiteral("Cramer"));
        // Two deleted rows: Aaron from the seed plus Cramer.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where GELOESCHT = 'J'")), 2);
        QCOMPARE(gridTexts(grid, QStringLiteral("NAME")),
                 (QStringList { QStringLiteral("Albers"), QStringLiteral("Becker"), QStringLiteral("Dietz") }));
        // After a delete the sort resets to Name and the list reloads, which is why the expected
        // names are in name order.
        QCOMPARE(sort->currentIndex(), 0);
        // All five records are still in the table; none was removed.
        QCOMPARE(m_world->doctorCount(), 5);
    }

    void doubleClickOnDeleteDeletesOnlyTheChosenDoctor()
    {
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        TArztForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        // Grid row 3 is Cramer under the name sort.
        clickGrid(grid, 3, 2);
        QCOMPARE(grid.cellText(3, 1), QString::number(doctors.cramer));

        // A double-click yields two presses. After the first delete the list reloads, and the
        // second press must not delete whatever now sits in the old position.
        doubleClickButton(overview, QStringLiteral("BitBtn3"));

        QCOMPARE(dialogs.shown(), QStringList());
        QCOMPARE(m_world->doctor(doctors.cramer).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
        // Albers, first in the reloaded list, is untouched by the second press.
        QCOMPARE(m_world->doctor(doctors.albers).value(QStringLiteral("GELOESCHT")), QStringLiteral("N"));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where GELOESCHT = 'J'")), 2);
        QCOMPARE(gridTexts(grid, QStringLiteral("NAME")),
                 (QStringList { QStringLiteral("Albers"), QStringLiteral("Becker"), QStringLiteral("Dietz") }));
        // After the delete no data row is current.
        QCOMPARE(grid.currentRow(), 0);
        // Row 3 shows Dietz now, whom nobody clicked.
        QVERIFY(!rowColours(grid, 3).contains(look::moneyGreen()));
    }

    // Whatever loads the list anew: the clicked row's mark and choice do not carry over
    // to the record that now stands at its position.
    void aNewLoadForgetsTheClickedRow_data()
    {
        // Each row names the widget that triggers the reload: the sort combo, the reload button or
        // the search button.
        QTest::addColumn<QString>("reload");
        QTest::newRow("sort") << "ComboBox1";
        QTest::newRow("reload button") << "BitBtn1";
        QTest::newRow("search") << "BitBtn2";
    }
    void aNewLoadForgetsTheClickedRow()
    {
        QFETCH(QString, reload);
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        TArztForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        // Under the Ort sort, grid row 3 is Becker, who moves elsewhere once the list reloads by
        // name.
        find<QComboBox>(overview, QStringLiteral("ComboBox1"))->setCurrentIndex(2); // Ort: Dietz, Cramer, Becker, Albers
        clickGrid(grid, 3, 2);
        QCOMPARE(grid.cellText(3, 1), QString::number(doctors.becker));
        QCOMPARE(rowColours(grid, 3), QList<QColor>(grid.columnCount(), look::moneyGreen()));

        // The combo reloads by changing its index, the search through its dialog, and the reload
        // button by a plain press.
        if (reload == QLatin1String("ComboBox1")) {
            find<QComboBox>(overview, reload)->setCurrentIndex(0);
        } else if (reload == QLatin1String("BitBtn2")) {
            searchFrom(m_world->modal(), overview, [](QDialog& search) {
                typeInto(search, QStringLiteral("Edit4"), QStringLiteral("e")); // Ort: every town
                press(search, QStringLiteral("Button1"));
            });
        } else {
            press(overview, reload);
        }
        // Every path shows all four active doctors again.
        QCOMPARE(grid.rowCount(), 4);
        QVERIFY(grid.cellText(3, 1) != QString::number(doctors.becker));
        QVERIFY(!rowColours(grid, 3).contains(look::moneyGreen()));

        // With no row clicked since the load, delete must do nothing, so only Aaron stays deleted.
        press(overview, QStringLiteral("BitBtn3"));
        QCOMPARE(dialogs.shown(), QStringList());
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where GELOESCHT = 'J'")), 1);
        QCOMPARE(grid.rowCount(), 4);

        // The first row, current since the load, counts once it is clicked.
        const QString first = grid.cellText(1, 1);
        clickGrid(grid, 1, 2);
        press(overview, QStringLiteral("BitBtn3"));
        QCOMPARE(m_world->doctor(first.toInt()).value(QStringLiteral("GELOESCHT")), QStringLiteral("J"));
        // The deleted doctor leaves the list: four rows become three.
        QCOMPARE(grid.rowCount(), 3);
    }

    void deleteWithoutARowDoesNothing()
    {
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        // A search without hits leaves doctors in the table but no row in the list.
        searchFrom(modal, overview, [](QDialog& search) {
            // "niemand" matches no NAME, so the grid ends up with zero rows.
            typeInto(search, QStringLiteral("Edit1"), QStringLiteral("niemand"));
            press(search, QStringLiteral("Button1"));
        });
        QCOMPARE(overview.grid()->rowCount(), 0);
        // Clears what the search recorded, so the check below sees only what the delete showed.
        dialogs.clear();

        press(overview, QStringLiteral("BitBtn3"));

        QCOMPARE(dialogs.shown(), QStringList());
        // Still only the seeded deleted row.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from ARZT where GELOESCHT = 'J'")), 1);
        QCOMPARE(overview.grid()->rowCount(), 0);
    }

    void changeButtonOnlyExplains()
    {
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        // BitBtn4 only shows this hint and opens no editor.
        press(overview, QStringLiteral("BitBtn4"));
        QCOMPARE(dialogs.messages(),
                 QStringList { QStringLiteral("Klicken Sie bitte doppelt auf denjenigen Datensatz in der Tabelle, den "
                                              "Sie ändern möchten.") });
        QCOMPARE(modal->opened(), QStringList());
    }

    void doubleClickOutsideTheDataDoesNothing_data()
    {
        // The spot moves the double-click onto the title row or the indicator column instead of a
        // data cell.
        QTest::addColumn<GridSpot>("spot");
        QTest::newRow("title row") << GridSpot::TitleRow;
        QTest::newRow("indicator column") << GridSpot::Indicator;
    }
    void doubleClickOutsideTheDataDoesNothing()
    {
        QFETCH(GridSpot, spot);
        FourDoctors doctors(*m_world);
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        doubleClickGrid(*overview.grid(), 3, 2, spot);
        QCOMPARE(modal->opened(), QStringList());
        // No id is passed to an editor.
        QCOMPARE(arztContext().id, 0);
    }

    // The editor opens in modus 1 whether the list is in edit or review mode.
    void doubleClickOpensTheEditorForTheRow_data()
    {
        QTest::addColumn<int>("overviewModus");
        QTest::newRow("edit list") << 1;
        QTest::newRow("review list") << 2;
    }
    void doubleClickOpensTheEditorForTheRow()
    {
        QFETCH(int, overviewModus);
        FourDoctors doctors(*m_world);
        // Set before the window is built, like the mode test above.
        arztContext().modus = quint8(overviewModus);
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();

        bool checked = false;
        // The callback runs with the dialog the next modal call opens. It checks the context while
        // the editor is open, then rejects it so the double-click below returns.
        modal->then([&](QDialog& window) {
            auto* editor = qobject_cast<TArztNeuForm*>(&window);
            QVERIFY(editor);
            QCOMPARE(editor->modus(), quint8(1));
            // arztContext carries the clicked row's id and the open editor to TArztNeuForm.
            QCOMPARE(arztContext().id, doctors.cramer);
            QCOMPARE(arztContext().neuFenster.data(), &window);
            QCOMPARE(window.windowTitle(), QStringLiteral("'Arzt' bearbeiten"));
            QCOMPARE(find<QLineEdit>(window, QStringLiteral("Edit1"))->text(), QStringLiteral("Cramer"));
            // A second double-click while the editor is open opens nothing.
            doubleClickGrid(grid, 2, 3);
            checked = true;
            window.reject();
        });
        // Grid row 3 is Cramer under the name sort.
        doubleClickGrid(grid, 3, 3);

        QVERIFY(checked);
        QCOMPARE(modal->opened(), QStringList { QStringLiteral("TArztNeuForm") });
        // neuFenster is cleared once the editor closes, so a later double-click may open one
        // again.
        QVERIFY(arztContext().neuFenster.isNull());
        // The editor's modus is left in arztContext after it closes, even when the list was opened
        // for review.
        QCOMPARE(arztContext().modus, quint8(1));
    }

    void noSecondEditorWhileOneIsOpen()
    {
        FourDoctors doctors(*m_world);
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        // A dialog set as neuFenster is enough to make the list treat an editor as open.
        QDialog openEditor;
        arztContext().neuFenster = &openEditor;
        doubleClickGrid(*overview.grid(), 2, 2);
        QCOMPARE(modal->opened(), QStringList());
        QCOMPARE(arztContext().id, 0);
        // Cleared before openEditor goes out of scope, so arztContext holds no pointer to a
        // destroyed dialog.
        arztContext().neuFenster = nullptr;
    }

    void theListIsNotReloadedAfterTheEditor()
    {
        FourDoctors doctors(*m_world);
        auto& dialogs = m_world->dialogs();
        auto& modal = m_world->modal();
        TArztForm overview;
        QVERIFY(showActive(overview));
        // Renames Albers to Zander, queues a yes and then a no for the scripted dialogs, and saves
        // with Button1.
        modal->then([&](QDialog& editor) {
            find<QLineEdit>(editor, QStringLiteral("Edit1"))->setText(QStringLiteral("Zander"));
            dialogs.answerYes();
            dialogs.answerNo();
            press(editor, QStringLiteral("Button1"));
        });
        doubleClickGrid(*overview.grid(), 1, 2);
        QCOMPARE(m_world->doctor(doctors.albers).value(QStringLiteral("NAME")), QStringLiteral("Zander"));
        // The list keeps the old name until it is loaded again.
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")), byName());

        // After the reload by name, Zander moves to the end.
        press(overview, QStringLiteral("BitBtn1"));
        QCOMPARE(gridTexts(*overview.grid(), QStringLiteral("NAME")),
                 (QStringList { QStringLiteral("Becker"), QStringLiteral("Cramer"), QStringLiteral("Dietz"),
                                QStringLiteral("Zander") }));
    }

private:
    // Recreated by init for each test and dropped by cleanup.
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestDoctorOverview)
#include "test_doctor_overview.moc"
