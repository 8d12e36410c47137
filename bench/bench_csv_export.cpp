// Exports the doctor list as CSV over 1,000 and over 100,000 doctors, against reading the
// same rows and columns through the data layer alone, alternately for several rounds.
// Prints the median times, the ratio export / bare read and the peak memory after each
// size: an export that streams takes no more memory for the large list than for the small.
//   bench_csv_export [ROUNDS]

#include "BenchSupport.h"

#include "core/SearchConditions.h"
#include "core/types/ArztType.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "widgets/grid/ListExport.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Every visible column of every row, read as values.
qint64 readBare(db::Transaction& transaction, const ListExport& list)
{
    db::Query query(transaction, list.statement.sql);
    query.execute();
    std::vector<int> indexes;
    for (const GridColumn& column : list.visibleColumns())
        indexes.push_back(query.columnIndex(column.field));
    qint64 rows = 0;
    while (query.next()) {
        for (int index : indexes)
            query.value(index);
        ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchsupport::roundsAsked(argc, argv, 5);
    QTemporaryDir scratch;
    try {
        for (int count : { 1000, 100000 }) {
            const db::ConnectionParams params =
                benchsupport::doctorDatabase(scratch.filePath(QStringLiteral("doctors-%1.fdb").arg(count)), count);
            DataModules modules(params);
            const RecordType& type = arztType();
            db::Transaction& transaction = transactionOf(modules, type.transaction);
            const ListExport list { &transaction, listStatement(type, {}, type.defaultOrder, {}), type.grid,
                                    QStringLiteral("Arzt-Datenbank") };
            const QString path = scratch.filePath(QStringLiteral("doctors.csv"));
            std::vector<double> exported, bare;
            qint64 rows = 0;
            long grown = 0;
            for (int round = 0; round < rounds; ++round) {
                const long before = benchsupport::residentMemoryKiB();
                exported.push_back(benchsupport::timed([&] {
                    const QString failure = list.saveCsv(path, &rows);
                    if (!failure.isEmpty())
                        throw std::runtime_error(failure.toStdString());
                }));
                grown = benchsupport::residentMemoryKiB() - before; // the last round: caches are warm then
                qint64 read = 0;
                bare.push_back(benchsupport::timed([&] { read = readBare(transaction, list); }));
                if (read != rows)
                    throw std::runtime_error("the export and the bare read differ in their rows");
            }
            const double a = benchsupport::median(exported);
            const double b = benchsupport::median(bare);
            out << "doctors " << count << ", visible columns " << list.visibleColumns().size() << ", rounds " << rounds
                << ", file MiB " << QFileInfo(path).size() / 1048576.0 << '\n'
                << "  (a) CSV export, median ms " << a << '\n'
                << "  (b) data layer, the same rows and columns, median ms " << b << '\n'
                << "  ratio a/b " << a / b << " (goal <= 2)\n"
                << "  resident memory grown by the last export, MiB " << grown / 1024.0 << '\n'
                << "  peak memory MiB so far " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
        }
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
