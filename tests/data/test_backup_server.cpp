/*
 * Tests backup and restore done by a Firebird server on a database it hosts. Each test creates a
 * `ServerDatabase`, has the server write a `.fbk` into `testsupport::testserver::folder()`, then
 * restores it to a new file in that folder under the host prefix. The test process opens,
 * truncates and checks these files by the same path, so the server folder must be reachable
 * locally. Backup files are collected in `m_leftovers` and deleted in `cleanupTestCase`; a
 * restored database is dropped by the test that made it.
 */
#include "TableContents.h"
#include "TestDatabase.h"

#include "data/backup/DatabaseBackup.h"
#include "data/backup/DatabaseRestore.h"
#include "data/firebird/DbError.h"

#include <QFile>
#include <ibase.h>
#include <QUuid>
#include <QtTest>

using namespace db::backup;

// A database on the server, backed up and restored by the server itself.
class TestBackupServer : public QObject {
    Q_OBJECT

private slots:
    void theServerBacksUpAndRestoresEveryRow()
    {
        testsupport::ServerDatabase database;
        db::Connection connection(database.params());
        db::Transaction transaction(connection);
        backuptest::fillEveryTable(transaction, 2);

        // The server writes and reads the backup, in a folder its own user can write.
        const QString backupFile = serverFile(QStringLiteral(".fbk"));
        const BackupOutcome backup = backupDatabase(database.params(), backupFile);
        m_leftovers << backupFile;
        QVERIFY(backup.bytes > 0);

        db::ConnectionParams target = database.params();
        const QString restoredFile = serverFile(QStringLiteral(".fdb"));
        target.location = host() + restoredFile;
        const RestoreOutcome restore = restoreDatabase(target, backupFile);
        // The count of 40 is the records' 38 tables plus the change log and the schema version, as
        // in `test_firebird`.
        QCOMPARE(restore.tables, 40);

        const QMap<QString, QStringList> original = backuptest::tableContents(transaction);
        {
            db::Connection restoredConnection(target);
            QVERIFY(!restoredConnection.isEmbedded());
            db::Transaction restoredTransaction(restoredConnection);
            QCOMPARE(backuptest::tableContents(restoredTransaction), original);
        }
        QVERIFY(original.value(QStringLiteral("MESSWERTE")).size() == 2);
        // The restored file was not added to `m_leftovers`, so the test drops it here.
        db::Connection(target).dropDatabase();
    }

    void aTruncatedBackupLeavesNoDatabaseOnTheServer()
    {
        testsupport::ServerDatabase database;
        const QString backupFile = serverFile(QStringLiteral(".fbk"));
        backupDatabase(database.params(), backupFile);
        m_leftovers << backupFile;
        QFile file(backupFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Cutting the file to half its size lets the restore start and then fail partway.
        QVERIFY(file.resize(file.size() / 2));
        file.close();

        db::ConnectionParams target = database.params();
        target.location = host() + serverFile(QStringLiteral(".fdb"));
        try {
            restoreDatabase(target, backupFile);
            QFAIL("a truncated backup was restored");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("Die Datensicherung „%1“ konnte nicht zurückgespielt werden").arg(backupFile)),
                     qPrintable(error.message()));
        }
        // Stripping the host prefix gives the plain path on the server, which must not exist after
        // the failed restore.
        QVERIFY(!QFile::exists(target.location.mid(host().size())));
        try {
            db::Connection gone(target);
            QFAIL("the half-restored database is still there");
        } catch (const db::Error& error) {
            // Without this, a half-written file could still be attachable; the attach must fail
            // with `isc_io_error`.
            QVERIFY2(error.hasCode(isc_io_error), qPrintable(error.message()));
        }
    }

    void restoreRefusesAnExistingServerDatabase()
    {
        testsupport::ServerDatabase database;
        const QString backupFile = serverFile(QStringLiteral(".fbk"));
        backupDatabase(database.params(), backupFile);
        m_leftovers << backupFile;
        try {
            // The restore target is the live source database itself; it must be refused, not
            // overwritten.
            restoreDatabase(database.params(), backupFile);
            QFAIL("an existing database was overwritten");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(), QStringLiteral("Die Datenbank „%1“ gibt es bereits; sie wird nicht überschrieben.")
                                          .arg(database.params().location));
        }
        // A fresh connection shows the original is intact: `BENUTZER` still holds exactly one row.
        db::Connection still(database.params());
        db::Transaction transaction(still);
        QCOMPARE(testsupport::scalar(transaction, QStringLiteral("select count(*) from BENUTZER")), qint64(1));
    }

    void cleanupTestCase()
    {
        for (const QString& file : m_leftovers)
            QFile::remove(file);
    }

private:
    static QString host() { return testsupport::testserver::prefix(); }
    static QString serverFile(const QString& suffix)
    {
        // A UUID without braces gives every backup and restore target its own name, so tests and
        // runs never collide.
        return testsupport::testserver::folder() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
    }

    QStringList m_leftovers;
};

QTEST_GUILESS_MAIN(TestBackupServer)
#include "test_backup_server.moc"
