/*
 * Checks that an overview window's footer shows the database sums of the whole list statement, not
 * just the rows the grid has read so far. It also checks that the footer follows searches,
 * showAll, a delete and an edit, and stays lined up under its columns while scrolled. Each test
 * gets a fresh DoctorWorld whose PROBE table init fills with three live named rows, one
 * soft-deleted row and 300 generated rows. probeType describes that table to an OverviewWindow
 * subclass whose editor and search are empty dialogs. Steps queued with modal()->then run when
 * such a dialog opens and reach the window through the shared probeContext.
 */
#include "DoctorWorld.h"

#include "core/RecordType.h"
#include "data/firebird/Query.h"
#include "families/OverviewWindow.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/grid/RecordModel.h"

#include <QScrollBar>
#include <QtTest>

namespace {

// Shared by probeType's RecordType and the scripted steps: search steps write into suchBedingung
// and the editor step reads id, so init resets it to a default value before every test.
RecordContext probeContext;

// A list of amounts that names two columns for sums, over a table only this test has.
RecordType probeType()
{
    RecordType type;
    type.table = QStringLiteral("PROBE");
    type.key = QStringLiteral("PRID");
    type.context = &probeContext;
    type.overviewCaption = QStringLiteral("Proben");
    // Only BETRAG and MENGE carry ColumnFooter::Sum. PRID comes first with no caption and width 0,
    // matching the hidden first footer section that the first test expects.
    type.grid = {
        { QStringLiteral("PRID"), {}, 0 },
        { QStringLiteral("NAME"), QStringLiteral("Name"), 120 },
        { QStringLiteral("BETRAG"), QStringLiteral("Betrag"), 90, Qt::AlignRight, CellFormat::Decimal2,
          ColumnFooter::Sum },
        { QStringLiteral("MENGE"), QStringLiteral("Menge"), 60, Qt::AlignRight, CellFormat::Text, ColumnFooter::Sum },
    };
    type.sorts = { { QStringLiteral("Name"), QStringLiteral("NAME") },
                   { QStringLiteral("Betrag"), QStringLiteral("BETRAG") } };
    type.defaultOrder = QStringLiteral("NAME");
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("Die Proben können nicht angezeigt werden!");
    type.doubleClickEdits = true;
    return type;
}

// Its editor and search are plain windows that the test's steps fill in.
class ProbeOverview : public OverviewWindow {
public:
    explicit ProbeOverview(const RecordType& type)
        : OverviewWindow(type, nullptr)
    {
        // Called from the derived constructor body, so any virtual call made during it already
        // reaches the overrides below.
        finishCreation();
    }

protected:
    QDialog* createEditor() override { return new QDialog; }
    QDialog* createSearch() override { return new QDialog; }
    void showPrintList() override { }
    // Reading the whole list again after the editor closes is what lets the footer pick up the
    // amount the editor step stored.
    void editorClosed() override { showAll(); }
};

} // namespace

// The footer under a list shows the sums of the whole list statement, as the database has it,
// and follows every new reading of the list.
class TestOverviewSums : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<DoctorWorld>();
        // Steps from the previous test left a condition and an id here; modus 1 is set before any
        // window is built.
        probeContext = {};
        probeContext.modus = 1;
        m_world->execute(QStringLiteral("create table PROBE (PRID integer not null primary key, NAME varchar(40), "
                                        "BETRAG numeric(18,2), MENGE integer, GELOESCHT char(1) default 'N')"));
        // Values are bound by name, so NULL can be passed for MENGE, as Berta's row does.
        const auto add = [this](int id, const char* name, const char* amount, db::Value quantity) {
            m_world->execute(QStringLiteral("insert into PROBE (PRID, NAME, BETRAG, MENGE, GELOESCHT) "
                                            "values (:ID, :NAME, :BETRAG, :MENGE, 'N')"),
                             { { QStringLiteral("ID"), id },
                               { QStringLiteral("NAME"), name },
                               { QStringLiteral("BETRAG"), amount },
                               { QStringLiteral("MENGE"), quantity } });
        };
        add(1, "Anna", "10.50", 1);
        add(2, "Bernd", "20.25", 3);
        add(3, "Berta", "0.05", nullptr);
        add(4, "Gelöscht", "999.99", 99);
        // Row 4 is marked deleted after insertion, so its 999.99 and 99 must never show in a sum.
        m_world->execute(QStringLiteral("update PROBE set GELOESCHT='J' where PRID=4"));
        // More rows than the grid reads at first, so sums of the rows read would fall short.
        m_world->execute(QStringLiteral("insert into PROBE (PRID, NAME, BETRAG, MENGE, GELOESCHT) "
                                        "with recursive n as (select 100 i from rdb$database union all "
                                        "select i + 1 from n where i < 399) "
                                        "select i, 'Zeile ' || i, 1.25, 2, 'N' from n"));
    }
    void cleanup() { m_world.reset(); }

    // Expected opening sums, traced: 10.50 + 20.25 + 0.05 + 300 × 1.25 = 405.80, and 1 + 3 + 300 ×
    // 2 = 604, where Berta's NULL adds nothing and row 4 is left out.
    void footerFollowsOpenSearchDeleteAndEdit()
    {
        const RecordType type = probeType();
        ProbeOverview overview(type);
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        const GridFooter& footer = *find<GridFooter>(overview, QStringLiteral("GridFooter"));
        // gridColumnOf's numbers go to footer.text and cellText as they are, and one less to
        // section sizes and column widths.
        const int amount = gridColumnOf(grid, QStringLiteral("BETRAG"));
        const int quantity = gridColumnOf(grid, QStringLiteral("MENGE"));
        const auto shown = [&] {
            return QStringList { footer.text(gridColumnOf(grid, QStringLiteral("NAME"))), footer.text(amount),
                                 footer.text(quantity) };
        };

        // Opened: 300 rows of 1,25 and 2 beside the three named ones; the deleted row counts not.
        QVERIFY(footer.isVisible());
        // 303 is the 300 generated plus 3 live named rows. Holding fewer while hasMoreRows is true
        // means only part was read, so a footer summing read rows would show too little.
        QVERIFY(grid.rowCount() < 303);
        QVERIFY(grid.hasMoreRows());
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("405,80"), QStringLiteral("604") }));
        // The footer section under BETRAG has the same width as the grid's column.
        QCOMPARE(footer.sectionSize(amount - 1), grid.columnWidth(amount - 1));
        QVERIFY(footer.isSectionHidden(0));

        // A search sums only what it found; a column of NULLs has no sum.
        m_world->modal()->then([](QDialog& search) {
            probeContext.suchBedingung.add(QStringLiteral("NAME starting with ?"), { QStringLiteral("Bert") });
            search.accept();
        });
        // "Bert" finds only Berta: 0.05 for BETRAG, and her NULL quantity leaves the MENGE footer
        // empty instead of showing 0.
        overview.openSearch();
        QCOMPARE(gridTexts(grid, QStringLiteral("NAME")), QStringList { QStringLiteral("Berta") });
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("0,05"), QString() }));
        // After clearing, "B" is the only condition: Bernd and Berta give 20.25 + 0.05 = 20.30,
        // and 3 + NULL = 3.
        m_world->modal()->then([](QDialog& search) {
            probeContext.suchBedingung.clear();
            probeContext.suchBedingung.add(QStringLiteral("NAME starting with ?"), { QStringLiteral("B") });
            search.accept();
        });
        overview.openSearch();
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("20,30"), QStringLiteral("3") }));

        // Sorting reads the whole list again.
        overview.showAll();
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("405,80"), QStringLiteral("604") }));

        // Deleting Anna, the first row.
        QCOMPARE(grid.cellText(1, gridColumnOf(grid, QStringLiteral("NAME"))), QStringLiteral("Anna"));
        // Row 1 is Anna. BitBtn3 deletes her by setting GELOESCHT to 'J', so the sums drop to
        // 405.80 − 10.50 = 395.30 and 604 − 1 = 603.
        clickGrid(grid, 1, amount);
        press(overview, QStringLiteral("BitBtn3"));
        QCOMPARE(m_world->row(QStringLiteral("PROBE"), QStringLiteral("PRID"), 1).value(QStringLiteral("GELOESCHT")),
                 QStringLiteral("J"));
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("395,30"), QStringLiteral("603") }));

        // Editing Bernd, now the first row: the editor stores a new amount, the list is read again.
        QCOMPARE(grid.cellText(1, gridColumnOf(grid, QStringLiteral("NAME"))), QStringLiteral("Bernd"));
        // The step updates whatever probeContext.id names, and the later count finds PRID 2 at
        // 100, so id holds the double-clicked row's key when the editor opens.
        m_world->modal()->then([this](QDialog& editor) {
            m_world->execute(QStringLiteral("update PROBE set BETRAG = 100 where PRID = :ID"),
                             { { QStringLiteral("ID"), probeContext.id } });
            editor.accept();
        });
        doubleClickGrid(grid, 1, amount);
        // No step left pending proves the double-click opened the editor and the update ran.
        QCOMPARE(m_world->modal()->pendingSteps(), 0);
        QCOMPARE(grid.cellText(1, amount), QStringLiteral("100,00"));
        // 395.30 − 20.25 + 100 = 475.05; MENGE is untouched and stays at 603.
        QCOMPARE(shown(), (QStringList { QString(), QStringLiteral("475,05"), QStringLiteral("603") }));
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from PROBE where PRID = 2 and BETRAG = 100")), 1);
        // Cross-checks the footer's figure against the database's own sum over live rows.
        QCOMPARE(m_world->count(QStringLiteral("select count(*) from rdb$database where "
                                               "(select sum(BETRAG) from PROBE where GELOESCHT='N') = 475.05")),
                 1);
    }

    void footerStaysUnderItsColumns()
    {
        const RecordType type = probeType();
        ProbeOverview overview(type);
        QVERIFY(showActive(overview));
        DataGrid& grid = *overview.grid();
        const GridFooter& footer = *find<GridFooter>(overview, QStringLiteral("GridFooter"));
        // Here the section numbers are used, one less than gridColumnOf.
        const int amount = gridColumnOf(grid, QStringLiteral("BETRAG")) - 1;
        const int quantity = gridColumnOf(grid, QStringLiteral("MENGE")) - 1;
        // Where a column begins on the window, in the title row and in the footer.
        const auto titleAt = [&](int column) {
            const QHeaderView* titles = grid.horizontalHeader();
            return titles->viewport()->mapTo(&overview, QPoint(titles->sectionViewportPosition(column), 0)).x();
        };
        const auto footerAt = [&](int column) {
            return footer.viewport()->mapTo(&overview, QPoint(footer.sectionViewportPosition(column), 0)).x();
        };
        // Setting a column width on the grid must resize the matching footer section as well.
        grid.setColumnWidth(amount, 150);
        QCOMPARE(footer.sectionSize(amount), 150);
        // A 2000-pixel NAME column forces a horizontal scroll range.
        grid.setColumnWidth(gridColumnOf(grid, QStringLiteral("NAME")) - 1, 2000); // wider than the screen
        // QTRY waits until the scroll bar has a range, since the grid's layout may update it after
        // the call returns.
        QTRY_VERIFY(grid.horizontalScrollBar()->maximum() > 0);
        // At the far right, each column's start is mapped into window coordinates for both the
        // title row and the footer, so any offset between them would show.
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        QCOMPARE(footerAt(amount), titleAt(amount));
        QCOMPARE(footerAt(quantity), titleAt(quantity));
        QCOMPARE(footer.viewport()->width(), grid.viewport()->width());
    }

    void aListWithoutSumsHasNoFooter()
    {
        RecordType type = probeType();
        for (GridColumn& column : type.grid)
            column.footer = ColumnFooter::None;
        ProbeOverview overview(type);
        QVERIFY(showActive(overview));
        // With no sum column the grid holds exactly one batch, because PROBE has more live rows
        // than that.
        QCOMPARE(overview.grid()->rowCount(), RecordModel::batchSize);
        QVERIFY(!find<GridFooter>(overview, QStringLiteral("GridFooter"))->isVisible());
    }

private:
    std::unique_ptr<DoctorWorld> m_world;
};

QTEST_MAIN(TestOverviewSums)
#include "test_overview_sums.moc"
