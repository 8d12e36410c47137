/*
 * Clicks the buttons of a DbNavigator attached to a DataGrid, over 600 rows inserted once for the
 * whole class. Each test builds a new window with its own grid and navigator, attaches the
 * navigator before setting the query, and waits for the window to be exposed before clicking.
 * Buttons are found by object name, and the clicked signal is checked to come only after the
 * grid's current row has moved.
 */
#include "GridTestDatabase.h"

#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/grid/RecordModel.h"

#include <QToolButton>
#include <QtTest>

// The navigator pressed like a user does, on a grid over 600 doctors (more than two batches).
class TestDbNavigator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<GridTestDatabase>();
        m_db->insertDoctors(rows);
    }
    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_grid = new DataGrid(m_window.get());
        m_grid->setObjectName(QStringLiteral("DBAdvStringGrid1"));
        m_grid->setColumns(GridTestDatabase::doctorColumns());
        m_grid->setGeometry(0, 40, 500, 300);
        m_navigator = new DbNavigator(m_window.get());
        m_navigator->setObjectName(QStringLiteral("DBNavigator1"));
        m_navigator->setGrid(m_grid);
        m_grid->setQuery(m_db->select(QStringLiteral("select * from ARZT order by NAME")));
        m_window->show();
        // Clicks need an exposed window; without this wait they could reach a widget that is not
        // shown yet.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Deleting the window deletes its child grid and navigator, which also ends the connection a
    // test made to the navigator.
    void cleanup() { m_window.reset(); }

    void buttonsCarryTheirTips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("first") << "First" << "Erster Datensatz";
        QTest::newRow("prior") << "Prior" << "Vorheriger Datensatz";
        QTest::newRow("next") << "Next" << "Nächster Datensatz";
        QTest::newRow("last") << "Last" << "Letzter Datensatz";
    }
    void buttonsCarryTheirTips()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        QToolButton* b = button(name);
        // findChild gives null for an unknown name; this turns that into a failure rather than a
        // null dereference.
        QVERIFY(b);
        QCOMPARE(b->toolTip(), tip);
    }

    void movesTheCurrentRowThenReports_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<int>("expectedRow");
        // Rows count from 1: row 1 holds the first name, so "first after last" lands on 1 and
        // "last reads every row" on 600.
        QTest::newRow("next") << 1 << QStringList { "Next" } << 2;
        QTest::newRow("next, next, prior") << 1 << QStringList { "Next", "Next", "Prior" } << 2;
        // Starting on the last row of the first batch, batchSize + 1 is only reachable if Next
        // makes the grid read the following batch.
        QTest::newRow("next reads the following batch") << RecordModel::batchSize << QStringList { "Next" }
                                                        << RecordModel::batchSize + 1;
        QTest::newRow("last reads every row") << 1 << QStringList { "Last" } << rows;
        QTest::newRow("first after last") << 1 << QStringList { "Last", "First" } << 1;
        QTest::newRow("prior from the middle") << 100 << QStringList { "Prior", "Prior" } << 98;
    }
    void movesTheCurrentRowThenReports()
    {
        QFETCH(int, startRow);
        QFETCH(QStringList, presses);
        QFETCH(int, expectedRow);
        m_grid->setCurrentCell(startRow, 3);

        QStringList reported;
        int rowWhenReported = -1;
        // rowWhenReported keeps the row at the last emission; matching expectedRow shows that
        // clicked fires after the move, not before it.
        connect(m_navigator, &DbNavigator::clicked, this, [&](DbNavigator::Button pressed) {
            reported.append(QString::fromLatin1(QMetaEnum::fromType<DbNavigator::Button>().valueToKey(int(pressed))));
            rowWhenReported = m_grid->currentRow();
        });
        for (const QString& name : presses)
            QTest::mouseClick(button(name), Qt::LeftButton);

        QCOMPARE(reported, presses);
        QCOMPARE(m_grid->currentRow(), expectedRow);
        QCOMPARE(rowWhenReported, expectedRow);
        QCOMPARE(m_grid->currentColumn(), 3);
        // Grid row r shows name r - 1 of the select's order, e.g. row 2 shows doctorName(1).
        QCOMPARE(m_grid->cellText(m_grid->currentRow(), 2), GridTestDatabase::doctorName(expectedRow - 1));
    }

    void buttonsFollowTheEnds()
    {
        // Right after setQuery the first row is current, so only the forward buttons are enabled.
        QVERIFY(!button("First")->isEnabled());
        QVERIFY(!button("Prior")->isEnabled());
        QVERIFY(button("Next")->isEnabled());
        QVERIFY(button("Last")->isEnabled());

        QTest::mouseClick(button("Last"), Qt::LeftButton);
        QCOMPARE(m_grid->rowCount(), rows);
        QVERIFY(button("First")->isEnabled());
        QVERIFY(button("Prior")->isEnabled());
        QVERIFY(!button("Next")->isEnabled());
        QVERIFY(!button("Last")->isEnabled());

        // With the grid emptied there is no row to move from, so all four buttons turn off.
        m_grid->clear();
        for (const char* name : { "First", "Prior", "Next", "Last" })
            QVERIFY2(!button(name)->isEnabled(), name);
    }

private:
    static constexpr int rows = 600;

    QToolButton* button(const QString& name) const
    {
        return m_navigator->findChild<QToolButton*>(name);
    }

    std::unique_ptr<GridTestDatabase> m_db;
    std::unique_ptr<QWidget> m_window;
    DataGrid* m_grid = nullptr;
    DbNavigator* m_navigator = nullptr;
};

QTEST_MAIN(TestDbNavigator)
#include "test_dbnavigator.moc"
