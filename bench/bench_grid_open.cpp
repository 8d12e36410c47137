// Opens the doctor list of 100,000 doctors in a DataGrid until its first screen of rows is
// painted (a), and reads the same first screen through the data layer alone (b),
// alternately for several rounds. Prints the median times, the ratio a/b and the peak memory.
//   bench_grid_open [ROUNDS]      builds a scratch database in a temporary folder

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "widgets/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

namespace {

constexpr int doctorCount = 100000;
const QString listSql = QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME");

struct GridOpen {
    double ms = 0;
    int rowsShown = 0;
    qint64 textLength = 0; // of the rows shown, to check both ways read the same
};

GridOpen openGrid(QApplication& app, db::Transaction& transaction, const std::vector<GridColumn>& columns)
{
    QElapsedTimer timer;
    timer.start();
    auto grid = std::make_unique<DataGrid>();
    grid->setObjectName(QStringLiteral("DBAdvStringGrid1"));
    grid->resize(1024, 680);
    grid->setColumns(columns);
    auto query = std::make_unique<db::Query>(transaction, listSql);
    query->execute();
    grid->setQuery(std::move(query));
    PaintWatch watch(grid->viewport());
    grid->show();
    // processEvents returns after the paint event was handled, so the screen is drawn.
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    GridOpen result;
    result.ms = timer.nsecsElapsed() / 1e6;

    const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
    result.rowsShown = lastShown < 0 ? grid->rowCount() : lastShown + 1;
    for (int row = 1; row <= result.rowsShown; ++row)
        for (int column = 1; column <= grid->columnCount(); ++column)
            result.textLength += grid->cellText(row, column).size();
    return result;
}

// The same statement and columns read as text through the data layer, for the rows the grid shows.
qint64 fetchScreen(db::Transaction& transaction, const std::vector<GridColumn>& columns, int rows)
{
    db::Query query(transaction, listSql);
    query.execute();
    std::vector<int> indexes;
    for (const GridColumn& column : columns)
        indexes.push_back(query.columnIndex(column.field));
    qint64 textLength = 0;
    for (int row = 0; row < rows && query.next(); ++row)
        for (int index : indexes)
            textLength += query.text(index).size();
    query.close();
    return textLength;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchsupport::roundsAsked(argc, argv, 9);
    QTemporaryDir scratch;
    try {
        const db::ConnectionParams params =
            benchsupport::doctorDatabase(scratch.filePath(QStringLiteral("bench.fdb")), doctorCount);
        db::Connection connection(params);
        db::Transaction transaction(connection);
        const std::vector<GridColumn> columns = benchsupport::doctorColumns();

        const GridOpen warm = openGrid(app, transaction, columns); // page cache, fonts, style
        fetchScreen(transaction, columns, warm.rowsShown);

        std::vector<double> grid, bare;
        for (int round = 0; round < rounds; ++round) {
            const GridOpen opened = openGrid(app, transaction, columns);
            grid.push_back(opened.ms);
            QElapsedTimer timer;
            timer.start();
            const qint64 textLength = fetchScreen(transaction, columns, opened.rowsShown);
            bare.push_back(timer.nsecsElapsed() / 1e6);
            if (textLength != opened.textLength) {
                out << "the grid and the data layer show different rows: " << opened.textLength << " vs "
                    << textLength << " characters\n";
                return 1;
            }
        }
        out << "doctors " << doctorCount << ", columns " << columns.size() << ", rows on screen " << warm.rowsShown
            << ", rounds " << rounds << '\n'
            << "(a) grid open and first paint, median ms " << benchsupport::median(grid) << '\n'
            << "(b) data layer, first screen,  median ms " << benchsupport::median(bare) << '\n'
            << "ratio a/b " << benchsupport::median(grid) / benchsupport::median(bare) << " (goal <= 1.5)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
