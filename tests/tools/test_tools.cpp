/*
 * Runs the command-line tools as separate processes, each against a GB.INI written for the case.
 * One case gives salvoria-upgrade-passwords a password stored in the old masked form. It expects a
 * hash back that still accepts the same password under the same mask. The other case runs for both
 * tools with a GB.INI that names only the database path. Each tool must then exit with code 2,
 * report what is missing on stderr and create no database file.
 */
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/Helpers.h"
#include "data/Passwords.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode stays -1 when the process did not finish in time or did not exit normally, so a hang or
// crash never reads as code 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // Waits up to 120 seconds. On timeout the default Run with -1 and empty output is returned,
    // and QProcess kills the process when it is destroyed.
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    // QVERIFY returns from this void helper only, so a failed open skips the write and is recorded
    // while the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Latin-1, one byte per character.
    file.write(text.toLatin1());
}

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private slots:
    // The conversion reads the installation's GB.INI: its database, account and mask.
    void upgradePasswordsHashesTheOldFormWithTheInstallationsMask()
    {
        testsupport::TestDatabase database;
        // The same mask encodes the old password, goes into GB.INI for the tool and is given to
        // checkPassword, so all three agree.
        const quint8 mask = 85;
        setPassword(database, QStringLiteral("salvoria"), KennwortKodieren(QStringLiteral("Alt!9"), mask));
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("GB.INI")),
                  QStringLiteral("[PFAD]\nIBPfad=%1\n[DATENBANK]\nBenutzer=SYSDBA\nKennwort=x\n"
                                 "[SICHERHEIT]\nKennwortMaske=%2\n")
                      .arg(database.path())
                      .arg(mask));

        // The folder argument tells the tool where to find its GB.INI.
        const Run result = run(QStringLiteral(SALVORIA_UPGRADE_PASSWORDS), { folder.path() });

        QCOMPARE(result.exitCode, 0);
        // The tool's report must contain ": 1"; the full output is printed when it does not.
        QVERIFY2(result.out.contains(QStringLiteral(": 1")), qPrintable(result.out));
        const QString stored = testsupport::storedPassword(database, QStringLiteral("salvoria"));
        QVERIFY(isPasswordHash(stored));
        QCOMPARE(checkPassword(QStringLiteral("Alt!9"), stored, mask), PasswordCheck::Accepted);
    }

    void toolsWithoutAnAccountSayWhatIsMissing_data()
    {
        QTest::addColumn<bool>("createdb");
        QTest::newRow("salvoria-upgrade-passwords") << false;
        QTest::newRow("salvoria-createdb") << true;
    }
    void toolsWithoutAnAccountSayWhatIsMissing()
    {
        QFETCH(bool, createdb);
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("gb.fdb"));
        // Only the [PFAD] section is written, so no account and password are available to the
        // tool.
        writeFile(folder.filePath(QStringLiteral("GB.INI")), QStringLiteral("[PFAD]\nIBPfad=%1\n").arg(database));
        // The tools read GB.INI beside themselves unless told another folder.
        const QString tool = folder.filePath(createdb ? QStringLiteral("salvoria-createdb")
                                                      : QStringLiteral("salvoria-upgrade-passwords"));
        QVERIFY(QFile::copy(createdb ? QStringLiteral(SALVORIA_CREATEDB) : QStringLiteral(SALVORIA_UPGRADE_PASSWORDS),
                            tool));

        // Only createdb gets the database path as an argument; the upgrade tool gets none.
        const Run result = run(tool, createdb ? QStringList { database } : QStringList {});

        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(QStringLiteral("Datenbankkonto")) && result.err.contains(QStringLiteral("GB.INI")),
                 qPrintable(result.err));
        // Neither tool may create the database file when the account is missing.
        QVERIFY(!QFile::exists(database));
    }

private:
    // Uses its own connection and commits, so the tool's separate process reads the new PW value.
    static void setPassword(const testsupport::TestDatabase& database, const QString& name, const QString& value)
    {
        db::Connection connection(database.params());
        db::Transaction transaction(connection);
        db::Query update(transaction, QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = :N"));
        update.bind(QStringLiteral("PW"), value).bind(QStringLiteral("N"), name);
        update.execute();
        transaction.commit();
    }
};

QTEST_GUILESS_MAIN(TestTools)
#include "test_tools.moc"
