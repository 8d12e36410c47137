/*
 * Runs the backup and restore functions against an embedded Firebird database and checks the files
 * they write and the cases they refuse. initTestCase fills one attached database, adds a view and
 * writes a backup whose file and progress lines later cases share, so it must run first. Restores
 * are compared row by row through tableContents. Crafted and damaged backups must throw db::Error
 * and leave no target file, and no existing file may be overwritten. Further cases cover how
 * backup files are kept, named and given a default folder.
 */
#include "TableContents.h"
#include "TestDatabase.h"

#include "data/PrivateFiles.h"
#include "data/backup/BackupFiles.h"
#include "data/backup/DatabaseBackup.h"
#include "data/backup/DatabaseRestore.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace db::backup;

namespace {

// Gives an empty array for a file that cannot be opened, so a vanished file fails a compare with
// an earlier hash.
QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Truncates any earlier content; an empty array leaves a zero-byte file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Makes the process's standard input a pipe that stays open and silent, for one scope.
class SilentInput {
public:
    // The write end stays open in m_pipe[1], so a read on standard input blocks instead of seeing
    // end of file.
    SilentInput()
    {
        QVERIFY(::pipe(m_pipe) == 0);
        // The old standard input is kept as a duplicate so the destructor can put it back.
        m_saved = ::dup(STDIN_FILENO);
        ::dup2(m_pipe[0], STDIN_FILENO);
    }
    // Puts standard input back first, then closes the saved copy and both pipe ends.
    ~SilentInput()
    {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }

private:
    int m_pipe[2] {};
    int m_saved = -1;
};

db::ConnectionParams embedded(const QString& path)
{
    return { path, QStringLiteral("SYSDBA"), QString() };
}

} // namespace

// Backups of an embedded database written and read back through the services manager.
class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One filled database and its backup serve every case; the original stays attached
        // throughout, as the program keeps it while it backs it up.
        db::Transaction& transaction = m_original.transaction;
        // Two rows per table; restoreGivesBackEveryRowOfEveryTable later demands at least two in
        // each table except SCHEMAVERSION, which fillEveryTable skips.
        backuptest::fillEveryTable(transaction, 2);
        // A view has rows to show but none of its own: the check after a restore must tell it apart.
        db::Query(transaction, QStringLiteral("create view PATIENTNAMEN as select NAME from PATIENT")).execute();
        transaction.commitRetaining();
        m_backupFile = m_dir.filePath(QStringLiteral("gb.fbk"));
        // The backup is taken while the database stays attached; each progress line is stored for
        // backupReportsEveryTableAsItGoes.
        const BackupOutcome outcome = backupDatabase(m_original.database.params(), m_backupFile,
                                                     [this](const QString& line) { m_backupLines << line; });
        QCOMPARE(outcome.file, m_backupFile);
        // The reported size must equal the file on disk, and the next check requires it to be more
        // than zero.
        QCOMPARE(outcome.bytes, QFileInfo(m_backupFile).size());
        QVERIFY(outcome.bytes > 0);
    }

    void backupReportsEveryTableAsItGoes()
    {
        const QStringList tables = backuptest::userTables(m_original.transaction);
        // 40 user tables; the view from initTestCase is not among them, because userTables leaves
        // views out.
        QCOMPARE(tables.size(), 40);
        for (const QString& table : tables) {
            // The table name must end the line, trailing blanks aside, so PATIENT cannot match a
            // line that names a longer table starting with PATIENT.
            const QRegularExpression written(QStringLiteral("writing data for table %1\\s*$").arg(table));
            QVERIFY2(std::any_of(m_backupLines.cbegin(), m_backupLines.cend(),
                                 [&](const QString& line) { return written.match(line).hasMatch(); }),
                     qPrintable(table));
        }
    }

    void restoreGivesBackEveryRowOfEveryTable()
    {
        const QString target = m_dir.filePath(QStringLiteral("restored.fdb"));
        QStringList lines;
        const RestoreOutcome outcome = restoreDatabase(embedded(target), m_backupFile,
                                                       [&](const QString& line) { lines << line; });
        QCOMPARE(outcome.database, target);
        // Only the 40 tables count here, not the view.
        QCOMPARE(outcome.tables, 40);
        QVERIFY(!lines.isEmpty());

        const QMap<QString, QStringList> original = backuptest::tableContents(m_original.transaction);
        qint64 originalRows = 0;
        for (const QStringList& rows : original)
            originalRows += rows.size();
        // The reported row count must equal the sum of rows over every table of the original.
        QCOMPARE(outcome.rows, originalRows);
        db::Connection connection(embedded(target));
        db::Transaction transaction(connection);
        const QMap<QString, QStringList> restored = backuptest::tableContents(transaction);
        // Equal keys show that no table went missing and that none, such as the view, came back as
        // a table.
        QCOMPARE(restored.keys(), original.keys());
        for (const QString& table : original.keys()) {
            // Without this, tables left empty on both sides would compare equal and pass.
            QVERIFY2(original[table].size() >= (table == QLatin1String("SCHEMAVERSION") ? 1 : 2), qPrintable(table));
            QCOMPARE(restored[table], original[table]);
        }
    }

    // Health records are the owner's alone, whatever the home folder lets other users see.
    void databasesBackupsAndTheirFolderAreForTheirOwnerOnly()
    {
        const auto mode = [](const QString& path) {
            // Only the permission bits are compared; -1 when stat fails makes a missing file fail
            // the compare.
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
        };
        // Read and write for the owner alone.
        const int file = 0600;
        QCOMPARE(mode(m_backupFile), file);

        const QString created = m_dir.filePath(QStringLiteral("neu.fdb"));
        db::createDatabase(embedded(created));
        QCOMPARE(mode(created), file);

        const QString restored = m_dir.filePath(QStringLiteral("zurueck.fdb"));
        restoreDatabase(embedded(restored), m_backupFile);
        QCOMPARE(mode(restored), file);

        const QString folder = m_dir.filePath(QStringLiteral("Sicherungen"));
        QVERIFY(privatefiles::makePrivateFolder(folder));
        // A folder needs the execute bit to be entered, hence 0700 where files get 0600.
        QCOMPARE(mode(folder), 0700);
    }

    // A backup made to look like the program's, with code of its own, is refused; its code
    // never runs, also not against the database the program has open.
    void aCraftedBackupIsRefusedAndItsCodeNeverRuns_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refusal");
        // %1 is later replaced by the open database's path, so the trigger would rename patients
        // in the database under test if it ever ran.
        QTest::newRow("trigger on connect reaching the open database")
            << "create trigger ANMELDUNG active on connect as begin execute statement "
               "'update PATIENT set VORNAME = ''Gekapert''' on external data source '%1' as user 'SYSDBA'; end"
            << "Programmcode";
        QTest::newRow("table trigger reaching outside")
            << "create trigger PATIENT_AUSSEN for PATIENT active after insert as begin execute statement "
               "'update PATIENT set VORNAME = ''Gekapert''' on external data source '%1' as user 'SYSDBA'; end"
            << "Programmcode";
        QTest::newRow("foreign table") << "create table GEHEIM (A integer)" << "fremde Tabelle GEHEIM";
        QTest::newRow("foreign column") << "alter table PATIENT add FREMD integer" << "fremde Spalte PATIENT.FREMD";
        QTest::newRow("newer schema") << "update SCHEMAVERSION set VERSION = VERSION + 1" << "neueren Version";
    }
    void aCraftedBackupIsRefusedAndItsCodeNeverRuns()
    {
        QFETCH(QString, code);
        QFETCH(QString, refusal);
        const QString crafted = m_dir.filePath(QStringLiteral("fremd.fdb"));
        const QString craftedBackup = m_dir.filePath(QStringLiteral("fremd.fbk"));
        const QString target = m_dir.filePath(QStringLiteral("fremd-zurueck.fdb"));
        // Every data row reuses these names, and backupNeverOverwritesAFile shows a backup refuses
        // an existing file, so the previous row's files are removed first.
        QFile::remove(crafted);
        QFile::remove(craftedBackup);
        // PATIENT as it stands before, to show afterwards that no crafted code touched it.
        const QStringList before = backuptest::tableContents(m_original.transaction).value(QStringLiteral("PATIENT"));
        db::createDatabase(embedded(crafted));
        {
            db::Connection connection(embedded(crafted));
            db::Transaction transaction(connection);
            db::Query(transaction, code.arg(m_original.database.path())).execute();
            transaction.commit();
        }
        // Backed up by the same function the program uses, so the crafted file looks like one of
        // its own backups.
        backupDatabase(embedded(crafted), craftedBackup);
        try {
            restoreDatabase(embedded(target), craftedBackup);
            QFAIL("a foreign backup was accepted");
        } catch (const db::Error& error) {
            // The message must name the reason, such as the foreign table GEHEIM, not merely
            // report a failure.
            QVERIFY2(error.message().contains(refusal), qPrintable(error.message()));
        }
        // A refused restore must not leave a partial database behind.
        QVERIFY(!QFileInfo::exists(target));
        m_original.transaction.commitRetaining();
        QCOMPARE(backuptest::tableContents(m_original.transaction).value(QStringLiteral("PATIENT")), before);
    }

    void damagedBackupsFailAndLeaveNoDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cut in half") << "half";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("empty") << "empty";
    }
    void damagedBackupsFailAndLeaveNoDatabase()
    {
        QFETCH(QString, kind);
        QFile source(m_backupFile);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        // Stays empty for the "empty" row, so that case writes a zero-byte backup.
        QByteArray damaged;
        if (kind == QLatin1String("half"))
            damaged = whole.left(whole.size() / 2);
        else if (kind == QLatin1String("garbage"))
            damaged = QByteArray("Das ist keine Datensicherung.\n").repeated(2000);
        const QString backup = m_dir.filePath(kind + QStringLiteral(".fbk"));
        writeFile(backup, damaged);
        const QString target = m_dir.filePath(kind + QStringLiteral("-restored.fdb"));

        // As when the program was started from a terminal: an input that never answers. The
        // engine must not wait on it for the next volume of a backup cut short.
        SilentInput silent;
        // SilentInput lives until the function ends, so it covers the restore and every check
        // after it.
        try {
            restoreDatabase(embedded(target), backup);
            QFAIL("a damaged backup was restored");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("Die Datensicherung „%1“ konnte nicht zurückgespielt werden").arg(backup)),
                     qPrintable(error.message()));
        }
        // A failed restore must leave no file at the target, also not a partial one.
        QVERIFY(!QFileInfo::exists(target));
    }

    void restoreNeverOverwritesAFile_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("the open database") << "original";
        QTest::newRow("a file that is no database") << "other";
    }
    void restoreNeverOverwritesAFile()
    {
        QFETCH(QString, existing);
        // The first row aims the restore at the very database the tests hold open.
        QString target = m_original.database.path();
        if (existing == QLatin1String("other")) {
            target = m_dir.filePath(QStringLiteral("notes.txt"));
            writeFile(target, "Meine Notizen");
        }
        // The hash and the table contents taken before the attempt must match those after it,
        // showing the refusal touched neither file nor data.
        const QByteArray before = hashOf(target);
        const QMap<QString, QStringList> contents = backuptest::tableContents(m_original.transaction);
        try {
            restoreDatabase(embedded(target), m_backupFile);
            QFAIL("an existing file was overwritten");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Die Datenbank „%1“ gibt es bereits; sie wird nicht überschrieben.").arg(target));
        }
        QCOMPARE(hashOf(target), before);
        QCOMPARE(backuptest::tableContents(m_original.transaction), contents);
    }

    void backupNeverOverwritesAFile()
    {
        const QString target = m_dir.filePath(QStringLiteral("taken.fbk"));
        writeFile(target, "schon da");
        try {
            backupDatabase(m_original.database.params(), target);
            QFAIL("an existing file was overwritten");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().contains(QStringLiteral("wird nicht überschrieben")), qPrintable(error.message()));
        }
        // The file still holds its own eight bytes, compared by their hash.
        QCOMPARE(hashOf(target), QCryptographicHash::hash("schon da", QCryptographicHash::Sha256));
    }

    void aBackupIntoAMissingFolderFailsAndLeavesNothing()
    {
        const QString target = m_dir.filePath(QStringLiteral("fehlt/gb.fbk"));
        try {
            backupDatabase(m_original.database.params(), target);
            QFAIL("a backup into a missing folder was reported");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().startsWith(
                         QStringLiteral("Die Datensicherung „%1“ konnte nicht erstellt werden").arg(target)),
                     qPrintable(error.message()));
        }
        // Nothing may be left at the target, not even an empty file.
        QVERIFY(!QFileInfo::exists(target));
    }

    void keepingTheNewestBackupsLeavesOtherFilesAlone()
    {
        QTemporaryDir folder;
        // Five files in the program's naming; keeping 3 must delete the one dated 2025-12-31 and
        // the plain 2026-01-02-0800, as the expected list shows.
        const QStringList ours { "salvoria-2025-12-31-2359.fbk", "salvoria-2026-01-02-0800.fbk",
                                 "salvoria-2026-01-02-0800-2.fbk", "salvoria-2026-01-02-0800-10.fbk",
                                 "salvoria-2026-02-01-0700.fbk" };
        // Names that differ by an extra extension, letter case, a word in place of the date,
        // another stem or another extension must all be left alone.
        const QStringList foreign { "salvoria-2020-01-01-0000.fbk.bak", "Salvoria-2020-01-01-0000.fbk",
                                    "salvoria-notizen.fbk", "alt.fbk", "gb.fdb" };
        for (const QString& name : ours + foreign)
            writeFile(folder.filePath(name), name.toLatin1());

        // Keeps the 3 newest and expects an empty list back.
        QCOMPARE(keepNewestBackups(folder.path(), 3), QStringList());
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        left.sort();
        QStringList expected = foreign + QStringList { "salvoria-2026-01-02-0800-2.fbk",
                                                        "salvoria-2026-01-02-0800-10.fbk",
                                                        "salvoria-2026-02-01-0700.fbk" };
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Files are kept by when they were written, and the one just written always stays, also
    // when older files carry later dates in their names (a wrong clock, a copied folder).
    void theBackupJustWrittenIsNeverDeleted()
    {
        QTemporaryDir folder;
        const QString fromTheFuture = folder.filePath(QStringLiteral("salvoria-2030-01-01-0000.fbk"));
        const QString older = folder.filePath(QStringLiteral("salvoria-2029-06-01-1200.fbk"));
        const QString justWritten = folder.filePath(QStringLiteral("salvoria-2026-12-13-0930.fbk"));
        for (const QString& path : { fromTheFuture, older, justWritten })
            writeFile(path, "sicherung");
        // Backdates the two older files: the one named 2030 gets a modification time 30 days ago,
        // the one named 2029 40 days ago, while the file just written keeps the current time.
        for (const auto& [path, days] : { std::pair { fromTheFuture, 30 }, std::pair { older, 40 } }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-days), QFileDevice::FileModificationTime));
        }
        // Keeping 2 keeps the file just written and the next newest by modification time, the one
        // named 2030; the one written 40 days ago goes, although its name's date is later than
        // that of the file just written.
        QCOMPARE(keepNewestBackups(folder.path(), 2, justWritten), QStringList());
        QVERIFY(QFileInfo::exists(justWritten));
        QVERIFY(QFileInfo::exists(fromTheFuture));
        QVERIFY(!QFileInfo::exists(older));
        // Keeping 1 leaves only the file just written, although its name carries the earliest date
        // of all.
        QCOMPARE(keepNewestBackups(folder.path(), 1, justWritten), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("salvoria-2026-12-13-0930.fbk") });
    }

    void newBackupNamesNeverTakeAnExistingFile()
    {
        QTemporaryDir folder;
        const QDateTime when(QDate(2026, 12, 13), QTime(9, 30, 41));
        const QString first = newBackupFile(folder.path(), when, true);
        // The seconds, 41 here, do not appear; the name holds only date, hours and minutes.
        QCOMPARE(first, folder.filePath(QStringLiteral("salvoria-2026-12-13-0930.fbk")));
        writeFile(first, "1");
        const QString second = newBackupFile(folder.path(), when, true);
        // With that name taken, the next one gets -2 before the extension.
        QCOMPARE(second, folder.filePath(QStringLiteral("salvoria-2026-12-13-0930-2.fbk")));
        writeFile(second, "2");
        // Both files come back, the first written before the second.
        QCOMPARE(backupFilesOldestFirst(folder.path()), (QStringList { first, second }));
    }

    void theDefaultFolderLiesBesideTheDatabase_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("folder");
        QTest::newRow("local") << "/home/familie/gb.fdb" << "/home/familie/Sicherungen";
        // For a server location the host before the colon is dropped, and the folder lies beside
        // the database's path on the server.
        QTest::newRow("server") << "praxis:/srv/firebird/gb.fdb" << "/srv/firebird/Sicherungen";
        // A Windows path keeps its drive letter and backslashes.
        QTest::newRow("windows server") << "praxis:C:\\Daten\\GB.FDB" << "C:\\Daten\\Sicherungen";
    }
    void theDefaultFolderLiesBesideTheDatabase()
    {
        QFETCH(QString, location);
        QFETCH(QString, folder);
        QCOMPARE(defaultBackupFolder(db::parseLocation(location)), folder);
    }

private:
    // Holds every file the cases write; it is removed together with the test object.
    QTemporaryDir m_dir;
    // The database every case reads or guards; initTestCase fills it, and it stays attached for
    // the whole run.
    testsupport::AttachedDatabase m_original;
    // Path of the backup written in initTestCase, read by later cases.
    QString m_backupFile;
    // The progress lines reported while that backup was written.
    QStringList m_backupLines;
};

QTEST_GUILESS_MAIN(TestBackup)
#include "test_backup.moc"
