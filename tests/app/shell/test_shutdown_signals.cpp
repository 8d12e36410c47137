#include "ShellFixture.h"
#include "TestDatabase.h"
#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>

using shelltest::ProgramFolder;

namespace {

// Bounds for "it happened at all", far above what a run takes.
constexpr int readyWithin = 120000;
constexpr int endedWithin = 30000;

} // namespace

// The real program in a process of its own, signed in, with a modal editor open and a
// name typed into it: the signals that end a desktop session or come from kill, and a
// shutdown the database client starts itself on such a signal, end the program at once
// and cleanly, and nothing of the editor is stored.
class TestShutdownSignals : public QObject {
    Q_OBJECT

private slots:
    void endsCleanlyWithAnEditorOpen_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("ending");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "signal";
        QTest::newRow("SIGINT") << int(SIGINT) << "signal";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "signal";
        QTest::newRow("database client shutdown") << 0 << "clientshutdown";
    }
    void endsCleanlyWithAnEditorOpen()
    {
        QFETCH(int, signal);
        QFETCH(QString, ending);
        testsupport::TestDatabase database;
        ProgramFolder folder;
        const QString program = folder.filePath(QStringLiteral("salvoria"));
        QVERIFY(QFile::copy(QStringLiteral(SALVORIA_PROGRAM), program));
        folder.writeIni(QStringLiteral("[PFAD]\nIBPfad=%1\n[DATENBANK]\nBenutzer=SYSDBA\nKennwort=x\n"
                                       "[HINWEISE]\nHINWEIS1=N\n"
                                       "[TERMINANZEIGE]\nTerminVorschau=NEIN\n")
                            .arg(database.path()));

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SIGNIN_DRIVER_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("salvoriadriver:") + ending);
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(folder.path());
        run.start(program, {});
        QVERIFY(run.waitForStarted());

        QByteArray output;
        const QDeadlineTimer deadline(readyWithin);
        while (!output.contains("ready\n") && run.state() == QProcess::Running && !deadline.hasExpired()) {
            run.waitForReadyRead(int(deadline.remainingTime()));
            output += run.readAllStandardOutput();
        }
        if (!output.contains("ready\n")) {
            run.kill();
            run.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("the editor never opened: %1")
                                 .arg(QString::fromLocal8Bit(run.readAllStandardError()))));
        }

        if (signal != 0)
            QCOMPARE(::kill(pid_t(run.processId()), signal), 0);
        const bool ended = run.waitForFinished(endedWithin);
        if (!ended) {
            run.kill();
            run.waitForFinished();
        }
        QVERIFY2(ended, "the program kept running");
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);

        // The database is free again and holds nothing of the open editor.
        db::Connection connection(database.params());
        db::Transaction transaction(connection);
        db::Query unsaved(transaction, QStringLiteral("select count(*) from PATIENT where NAME = 'Ungespeichert'"));
        unsaved.execute();
        QVERIFY(unsaved.next());
        QCOMPARE(unsaved.integer(0), 0);
    }
};

QTEST_GUILESS_MAIN(TestShutdownSignals)
#include "test_shutdown_signals.moc"
