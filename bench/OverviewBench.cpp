/*
 * Times how long an overview window takes to open on a small and a large database. It compares
 * that time with two yardsticks: the data layer reading the same rows alone, and a plain
 * QTableView showing the same first screen. measure builds each database and runs a warm-up to
 * check that the window shows rows and runs listStatement's statement. Each round then times the
 * window, the floor and the bare fetch, and the results are medians. runOverviewBench drives both
 * sizes and prints the figures and ratios.
 */
#include "OverviewBench.h"

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "core/SearchConditions.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "families/OverviewWindow.h"
#include "widgets/grid/CellText.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/PackedRow.h"
#include "widgets/grid/RecordModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace benchsupport {

namespace {

constexpr int smallCount = 1000;
constexpr int largeCount = 100000;

// What the user sees of the list on its first screen, for the floor to show the same.
struct FirstScreen {
    QSize windowSize;
    QStringList titles;
    QList<int> widths;
    QList<QStringList> rows;
};

struct Opened {
    double createMs = 0; // the window built and its list loaded
    double totalMs = 0;  // until the first screen of rows is painted
    int rowsShown = 0;
    qint64 textLength = 0; // of the rows shown, so both ways are seen to read the same
    QString sql;           // the statement the window runs
    FirstScreen screen;
};

// The floor (c): a plain window of the same size holding a QTableView with the list's
// columns, titles, widths and first screen of texts, built and shown until its first paint.
double openFloor(QApplication& app, const FirstScreen& screen)
{
    // The timer covers building the model as well as the first paint, so the floor pays for its
    // texts as the window does. Model columns come from titles and each row holds only visible
    // columns, so the two match.
    QElapsedTimer timer;
    timer.start();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* model = new QStandardItemModel(int(screen.rows.size()), int(screen.titles.size()), &window);
    model->setHorizontalHeaderLabels(screen.titles);
    for (int row = 0; row < screen.rows.size(); ++row)
        for (int column = 0; column < screen.rows[row].size(); ++column)
            model->setItem(row, column, new QStandardItem(screen.rows[row][column]));
    auto* table = new QTableView(&window);
    table->setModel(model);
    for (int column = 0; column < screen.widths.size(); ++column)
        table->setColumnWidth(column, screen.widths[column]);
    layout->addWidget(table);
    window.resize(screen.windowSize);
    PaintWatch watch(table->viewport());
    window.show();
    // WaitForMoreEvents blocks until events arrive, so the loop does not spin while the paint is
    // pending.
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    return timer.nsecsElapsed() / 1e6;
}

Opened openOverview(QApplication& app, const OverviewBench& bench)
{
    Opened result;
    QElapsedTimer timer;
    timer.start();
    // createMs covers only building the window and loading its list; totalMs runs on the same
    // timer through the first paint.
    const std::unique_ptr<OverviewWindow> overview = bench.open();
    result.createMs = timer.nsecsElapsed() / 1e6;
    DataGrid& grid = *overview->grid();
    PaintWatch watch(grid.viewport());
    overview->show();
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    result.totalMs = timer.nsecsElapsed() / 1e6;

    // rowAt returns -1 when the viewport's bottom pixel lies below the last row, meaning every row
    // fits. Otherwise rows 0 to lastShown are visible, so 24 gives 25 rows.
    const int lastShown = grid.rowAt(grid.viewport()->height() - 1);
    result.rowsShown = lastShown < 0 ? grid.rowCount() : lastShown + 1;
    result.screen.windowSize = overview->size();
    // cellText takes 1-based rows and columns while the Qt calls are 0-based, hence column - 1.
    // Hidden and zero-width columns, such as the key, are left out of the screen copy.
    for (int column = 1; column <= grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column - 1) || grid.columnWidth(column - 1) == 0)
            continue;
        result.screen.titles << grid.model()->headerData(column - 1, Qt::Horizontal).toString();
        result.screen.widths << grid.columnWidth(column - 1);
    }
    for (int row = 1; row <= result.rowsShown; ++row) {
        QStringList texts;
        for (int column = 1; column <= grid.columnCount(); ++column) {
            const QString text = grid.cellText(row, column);
            // The length counts every column, hidden ones too, to match fetchRows, which formats
            // all of the type's columns.
            result.textLength += text.size();
            if (!grid.isColumnHidden(column - 1) && grid.columnWidth(column - 1) != 0)
                texts << text;
        }
        result.screen.rows << texts;
    }
    result.sql = overview->currentStatement().sql;
    return result;
}

// The list's own statement, its first `rows` rows read as the list's column texts.
qint64 fetchRows(db::Transaction& transaction, const RecordType& type, const ListStatement& list, int rows)
{
    db::Query query(transaction, list.sql);
    query.bindAll(list.values);
    query.execute();
    std::vector<int> indexes;
    for (const GridColumn& column : type.grid)
        indexes.push_back(query.columnIndex(column.field));
    qint64 textLength = 0;
    QByteArray cell;
    for (int row = 0; row < rows && query.next(); ++row) {
        for (size_t c = 0; c < indexes.size(); ++c) {
            cell.resize(0);
            // Each value is packed into a one-cell buffer and formatted as the list's cells are.
            // The bare path thus does the same conversion, and the character totals can be
            // compared.
            packedrow::appendValue(cell, query.value(indexes[c]));
            textLength += cellText(packedrow::cell(cell, 0), type.grid[c].format).size();
        }
    }
    query.close();
    return textLength;
}

struct Measured {
    QString plan; // how the server reads the list
    int rowsShown = 0;
    double window = 0;  // (a)
    double created = 0; // of which creating the window
    double bare = 0;    // (b)
    double floor = 0;   // (c)
    double batch = 0;   // the window's first batch of rows through the data layer alone
};

// A scratch database with `count` records, measured over `rounds` rounds after one warm-up.
Measured measure(QApplication& app, const OverviewBench& bench, const QString& folder, int count, int rounds)
{
    const db::ConnectionParams params =
        bench.database(folder + QStringLiteral("/%1-%2.fdb").arg(bench.recordsName).arg(count), count);
    // The modules stay open for the whole measurement. choosePatient runs after them because the
    // patient readers query the open database.
    DataModules modules(params);
    const RecordType& type = bench.type();
    db::Transaction& transaction = transactionOf(modules, type.transaction);
    const PatientScope scope = bench.choosePatient ? bench.choosePatient() : PatientScope {};
    const ListStatement list = listStatement(type, {}, type.defaultOrder, scope);

    // The warm-up's timings are dropped; its row count and statement are checked so that later
    // figures compare the same work.
    const Opened warm = openOverview(app, bench); // page cache, fonts, style
    if (warm.rowsShown == 0)
        throw std::runtime_error("the window shows no rows");
    if (warm.sql != list.sql)
        throw std::runtime_error(
            QStringLiteral("the window runs another statement: %1").arg(warm.sql).toStdString());
    fetchRows(transaction, type, list, warm.rowsShown);

    openFloor(app, warm.screen);
    std::vector<double> window, created, bare, floor, batch;
    for (int round = 0; round < rounds; ++round) {
        const Opened opened = openOverview(app, bench);
        floor.push_back(openFloor(app, opened.screen));
        window.push_back(opened.totalMs);
        created.push_back(opened.createMs);
        qint64 textLength = 0;
        // bareExtra runs inside the timed work, so whatever it reads counts toward (b).
        bare.push_back(timed([&] {
            textLength = fetchRows(transaction, type, list, opened.rowsShown);
            if (bench.bareExtra)
                bench.bareExtra(transaction, list);
        }));
        // Unequal character totals mean the window and fetchRows read different rows, which would
        // make ratio a/b meaningless, so the run stops here.
        if (textLength != opened.textLength)
            throw std::runtime_error(QStringLiteral("the list and the data layer show different rows: %1 vs %2 "
                                                    "characters")
                                         .arg(opened.textLength)
                                         .arg(textLength)
                                         .toStdString());
        batch.push_back(timed([&] { fetchRows(transaction, type, list, RecordModel::batchSize); }));
    }
    // The plan comes from a fresh query on the same statement.
    return { db::Query(transaction, list.sql).plan(), warm.rowsShown, median(window), median(created), median(bare),
             median(floor), median(batch) };
}

} // namespace

int runOverviewBench(int argc, char* argv[], const OverviewBench& bench)
{
    offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Defaults to 9 rounds when no argument is given.
    const int rounds = roundsAsked(argc, argv);
    // The database files live in this temporary directory, which is removed on return.
    QTemporaryDir scratch;
    try {
        const Measured small = measure(app, bench, scratch.path(), smallCount, rounds);
        const Measured large = measure(app, bench, scratch.path(), largeCount, rounds);
        out << "columns " << bench.type().grid.size() << ", rows on screen " << large.rowsShown << ", rounds "
            << rounds << '\n';
        for (const auto& [count, figures] : { std::pair { smallCount, small }, std::pair { largeCount, large } })
            out << (bench.describe ? bench.describe(count)
                                   : bench.recordsName + QLatin1Char(' ') + QString::number(count))
                << ", " << figures.plan << '\n'
                << "  (a) " << bench.windowName << " open and first paint, median ms " << figures.window << '\n'
                << "      of which creating the window " << figures.created << '\n'
                << "  (b) data layer, first screen,        median ms " << figures.bare << '\n'
                << "      data layer, the window's first " << RecordModel::batchSize << " rows, median ms "
                << figures.batch << '\n'
                << "  (c) floor: a plain window with a QTableView of the same columns and first screen, median ms "
                << figures.floor << '\n'
                << "  ratio a/b " << figures.window / figures.bare << " (goal <= 1.5)\n"
                << "  ratio window/floor a/(b+c) " << figures.window / (figures.bare + figures.floor) << '\n';
        // A ratio at or below 2 means a hundred times the records costs at most twice the opening
        // time.
        out << "ratio (a) " << largeCount << " / " << smallCount << ' ' << bench.recordsName << ' '
            << large.window / small.window << " (goal <= 2)\n"
            << "peak memory MiB " << peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        // Any failure, including the consistency checks in measure, prints its message and makes
        // the exit code 1.
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace benchsupport
