/*
 * Drives DataGrid over real selects on a GridTestDatabase that init rebuilds for each test. Grid
 * coordinates are one larger than model coordinates: row 0 is the title row and column 0 the
 * indicator column. So cellText(2, 2) is model row 1, column 1, doctor 1's name. The tests cover
 * geometry, colours by row and their survival across reloads, painted pixels, which clicks are
 * reported, and reading 100000 rows on demand.
 */
#include "GridTestDatabase.h"

#include "widgets/grid/DataGrid.h"
#include "widgets/grid/RecordModel.h"
#include "widgets/Look.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// The list grid in grid coordinates (title row 0, indicator column 0) over real selects.
class TestDataGrid : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_db = std::make_unique<GridTestDatabase>();
        m_grid = std::make_unique<DataGrid>();
        // Columns are set before any query, so the widths and the hidden AIDNR already apply to
        // the first load.
        m_grid->setColumns(GridTestDatabase::doctorColumns());
        m_grid->resize(600, 300);
    }
    void cleanup()
    {
        // The grid goes first because it holds a query on the database's transaction.
        m_grid.reset();
        m_db.reset();
    }

    void presentsTheDocumentedGeometry()
    {
        m_db->insertDoctors(3);
        load(QStringLiteral("select * from ARZT order by NAME"));
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));

        QCOMPARE(m_grid->rowCount(), 3);
        QCOMPARE(m_grid->columnCount(), 5);
        // With rows present, the current cell starts at grid row 1, column 2. Column 1 is the
        // hidden key, so column 2 is the first visible one.
        QCOMPARE(m_grid->currentRow(), 1);
        QCOMPARE(m_grid->currentColumn(), 2);
        QCOMPARE(m_grid->verticalHeader()->width(), 20);
        QCOMPARE(m_grid->rowHeight(2), 21);
        QVERIFY(m_grid->isColumnHidden(0));
        QCOMPARE(m_grid->columnWidth(0), 0);
        QCOMPARE(m_grid->columnWidth(1), 120);
        QCOMPARE(m_grid->columnWidth(3), 60);

        QCOMPARE(m_grid->cellText(0, 2), QStringLiteral("Name"));
        // PLZ has no title, so its title cell is empty.
        QCOMPARE(m_grid->cellText(0, 4), QString());
        QCOMPARE(m_grid->cellText(2, 2), GridTestDatabase::doctorName(1));
        // Doctor 1's date is 2000-01-01 plus one day, shown as 02.01.2000.
        QCOMPARE(m_grid->cellText(2, 5), QStringLiteral("02.01.2000"));
        QCOMPARE(m_grid->cellText(2, 0), QString());
        // The indicator column holds no text, and grid row 4 lies past the three rows, so both
        // read empty.
        QCOMPARE(m_grid->cellText(4, 2), QString());

        // The hidden key is still readable, as the delete and the editor need it.
        auto key = m_db->select(QStringLiteral("select AIDNR from ARZT where NAME = :NAME"),
                                { { QStringLiteral("NAME"), GridTestDatabase::doctorName(2) } });
        QVERIFY(key->next());
        // Grid row 3 is doctor 2; the hidden grid column 1 must give that doctor's AIDNR.
        QCOMPARE(m_grid->cellText(3, 1), key->text(0));

        QCOMPARE(m_grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(m_grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(m_grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
        QCOMPARE(m_grid->palette().color(QPalette::Highlight), QColor(Qt::yellow));
        QCOMPARE(m_grid->palette().color(QPalette::HighlightedText), QColor(Qt::blue));
    }

    void widthsAndTheHiddenKeySurviveAReload()
    {
        m_db->insertDoctors(4);
        load(QStringLiteral("select * from ARZT order by NAME"));
        m_grid->setColumnWidth(2, 150); // the user widened a column
        // An empty result in between must not reset the widths or the hidden column.
        load(QStringLiteral("select * from ARZT where NAME = 'nobody'"));
        load(QStringLiteral("select * from ARZT order by NAME desc"));
        QVERIFY(m_grid->isColumnHidden(0));
        QCOMPARE(m_grid->columnWidth(1), 120);
        QCOMPARE(m_grid->columnWidth(2), 150);
        // After the descending reload, grid row 1 is current again and shows doctor 3, the last of
        // four.
        QCOMPARE(m_grid->currentRow(), 1);
        QCOMPARE(m_grid->cellText(1, 2), GridTestDatabase::doctorName(3));
    }

    void anEmptyResultLeavesNoCurrentRow()
    {
        load(QStringLiteral("select * from ARZT"));
        QCOMPARE(m_grid->rowCount(), 0);
        // With no rows the current row is 0, the title row, and cells outside the data read empty.
        QCOMPARE(m_grid->currentRow(), 0);
        QCOMPARE(m_grid->cellText(1, 1), QString());
    }

    void onlyDataCellsReportClicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("reported");
        QTest::newRow("title row") << "title" << false;
        QTest::newRow("indicator column") << "indicator" << false;
        QTest::newRow("data cell") << "cell" << true;
    }
    void onlyDataCellsReportClicks()
    {
        QFETCH(QString, target);
        QFETCH(bool, reported);
        m_db->insertDoctors(4);
        load(QStringLiteral("select * from ARZT order by NAME"));
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));

        // Grid row 3, grid column 3 (model row 2, column 2) or its title / indicator.
        const QModelIndex cell = m_grid->model()->index(2, 2);
        QWidget* widget = m_grid->viewport();
        QPoint at = m_grid->visualRect(cell).center();
        // Only the target widget changes: the title keeps the cell's x and the indicator keeps its
        // y.
        if (target == QLatin1String("title")) {
            widget = m_grid->horizontalHeader()->viewport();
            at = QPoint(at.x(), widget->height() / 2);
        } else if (target == QLatin1String("indicator")) {
            widget = m_grid->verticalHeader()->viewport();
            at = QPoint(widget->width() / 2, at.y());
        }

        QSignalSpy clicked(m_grid.get(), &DataGrid::cellClicked);
        QSignalSpy doubleClicked(m_grid.get(), &DataGrid::cellDoubleClicked);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);

        // Both the single and the double click can raise cellClicked, so clicks are checked only
        // for presence; cellDoubleClicked must fire exactly once.
        QCOMPARE(!clicked.isEmpty(), reported);
        QCOMPARE(doubleClicked.count(), reported ? 1 : 0);
        if (reported) {
            // The signals carry grid coordinates, 3 and 3 for model index (2, 2).
            QCOMPARE(clicked.first(), (QList<QVariant> { 3, 3 }));
            QCOMPARE(doubleClicked.first(), (QList<QVariant> { 3, 3 }));
            QCOMPARE(m_grid->currentRow(), 3);
            QCOMPARE(m_grid->currentColumn(), 3);
        } else {
            // A header click leaves the current row at 1.
            QCOMPARE(m_grid->currentRow(), 1);
        }
    }

    void colourHelpersFillByRowParity()
    {
        m_db->insertDoctors(5);
        load(QStringLiteral("select * from ARZT order by NAME"));
        const QColor info = look::infoBackground();
        const QColor window = look::windowBackground();
        const QColor green = look::moneyGreen();

        m_grid->colourAllRows();
        // colourAllRows alternates: odd grid rows get the window colour and even rows the info
        // colour.
        QCOMPARE(rowColours(1), QList<QColor>(5, window));
        QCOMPARE(rowColours(2), QList<QColor>(5, info));
        QCOMPARE(rowColours(5), QList<QColor>(5, window));

        // Even rows only: an odd row keeps what it had.
        m_grid->setCellColor(3, 4, Qt::red);
        m_grid->setCellColor(4, 4, Qt::red);
        // Row 4 is repainted with the info colour, while row 3 keeps its red.
        m_grid->colourEvenRows();
        QCOMPARE(m_grid->cellColor(3, 4), QColor(Qt::red));
        QCOMPARE(m_grid->cellColor(4, 4), info);

        // The clicked row turns green and the other rows go back to alternating.
        m_grid->colourClickedRow(3);
        QCOMPARE(rowColours(3), QList<QColor>(5, green));
        QCOMPARE(rowColours(2), QList<QColor>(5, info));
        QCOMPARE(rowColours(1), QList<QColor>(5, window));

        // Row 0 is the title row: everything alternates again, nothing is green.
        m_grid->colourClickedRow(0);
        QCOMPARE(rowColours(3), QList<QColor>(5, window));
        // Model row 1 is grid row 2, an even row, so it has the info colour.
        QCOMPARE(m_grid->model()->data(m_grid->model()->index(1, 0), Qt::BackgroundRole).value<QColor>(), info);
    }

    void coloursStayWithTheirPositionAcrossReloads()
    {
        m_db->insertDoctors(6);
        load(QStringLiteral("select * from ARZT order by NAME"));
        m_grid->colourClickedRow(3);
        // Colours belong to grid positions, not records: cell (2, 2) stays red even while the next
        // result has one row.
        m_grid->setCellColor(2, 2, Qt::red);

        m_grid->setQuery(m_db->select(QStringLiteral("select * from ARZT where NAME = :NAME"),
                                      { { QStringLiteral("NAME"), GridTestDatabase::doctorName(0) } }));
        QCOMPARE(m_grid->rowCount(), 1);
        QCOMPARE(m_grid->cellColor(2, 2), QColor(Qt::red));

        load(QStringLiteral("select * from ARZT order by NAME desc"));
        QCOMPARE(m_grid->rowCount(), 6);
        const QAbstractItemModel* model = m_grid->model();
        // After the six-row reload, model (1, 1) is grid (2, 2), still red. Model row 2 is grid
        // row 3, still green, and model row 5 is grid row 6, even and info.
        QCOMPARE(model->data(model->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(model->data(model->index(2, 4), Qt::BackgroundRole).value<QColor>(), look::moneyGreen());
        QCOMPARE(model->data(model->index(5, 4), Qt::BackgroundRole).value<QColor>(), look::infoBackground());
    }

    void paintsFillsAndTheSelection()
    {
        m_db->insertDoctors(4);
        load(QStringLiteral("select * from ARZT order by NAME"));
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        m_grid->colourClickedRow(3);

        const QImage image = m_grid->viewport()->grab().toImage();
        const auto pixel = [&](int row) {
            const QRect cell = m_grid->visualRect(m_grid->model()->index(row - 1, 1));
            // Sampled near the right top of each cell, away from the text.
            return QColor(image.pixel(cell.right() - 4, cell.top() + 3));
        };
        // The current row draws the yellow highlight over its fill, and the clicked row 3 shows
        // green.
        QCOMPARE(pixel(1), QColor(Qt::yellow)); // current row, selected
        QCOMPARE(pixel(2), look::infoBackground());
        QCOMPARE(pixel(3), look::moneyGreen());
        QCOMPARE(pixel(4), look::infoBackground());

        // The indicator column marks the current row only.
        m_grid->setCurrentCell(2, 2);
        QHeaderView* indicator = m_grid->verticalHeader();
        const QImage marks = indicator->grab().toImage();
        const auto centre = [&](int row) {
            return QColor(marks.pixel(indicator->width() / 2,
                                      indicator->sectionViewportPosition(row - 1) + indicator->sectionSize(row - 1) / 2));
        };
        QCOMPARE(centre(1), look::gridFixed());
        // Only the current row, now grid row 2, is marked black in the indicator column.
        QCOMPARE(centre(2), QColor(Qt::black));
        QCOMPARE(centre(3), look::gridFixed());
    }

    void readsRowsAsTheUserScrolls()
    {
        m_db->insertDoctors(100000);
        load(QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME"));
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        // On showing, the grid reads only a first batch of fewer than 1000 rows, and more remain.
        QVERIFY(m_grid->rowCount() < 1000);
        QVERIFY(m_grid->hasMoreRows());

        const int before = m_grid->rowCount();
        m_grid->scrollToBottom();
        QCoreApplication::processEvents();
        // Scrolling to the bottom reads another batch once events are processed, but not all rows.
        QVERIFY(m_grid->rowCount() > before);
        QVERIFY(m_grid->rowCount() < 100000);

        m_grid->fetchAll();
        QCOMPARE(m_grid->rowCount(), 100000);
        QVERIFY(!m_grid->hasMoreRows());
        // fetchAll reads the rest, so grid row 100000 is doctor 99999, the last one.
        QCOMPARE(m_grid->cellText(100000, 2), GridTestDatabase::doctorName(99999));
        m_grid->scrollToBottom();
        // Once every row is read, scrolling to the bottom reaches the true end.
        QCOMPARE(m_grid->verticalScrollBar()->value(), m_grid->verticalScrollBar()->maximum());
    }

private:
    // The executed select is handed to the grid, which keeps it for reading rows.
    void load(const QString& sql) { m_grid->setQuery(m_db->select(sql)); }

    // Reads grid columns 1 to columnCount, the hidden key column included, so a row of five data
    // columns gives five colours.
    QList<QColor> rowColours(int row) const
    {
        QList<QColor> colours;
        for (int c = 1; c <= m_grid->columnCount(); ++c)
            colours.append(m_grid->cellColor(row, c));
        return colours;
    }

    std::unique_ptr<GridTestDatabase> m_db;
    std::unique_ptr<DataGrid> m_grid;
};

QTEST_MAIN(TestDataGrid)
#include "test_datagrid.moc"
