// Backs up a database with 100,000 measured values through the program's services-manager
// backup and through the gbak tool on the same machine, a few rounds each, and prints the
// median times and the ratio program/gbak (goal: at most 1.2). Both ways are measured for an
// embedded database file and for the same kind of database on the local Firebird server.
//   bench_backup [ROUNDS]

#include "BenchSupport.h"

#include "data/backup/DatabaseBackup.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Each database gets this many rows, and the heading prints the same number.
constexpr int rowCount = 100000;

// Builds one insert into MESSWERTE that fills the date, time, patient and text columns plus 17
// value columns, all derived from the row number i. The date is i modulo 3650 days after the start
// date, so the rows spread over about ten years. PIDNR cycles through 1 to 5, and every row has
// GELOESCHT 'N'.
void fillMeasuredValues(db::Connection& connection)
{
    QString columns;
    QString values;
    for (const char* c : { "TEMPERATUR", "BLUTDRUCKSYS", "BLUTDRUCKDIA", "PULS", "KOERPERGEWICHT", "BLUTZUCKER",
                           "AUGENDRUCKRE", "AUGENDRUCKLI", "CHOLESTERIN", "HDL", "LDL", "TRIGLYCERIDE",
                           "HAEMATOKRIT", "HAEMOGLOBIN", "LEUKOZYTEN", "ERYTHROZYTEN", "THROMBOZYTEN" }) {
        // The columns and values strings grow in step, so the n-th column name pairs with the n-th
        // value expression. Each part starts with ", " so it follows GELOESCHT and 'N' in the
        // statement.
        columns += QStringLiteral(", ") + QLatin1String(c);
        // Every value column gets the same expression. For i = 10 it gives 3650 + mod(70, 97) =
        // 3720, and in general the values stay between 3650 and 3746.
        values += QStringLiteral(", 3650 + mod(i * 7, 97)");
    }
    benchsupport::fill(connection,
                       QStringLiteral("insert into MESSWERTE (DATUM, ZEIT, PIDNR, GIDNR, ZUSATZ1, ZUSATZ2, GELOESCHT%1)")
                           .arg(columns),
                       QStringLiteral("rows_ as (select i from numbers where i < :COUNT) "
                                      "select dateadd(mod(i, 3650) day to date '2015-01-01'), time '07:30:00', "
                                      "mod(i, 5) + 1, 1, 'Ferritin', 'Vitamin D', 'N'%1 from rows_")
                           .arg(values),
                       rowCount);
}

// Looks on PATH first, then in two fixed install folders. It returns an empty string when none
// holds an executable gbak, and main then stops with exit code 1.
QString gbakProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    if (!found.isEmpty())
        return found;
    for (const char* path : { "/usr/lib/firebird/3.0/bin/gbak", "/opt/firebird/bin/gbak" }) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    }
    return {};
}

void runGbak(const QString& gbak, const QStringList& arguments)
{
    QProcess process;
    process.start(gbak, arguments);
    // Waiting with -1 has no time limit. A gbak that fails to start, crashes or exits nonzero
    // throws, with its standard error and standard output joined into the message.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(("gbak failed: " + process.readAllStandardError() + process.readAllStandardOutput())
                                     .toStdString());
}

// Holds the median milliseconds of each way and the file sizes of the last round only.
struct Measured {
    double program;
    double gbak;
    qint64 programBytes;
    qint64 gbakBytes;
};

// Each round writes a fresh file, so neither way ever finds its target already there.
Measured measure(int rounds, const db::ConnectionParams& database, const QString& folder,
                 const QString& gbak, const QStringList& gbakArguments)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    Measured result {};
    // Each round times the program's backup before gbak, always in that order. The sizes are
    // overwritten every round, so only the last round's sizes remain. Both files are removed so
    // the folder never holds more than one round's backups.
    for (int round = 0; round < rounds; ++round) {
        const QString programFile = folder + QStringLiteral("/program-%1.fbk").arg(round);
        const QString gbakFile = folder + QStringLiteral("/gbak-%1.fbk").arg(round);
        ours.push_back(benchsupport::timed([&] { db::backup::backupDatabase(database, programFile); }));
        theirs.push_back(benchsupport::timed([&] { runGbak(gbak, gbakArguments + QStringList { gbakFile }); }));
        result.programBytes = QFileInfo(programFile).size();
        result.gbakBytes = QFileInfo(gbakFile).size();
        QFile::remove(programFile);
        QFile::remove(gbakFile);
    }
    result.program = benchsupport::median(ours);
    result.gbak = benchsupport::median(theirs);
    return result;
}

void print(QTextStream& out, const QString& title, const QString& gbakCall, const Measured& m)
{
    // The ratio divides the program's median by gbak's. For example, 1200 ms against 1000 ms
    // prints 1.20, which just meets the goal.
    out << title << "\n"
        << "  program (services manager): " << QString::number(m.program, 'f', 1) << " ms, " << m.programBytes
        << " bytes\n"
        << "  " << gbakCall << ": " << QString::number(m.gbak, 'f', 1) << " ms, " << m.gbakBytes << " bytes\n"
        << "  ratio program/gbak: " << QString::number(m.program / m.gbak, 'f', 2) << " (goal <= 1.2)\n";
    // Flushing shows each result before the next, longer measurement starts.
    out.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    // Uses 5 rounds when none is given on the command line.
    const int rounds = benchsupport::roundsAsked(argc, argv, 5);
    const QString gbak = gbakProgram();
    if (gbak.isEmpty()) {
        out << "gbak was not found (PATH, /usr/lib/firebird/3.0/bin, /opt/firebird/bin): nothing to compare with.\n";
        return 1;
    }
    out << "backup of MESSWERTE with " << rowCount << " rows, median of " << rounds << " rounds; gbak: " << gbak
        << "\n";

    try {
        QTemporaryDir local;
        // The embedded file is opened with SYSDBA and an empty password.
        const db::ConnectionParams embedded { local.filePath(QStringLiteral("gb.fdb")), QStringLiteral("SYSDBA"),
                                              QString() };
        db::createDatabase(embedded);
        {
            // The filling connection lives only in this block, so it is closed before the backups
            // are timed.
            db::Connection connection(embedded);
            fillMeasuredValues(connection);
        }
        print(out, QStringLiteral("embedded database file"), QStringLiteral("gbak -b FILE"),
              measure(rounds, embedded, local.path(), gbak, { QStringLiteral("-b"), embedded.location }));

        // A server of the benchmark's own, as the tests start it; the machine's service is left alone.
        QTemporaryDir serverDir;
        // Runs the test server script with the command and the server folder, and returns the
        // script's exit code.
        const auto control = [&](const char* command) {
            return QProcess::execute(QStringLiteral("bash"), { QStringLiteral(SALVORIA_TEST_SERVER_SCRIPT),
                                                               QString::fromLatin1(command), serverDir.path() });
        };
        if (control("start") != 0)
            throw std::runtime_error("the benchmark's Firebird server did not start");
        // The guard stops the server on every way out of the try block, including exceptions
        // thrown after the start.
        const auto stopServer = qScopeGuard([&] { control("stop"); });
        // Reads a file that the script left in the server folder, such as port or password,
        // without its line end. A file that cannot be opened gives an empty string.
        const auto read = [&](const char* name) {
            QFile file(serverDir.filePath(QString::fromLatin1(name)));
            file.open(QIODevice::ReadOnly);
            return QString::fromUtf8(file.readAll()).trimmed();
        };
        const QString host = QStringLiteral("localhost/") + read("port");
        const QString serverFolder = serverDir.filePath(QStringLiteral("databases"));
        const QString serverFile = serverFolder + QStringLiteral("/gb.fdb");
        // The location joins host and path, e.g. "localhost/PORT:<serverDir>/databases/gb.fdb".
        const db::ConnectionParams server { host + u':' + serverFile, QStringLiteral("SYSDBA"), read("password") };
        db::createDatabase(server);
        {
            db::Connection connection(server);
            fillMeasuredValues(connection);
        }
        const QStringList account { QStringLiteral("-user"), server.user, QStringLiteral("-password"), server.password };
        // Here gbak goes through the same server's service manager, so it matches the program's
        // services-manager backup.
        print(out, QStringLiteral("database on the local server"), QStringLiteral("gbak -b -se localhost/PORT:service_mgr"),
              measure(rounds, server, serverFolder, gbak,
                      QStringList { QStringLiteral("-b"), QStringLiteral("-se"), host + QStringLiteral(":service_mgr"),
                                    serverFile } + account));
        // Here gbak reads the database as a client over the network protocol. The program's backup
        // is timed again for this pairing.
        print(out, QStringLiteral("database on the local server, gbak through the network protocol"),
              QStringLiteral("gbak -b localhost/PORT:FILE"),
              measure(rounds, server, serverFolder, gbak, QStringList { QStringLiteral("-b"), server.location } + account));
        // The database is dropped while the server still runs, because the stop guard only fires
        // when the try block ends.
        db::Connection(server).dropDatabase();
    } catch (const db::Error& error) {
        out << "failed: " << error.message() << "\n";
        return 1;
    } catch (const std::exception& error) {
        out << "failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
