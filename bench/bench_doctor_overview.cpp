// Opens the doctor list "Arzt-Datenbank" (TArztForm in edit mode) over 100,000 doctors until
// its first screen of rows is painted (a), and reads the same first screen through the data
// layer alone (b), alternately for several rounds. Prints the median times, the ratio a/b,
// how (a) divides into creating the window and showing it, and the peak memory.
//   bench_doctor_overview [ROUNDS]      builds a scratch database in a temporary folder

#include "data/DataModules.h"
#include "BenchSupport.h"
#include "data/firebird/Connection.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <vector>

namespace {

constexpr int doctorCount = 100000;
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

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    QTemporaryDir scratch;
    const db::ConnectionParams params { scratch.filePath(QStringLiteral("bench.fdb")), QStringLiteral("SYSDBA"),
                                        QString() };
    try {
        db::createDatabase(params);
        {
            db::Connection connection(params);
            benchsupport::fillDoctors(connection, doctorCount);
        }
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
            if (textLength != opened.textLength) {
                out << "the list and the data layer show different rows: " << opened.textLength << " vs "
                    << textLength << " characters\n";
                return 1;
            }
        }
        out << "doctors " << doctorCount << ", columns " << arztType().grid.size() << ", rows on screen "
            << warm.rowsShown << ", rounds " << rounds << '\n'
            << "(a) TArztForm open and first paint, median ms " << benchsupport::median(window) << '\n'
            << "    of which creating the window " << benchsupport::median(created) << '\n'
            << "(b) data layer, first screen,        median ms " << benchsupport::median(bare) << '\n'
            << "ratio a/b " << benchsupport::median(window) / benchsupport::median(bare) << " (goal <= 1.5)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
