/*
 * Checks behaviour that needs two separate attachments to one server database. The cases cover a
 * second writer meeting a row held by an uncommitted update, another attachment's committed insert
 * becoming visible, and the error for a wrong password. Each test builds its own
 * testsupport::ServerDatabase and opens every db::Connection from its params(), so the cases share
 * no data.
 */
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QtTest>

using db::Query;

// Cases that need two attachments through the Firebird server.
class TestFirebirdServer : public QObject {
    Q_OBJECT

private slots:
    void secondWriterFailsAtOnceWithLockConflict()
    {
        testsupport::ServerDatabase database;
        db::Connection first(database.params());
        db::Connection second(database.params());
        // The cases below only mean something against a server, so an embedded connection fails
        // the test here.
        QVERIFY(!first.isEmbedded());

        db::Transaction setup(first);
        Query(setup, QStringLiteral("insert into ARZT (NAME) values ('Alt')")).execute();
        setup.commit();

        db::Transaction a(first);
        db::Transaction b(second);
        // Transaction a updates the row and keeps it uncommitted, so b's update of the same row is
        // expected to throw a db::Error reporting a lock conflict instead of succeeding.
        Query(a, QStringLiteral("update ARZT set NAME = 'Erster'")).execute();
        Query update(b, QStringLiteral("update ARZT set NAME = 'Zweiter'"));
        try {
            update.execute();
            QFAIL("the second writer was not stopped");
        } catch (const db::Error& error) {
            QVERIFY2(error.isLockConflict(), qPrintable(error.message()));
        }
        a.commit();
        b.rollback();

        // This transaction starts after a committed, so it sees the first writer's value; b's
        // rolled-back update left nothing behind.
        db::Transaction check(second);
        Query read(check, QStringLiteral("select NAME from ARZT"));
        read.execute();
        QVERIFY(read.next());
        QCOMPARE(read.text(0), QStringLiteral("Erster"));
    }

    void committedRowsOfAnotherInstanceAreSeenOnNextRead()
    {
        testsupport::ServerDatabase database;
        db::Connection writer(database.params());
        db::Connection reader(database.params());
        db::Transaction write(writer);
        db::Transaction read(reader);
        Query count(read, QStringLiteral("select count(*) from PATIENT"));
        count.execute();
        QVERIFY(count.next());
        const qint64 before = count.integer(0);
        Query(write, QStringLiteral("insert into PATIENT (NAME) values ('Neu')")).execute();
        // commitRetaining makes the insert visible while write stays usable. The read transaction
        // stays open, and re-running the same prepared count in it is expected to give one more
        // row.
        write.commitRetaining();
        count.execute();
        QVERIFY(count.next());
        QCOMPARE(count.integer(0), before + 1);
    }

    void wrongPasswordGivesReadableError()
    {
        testsupport::ServerDatabase database;
        db::ConnectionParams params = database.params();
        params.password += QStringLiteral("-falsch");
        try {
            db::Connection connection(params);
            QFAIL("connected with a wrong password");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().contains(QStringLiteral("konnte nicht geöffnet werden")),
                     qPrintable(error.message()));
            QVERIFY(!error.isLockConflict());
        }
    }
};

QTEST_GUILESS_MAIN(TestFirebirdServer)
#include "test_firebird_server.moc"
