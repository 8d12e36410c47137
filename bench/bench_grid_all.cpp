// Reads the whole doctor list of 100,000 doctors into the grid's model, as scrolling to the
// end does, for several rounds. Prints the median time, the resident memory the rows take
// and the peak memory.
//   bench_grid_all [ROUNDS]      builds a scratch database in a temporary folder

#include "BenchSupport.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "widgets/grid/RecordModel.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QGuiApplication app(argc, argv); // the model's font needs it
    QTextStream out(stdout);
    constexpr int doctorCount = 100000;
    const int rounds = benchsupport::roundsAsked(argc, argv, 5);
    QTemporaryDir scratch;
    try {
        const db::ConnectionParams params =
            benchsupport::doctorDatabase(scratch.filePath(QStringLiteral("bench.fdb")), doctorCount);
        db::Connection connection(params);
        db::Transaction transaction(connection);
        db::Query count(transaction, QStringLiteral("select count(*) from ARZT where GELOESCHT='N'"));
        count.execute();
        count.next();
        const qint64 listed = count.integer(0);
        count.close();
        std::vector<double> times;
        long rowsKiB = 0;
        for (int round = 0; round < rounds; ++round) {
            const long before = benchsupport::residentMemoryKiB();
            QElapsedTimer timer;
            timer.start();
            RecordModel model;
            model.setColumns(benchsupport::doctorColumns());
            auto query = std::make_unique<db::Query>(
                transaction, QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME"));
            query->execute();
            model.setQuery(std::move(query));
            model.fetchAll();
            times.push_back(timer.nsecsElapsed() / 1e6);
            // Later rounds reuse the memory the first one freed.
            if (round == 0)
                rowsKiB = benchsupport::residentMemoryKiB() - before;
            if (model.rowCount() != listed) {
                out << "read " << model.rowCount() << " rows instead of " << listed << '\n';
                return 1;
            }
        }
        out << "doctors " << doctorCount << ", listed " << listed << ", columns " << benchsupport::doctorColumns().size() << ", rounds "
            << rounds << '\n'
            << "read every row, median ms " << benchsupport::median(times) << '\n'
            << "resident memory of the rows (first round) MiB " << rowsKiB / 1024.0 << '\n'
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
