/*
 * Tests what happens when writes fail: a db::WriteUnit left without commit, refusals turned into
 * German text by saveFailureMessage, a lock conflict, and an attachment ended from outside. Each
 * test gets its own testsupport::AttachedDatabase in init. failureOf hands back the error of a
 * statement that must fail, and results are read through a second attachment that sees only
 * committed rows.
 */
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"

#include <QtTest>

using db::Query;

namespace {

// The error the statement raises; the test fails when it raises none.
db::Error failureOf(db::Transaction& transaction, const QString& sql)
{
    try {
        Query(transaction, sql).execute();
    } catch (const db::Error& error) {
        // Returned by value, so the error outlives the Query that raised it.
        return error;
    }
    // Reached only when the statement succeeded; the exception leaves the test slot, and QtTest
    // counts that as a failure.
    throw std::runtime_error(("no failure: " + sql).toStdString());
}

} // namespace

// Writes that fail leave nothing behind, are told in German, and a lost attachment comes back.
class TestWriteSafety : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_world = std::make_unique<testsupport::AttachedDatabase>();
    }
    void cleanup() { m_world.reset(); }

    void aUnitLeftWithoutCommitLeavesNothingPending()
    {
        {
            // The unit wraps the shared transaction: leaving its scope without commit must drop
            // 'Halb', while the next unit's commit keeps 'Ganz'.
            db::WriteUnit unit(m_world->transaction);
            Query(m_world->transaction, QStringLiteral("insert into ARZT (NAME) values ('Halb')")).execute();
            // leaves without commit, as when a later statement of the save fails
        }
        {
            db::WriteUnit unit(m_world->transaction);
            Query(m_world->transaction, QStringLiteral("insert into ARZT (NAME) values ('Ganz')")).execute();
            unit.commit();
        }
        db::Connection other(m_world->database.params());
        db::Transaction read(other);
        QCOMPARE(testsupport::scalar(read, QStringLiteral("select count(*) from ARZT where NAME = 'Halb'")), 0);
        QCOMPARE(testsupport::scalar(read, QStringLiteral("select count(*) from ARZT where NAME = 'Ganz'")), 1);
    }

    void refusalsAreToldInGermanNamingTheField_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        const QString notSaved = QStringLiteral(" Die Daten wurden NICHT gespeichert.");
        // The setup row makes the second, identical insert a duplicate key.
        QTest::newRow("duplicate key")
            << "insert into BENUTZER (LOGNAME, PIDNR) values ('otto', 1)"
            << "insert into BENUTZER (LOGNAME, PIDNR) values ('otto', 1)"
            << "Es gibt bereits einen Datensatz mit demselben Wert im Feld „Anmelde-Name“." + notSaved;
        QTest::newRow("missing value") << QString() << "insert into BENUTZER (LOGNAME, PIDNR) values (null, 1)"
                                       << "Das Feld „Anmelde-Name“ muss ausgefüllt werden." + notSaved;
        // A 31-character name the test expects the column to refuse as too long; this message
        // names no field.
        QTest::newRow("too long") << QString() << "insert into BENUTZER (LOGNAME, PIDNR) values ('"
                + QString(31, u'x') + "', 1)"
                                  << "Ein eingegebener Text ist länger, als die Datenbank ihn speichern kann." + notSaved;
    }
    void refusalsAreToldInGermanNamingTheField()
    {
        QFETCH(QString, setup);
        QFETCH(QString, statement);
        QFETCH(QString, message);
        if (!setup.isEmpty())
            Query(m_world->transaction, setup).execute();
        const db::Error error = failureOf(m_world->transaction, statement);
        // Maps the column the database names to a field label; only LOGNAME has one, and other
        // columns get the empty string.
        const QString told = saveFailureMessage(error, [](const QString& column) {
            return column == QLatin1String("LOGNAME") ? QStringLiteral("Anmelde-Name") : QString();
        });
        QCOMPARE(told, message);
    }

    void aLockConflictIsToldInGerman()
    {
        Query(m_world->transaction, QStringLiteral("insert into ARZT (NAME) values ('Alt')")).execute();
        // Committed so the other attachment can see and update the row.
        m_world->transaction.commitRetaining();
        db::Connection other(m_world->database.params());
        db::Transaction holding(other);
        // Left uncommitted, so holding keeps the row locked while this test's transaction tries to
        // write it.
        Query(holding, QStringLiteral("update ARZT set NAME = 'Neu'")).execute();

        const db::Error error = failureOf(m_world->transaction, QStringLiteral("update ARZT set NAME = 'Mein'"));
        QVERIFY(error.isLockConflict());
        QCOMPARE(saveFailureMessage(error),
                 QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet. Die Daten wurden "
                                "NICHT gespeichert. Bitte versuchen Sie es gleich noch einmal."));
    }

    void aLostAttachmentIsToldAndAttachedAnew()
    {
        Query prepared(m_world->transaction, QStringLiteral("insert into ARZT (NAME) values (:NAME)"));
        prepared.bind(QStringLiteral("NAME"), QStringLiteral("Vorher")).execute();
        m_world->transaction.commitRetaining();
        // This attachment's own number, used to remove it from mon$attachments.
        const qint64 own = testsupport::scalar(m_world->transaction, QStringLiteral("select current_connection from rdb$database"));

        // What a server shutdown or a broken network does to the attachment.
        {
            db::Connection admin(m_world->database.params());
            db::Transaction kill(admin);
            // Deleting its row from mon$attachments through another attachment makes the server
            // end that attachment.
            Query(kill, QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID")).bind(0, own).execute();
            kill.commit();
        }
        try {
            db::WriteUnit unit(m_world->transaction);
            // The statement prepared before the loss now runs on the ended attachment, so the
            // write is expected to fail.
            prepared.bind(QStringLiteral("NAME"), QStringLiteral("Verloren")).execute();
            unit.commit();
            QFAIL("a write on the lost attachment succeeded");
        } catch (const db::Error& error) {
            QVERIFY2(error.isConnectionLost(), qPrintable(error.message()));
            QVERIFY(m_world->connection.isLost());
            QVERIFY(saveFailureMessage(error).contains(connectionLostMessage()));
        }

        // The next use attaches anew; statements prepared before are prepared again.
        {
            db::WriteUnit unit(m_world->transaction);
            // The same prepared Query is reused and is expected to succeed on the new attachment.
            prepared.bind(QStringLiteral("NAME"), QStringLiteral("Nachher")).execute();
            unit.commit();
        }
        QVERIFY(!m_world->connection.isLost());
        db::Connection other(m_world->database.params());
        db::Transaction read(other);
        // Two rows, 'Vorher' and 'Nachher': the write on the lost attachment left nothing.
        QCOMPARE(testsupport::scalar(read, QStringLiteral("select count(*) from ARZT")), 2);
        QCOMPARE(testsupport::scalar(read, QStringLiteral("select count(*) from ARZT where NAME = 'Nachher'")), 1);
    }

private:
    std::unique_ptr<testsupport::AttachedDatabase> m_world;
};

QTEST_GUILESS_MAIN(TestWriteSafety)
#include "test_write_safety.moc"
