// Fetches every row and column of a 100,000-row MESSWERTE table twice per round:
// through the data layer and through a bare fbclient fetch loop that decodes the same
// values, and prints the median times and the ratio layer/bare.
//   bench_fetch [ROUNDS]           builds a scratch database in a temporary folder
//   bench_fetch ROUNDS DATABASE    reuses DATABASE, filling it when MESSWERTE is empty

#include "data/firebird/Connection.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int rowCount = 100000;

// A checksum over everything read, so neither loop can skip work.
struct Sink {
    // Strings add only their length, so both loops must decode each text to the same number of
    // characters, while numbers add their raw integer value.
    qint64 sum = 0;
    void add(qint64 v) { sum += v; }
    void add(const QString& s) { sum += s.size(); }
};

// Leaves a table that already holds rowCount rows as it is; otherwise it inserts generated rows in
// one transaction and commits them.
void fill(db::Connection& connection)
{
    db::Transaction transaction(connection);
    db::Query count(transaction, QStringLiteral("select count(*) from MESSWERTE"));
    count.execute();
    count.next();
    if (count.integer(0) >= rowCount)
        return;
    // The count cursor is closed before the insert runs in the same transaction.
    count.close();
    // Generated on the server: every hundredths column, both texts, date and time filled.
    QString columns;
    QString values;
    // Each listed column gets the same expression, so every numeric column of a row holds 3650
    // plus i modulo 97, a value from 3650 to 3746.
    for (const char* c : { "TEMPERATUR", "BLUTDRUCKSYS", "BLUTDRUCKDIA", "PULS", "KOERPERGEWICHT", "BLUTZUCKER",
                           "AUGENDRUCKRE", "AUGENDRUCKLI", "CHOLESTERIN", "HDL", "LDL", "TRIGLYCERIDE",
                           "HAEMATOKRIT", "HAEMOGLOBIN", "LEUKOZYTEN", "ERYTHROZYTEN", "THROMBOZYTEN", "RETIKULO",
                           "MCH", "MCHC", "STABNEUTRO", "SEGNEUTRO", "EOS", "BASO", "MONO", "LYMPH", "ALKALPHOSPHAT",
                           "BILIRUBINGE", "GLUCOSESE", "CALCIUM", "CREATININ", "EISEN", "GESAMTEIWEISS", "GOT",
                           "GPT", "GGT", "ALT", "AST", "LDH", "AMYLASE", "LIPASE", "HARNSAEURE", "HARNSTOFF",
                           "KALIUM", "MAGNESIUM", "CU", "NA", "IGA", "IGG", "IGM", "ZUSATZ1ZAHL", "ZUSATZ2ZAHL" }) {
        columns += QStringLiteral(", ") + QLatin1String(c);
        values += QStringLiteral(", 3650 + mod(i, 97)");
    }
    // The recursive part yields 0 to 999, and the cross join with its first hundred values forms
    // a*100+b, covering 0 to 99,999; a=123 and b=45 give 12,345. The first arg fills %1 with the
    // row limit, and the second fills %2 and %3 with the column list and the values. Dates cycle
    // over 3,650 days and PIDNR over 1 to 5.
    db::Query insert(transaction,
                     QStringLiteral("insert into MESSWERTE (DATUM, ZEIT, PIDNR, GIDNR, ZUSATZ1, ZUSATZ2%2) "
                                    "with recursive n as (select 0 i from rdb$database union all "
                                    "select i + 1 from n where i < 999), "
                                    "numbers as (select a.i * 100 + b.i i from n a cross join n b where b.i < 100) "
                                    "select dateadd(mod(i, 3650) day to date '2015-01-01'), time '07:30:00', "
                                    "mod(i, 5) + 1, 1, 'Ferritin', 'Vitamin D'%3 from numbers where i < %1")
                         .arg(rowCount)
                         .arg(columns, values));
    insert.execute();
    transaction.commit();
}

const QString selectAll = QStringLiteral("select * from MESSWERTE");

qint64 fetchThroughLayer(db::Connection& connection)
{
    db::Transaction transaction(connection);
    db::Query query(transaction, selectAll);
    query.execute();
    // Picks one reader per column by its name: 1 date, 2 time, 3 text, 0 decimal. ZUSATZ1 is read
    // as text, while ZUSATZ1ZAHL, ending in ZAHL, is read as a decimal whose units go to the sink.
    const int columns = query.columnCount();
    std::vector<unsigned> kinds(columns);
    for (int c = 0; c < columns; ++c) {
        const QString name = query.columnName(c);
        kinds[c] = name == QLatin1String("DATUM") ? 1 : name == QLatin1String("ZEIT") ? 2
            : name.startsWith(QLatin1String("ZUSATZ")) && !name.endsWith(QLatin1String("ZAHL")) ? 3
            : name == QLatin1String("GELOESCHT") ? 3 : 0;
    }
    Sink sink;
    while (query.next()) {
        for (int c = 0; c < columns; ++c) {
            switch (kinds[c]) {
            case 1: sink.add(query.date(c).toJulianDay()); break;
            case 2: sink.add(query.time(c).msecsSinceStartOfDay()); break;
            case 3: sink.add(query.text(c)); break;
            default: sink.add(query.decimal(c).units); break;
            }
        }
    }
    return sink.sum;
}

// memcpy copies the bytes out, so a value can be read from any offset of the row buffer without
// that offset being aligned for T.
template <typename T>
T load(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

qint64 fetchBare(db::Connection& connection)
{
    using namespace Firebird;
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper status(master->getStatus());
    // A read-committed, no-wait write transaction is started directly on the connection's handle,
    // not through db::Transaction.
    const unsigned char tpb[] = { isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                  isc_tpb_nowait };
    ITransaction* transaction = connection.handle()->startTransaction(&status, sizeof tpb, tpb);
    const QByteArray sql = selectAll.toLatin1();
    // The statement is prepared in dialect 3 with its metadata fetched at prepare time. The output
    // metadata then gives each column's type and the offsets of its value and its null indicator
    // within one message buffer.
    IStatement* statement = connection.handle()->prepare(&status, transaction, 0, sql.constData(), 3,
                                                         IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = statement->getOutputMetadata(&status);
    const unsigned columns = meta->getCount(&status);
    struct Col { unsigned type, offset, nullOffset; };
    std::vector<Col> cols(columns);
    for (unsigned c = 0; c < columns; ++c)
        cols[c] = { meta->getType(&status, c), meta->getOffset(&status, c), meta->getNullOffset(&status, c) };
    // One buffer of the message length is reused for every fetched row.
    std::vector<unsigned char> row(meta->getMessageLength(&status));
    IResultSet* cursor = statement->openCursor(&status, transaction, nullptr, nullptr, meta, 0);
    Sink sink;
    while (cursor->fetchNext(&status, row.data()) == IStatus::RESULT_OK) {
        for (const Col& c : cols) {
            const unsigned char* at = row.data() + c.offset;
            // A nonzero null indicator marks NULL, and such a column adds nothing to the sum.
            if (load<short>(row.data() + c.nullOffset))
                continue;
            switch (c.type) {
            // Dates and times are built as QDate and QTime and read back, so this loop also makes
            // Qt values and hands the sink Julian days and milliseconds since midnight, the units
            // the layer loop adds.
            case SQL_TYPE_DATE: sink.add(QDate::fromJulianDay(load<ISC_DATE>(at) + 2400001).toJulianDay()); break;
            case SQL_TYPE_TIME: sink.add(QTime::fromMSecsSinceStartOfDay(int(load<ISC_TIME>(at) / 10)).msecsSinceStartOfDay()); break;
            // A VARCHAR value starts with its length in two bytes, followed by the characters.
            case SQL_VARYING:
                sink.add(QString::fromLatin1(reinterpret_cast<const char*>(at) + 2, load<unsigned short>(at)));
                break;
            case SQL_TEXT: {
                const char* text = reinterpret_cast<const char*>(at);
                // CHAR values are padded with spaces to the declared length. That length is read
                // from the metadata by the column's position in cols, and trailing spaces are then
                // cut.
                qsizetype size = meta->getLength(&status, unsigned(&c - cols.data()));
                while (size > 0 && text[size - 1] == ' ')
                    --size;
                sink.add(QString::fromLatin1(text, size));
                break;
            }
            case SQL_INT64: sink.add(load<qint64>(at)); break;
            case SQL_LONG: sink.add(load<qint32>(at)); break;
            // Column types not listed here are not decoded and add nothing.
            default: break;
            }
        }
    }
    // The cursor, the metadata and the statement are released before the commit, and the status is
    // disposed of last.
    cursor->close(&status);
    meta->release();
    statement->free(&status);
    transaction->commit(&status);
    status.dispose();
    return sink.sum;
}

// Sorts its own copy. With an even count it returns the upper of the two middle values, index 2 of
// four. The vector must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // A non-numeric or nonpositive ROUNDS makes atoi give 0 or less, which is raised to one round.
    // Without an argument, seven rounds run.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QTemporaryDir scratch;
    QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.filePath(QStringLiteral("bench.fdb"));
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    try {
        // A database is created only for the scratch path; a DATABASE given on the command line
        // must already exist.
        if (argc <= 2)
            db::createDatabase(params);
        db::Connection connection(params);
        fill(connection);

        std::vector<double> layer, bare;
        qint64 layerSum = 0, bareSum = 0;
        fetchThroughLayer(connection); // warm the page cache once
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            // Each round times the layer first and then the bare loop, on the same connection.
            layerSum = fetchThroughLayer(connection);
            layer.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            bareSum = fetchBare(connection);
            bare.push_back(timer.nsecsElapsed() / 1e6);
        }
        // Only the sums of the last round are compared.
        if (layerSum != bareSum) {
            out << "the two loops read different data: " << layerSum << " vs " << bareSum << '\n';
            return 1;
        }
        out << "rows " << rowCount << ", rounds " << rounds << '\n'
            << "layer median ms " << median(layer) << '\n'
            << "bare  median ms " << median(bare) << '\n'
            << "ratio layer/bare " << median(layer) / median(bare) << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
