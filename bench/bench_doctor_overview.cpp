// Opens the doctor list "Arzt-Datenbank" (TArztForm in edit mode) until its first screen of
// rows is painted (a), and reads the same first screen through the data layer alone (b),
// alternately for several rounds, once over 1,000 and once over 100,000 doctors. Prints the
// median times, how (a) divides into creating the window and showing it, the ratio a/b, the
// ratio of (a) over 100,000 doctors to (a) over 1,000 doctors, and the peak memory. The rest
// of the list is read lazily, as the window does, so (a) should hardly grow with the table
// when the server reads the list's order from an index; the plan it chose is printed too.
//   bench_doctor_overview [ROUNDS]      builds scratch databases in a temporary folder

#include "data/DataModules.h"
#include "BenchSupport.h"
#include "core/types/ArztType.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int smallCount = 1000;
constexpr int largeCount = 100000;
const QString listSql = QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME");


// Notes the first paint of the watched widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

struct Opened {
    double createMs = 0; // the window built and its list loaded
    double totalMs = 0;  // until the first screen of rows is painted
    int rowsShown = 0;
    qint64 textLength = 0; // of the rows shown, so both ways are seen to read the same
};

Opened openOverview(QApplication& app)
{
    Opened result;
    QElapsedTimer timer;
    timer.start();
    arztContext().modus = 1;
    TArztForm overview;
    result.createMs = timer.nsecsElapsed() / 1e6;
    DataGrid& grid = *overview.grid();
    PaintWatch watch(grid.viewport());
    overview.show();
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    result.totalMs = timer.nsecsElapsed() / 1e6;

    const int lastShown = grid.rowAt(grid.viewport()->height() - 1);
    result.rowsShown = lastShown < 0 ? grid.rowCount() : lastShown + 1;
    for (int row = 1; row <= result.rowsShown; ++row)
        for (int column = 1; column <= grid.columnCount(); ++column)
            result.textLength += grid.cellText(row, column).size();
    return result;
}

// The list's statement, and the same first screen read as the list's column texts.
qint64 fetchScreen(db::Transaction& transaction, int rows)
{
    db::Query query(transaction, listSql);
    query.execute();
    std::vector<int> indexes;
    for (const GridColumn& column : arztType().grid)
        indexes.push_back(query.columnIndex(column.field));
    qint64 textLength = 0;
    for (int row = 0; row < rows && query.next(); ++row)
        for (int index : indexes)
            textLength += query.text(index).size();
    query.close();
    return textLength;
}

struct Measured {
    QString plan; // how the server reads the list
    int rowsShown = 0;
    double window = 0;  // (a)
    double created = 0; // of which creating the window
    double bare = 0;    // (b)
};

// A scratch database with `count` doctors, measured over `rounds` rounds after one warm-up.
Measured measure(QApplication& app, const QString& folder, int count, int rounds)
{
    const db::ConnectionParams params =
        benchsupport::doctorDatabase(folder + QStringLiteral("/doctors-%1.fdb").arg(count), count);
    DataModules modules(params);
    db::Transaction& transaction = modules.module1().IBTransaction1;

    const Opened warm = openOverview(app); // page cache, fonts, style
    fetchScreen(transaction, warm.rowsShown);

    std::vector<double> window, created, bare;
    for (int round = 0; round < rounds; ++round) {
        const Opened opened = openOverview(app);
        window.push_back(opened.totalMs);
        created.push_back(opened.createMs);
        QElapsedTimer timer;
        timer.start();
        const qint64 textLength = fetchScreen(transaction, opened.rowsShown);
        bare.push_back(timer.nsecsElapsed() / 1e6);
        if (textLength != opened.textLength)
            throw std::runtime_error(QStringLiteral("the list and the data layer show different rows: %1 vs %2 "
                                                    "characters")
                                         .arg(opened.textLength)
                                         .arg(textLength)
                                         .toStdString());
    }
    return { db::Query(transaction, listSql).plan(), warm.rowsShown, benchsupport::median(window), benchsupport::median(created),
             benchsupport::median(bare) };
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    QTemporaryDir scratch;
    try {
        const Measured small = measure(app, scratch.path(), smallCount, rounds);
        const Measured large = measure(app, scratch.path(), largeCount, rounds);
        out << "columns " << arztType().grid.size() << ", rows on screen " << large.rowsShown << ", rounds " << rounds
            << '\n';
        for (const auto& [count, figures] : { std::pair { smallCount, small }, std::pair { largeCount, large } })
            out << "doctors " << count << ", " << figures.plan << '\n'
                << "  (a) TArztForm open and first paint, median ms " << figures.window << '\n'
                << "      of which creating the window " << figures.created << '\n'
                << "  (b) data layer, first screen,        median ms " << figures.bare << '\n'
                << "  ratio a/b " << figures.window / figures.bare << " (goal <= 1.5)\n";
        out << "ratio (a) " << largeCount << " / " << smallCount << " doctors " << large.window / small.window
            << " (goal <= 2)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
