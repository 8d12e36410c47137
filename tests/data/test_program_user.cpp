#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/session/UserCheck.h"

#include <QProcess>
#include <QScopeGuard>
#include <QUuid>
#include <QtTest>

// The restricted database user of db/create-program-user.sh on the Firebird server: it can do
// all the program does with its data, nothing to the database's structure, and nothing to
// the change log but read it.
class TestProgramUser : public QObject {
    Q_OBJECT

private slots:
    void programUserWorksWithTheDataButCannotChangeTheSchema()
    {
        testsupport::ServerDatabase database;
        const db::ConnectionParams admin = database.params();
        const QString name = QStringLiteral("SALV_") + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
        const QString password = QStringLiteral("Kw'1 test");
        QProcess script;
        script.start(QStringLiteral("bash"), { QStringLiteral(SALVORIA_SOURCE_DIR "/db/create-program-user.sh"),
                                               admin.location, name });
        script.write((admin.password + u'\n' + password + u'\n').toUtf8());
        script.closeWriteChannel();
        QVERIFY(script.waitForFinished(60000));
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());

        // The user lives in the server's security database, not in the test's file.
        const auto dropUser = qScopeGuard([&] {
            try {
                db::Connection connection(admin);
                db::Transaction transaction(connection);
                db::Query(transaction, QStringLiteral("drop user ") + name).execute();
                transaction.commit();
            } catch (const db::Error& error) {
                qWarning("test user %s left on the server: %s", qPrintable(name), error.what());
            }
        });

        db::Connection connection({ admin.location, name, password });
        {
            db::Transaction transaction(connection);
            QCOMPARE(checkUser(transaction, QStringLiteral("salvoria"), QStringLiteral("salvoria"), 170).outcome,
                     UserCheckResult::Outcome::SignedIn);
            db::Query(transaction, QStringLiteral("insert into PATIENT (NAME, VORNAME) values ('Berg', 'Anna')")).execute();
            db::Query(transaction, QStringLiteral("update BENUTZER set RKOSTEN = 'N' where LOGNAME = 'salvoria'")).execute();
            db::Query(transaction, QStringLiteral("delete from LAND where LAND = 'CH'")).execute();
            db::Query key(transaction, QStringLiteral("select gen_id(GEN_PATIENTID, 0) from RDB$DATABASE"));
            key.execute();
            QVERIFY(key.next());
            QCOMPARE(key.integer(0), 2);
            db::Query added(transaction, QStringLiteral("select count(*) from PATIENT where NAME = 'Berg'"));
            added.execute();
            QVERIFY(added.next());
            QCOMPARE(added.integer(0), 1);
            // Its writes reach the change log through the triggers, under its own name.
            db::Query logged(transaction, QStringLiteral("select count(*) from AENDERUNG where BENUTZER = :N"));
            logged.bind(QStringLiteral("N"), name);
            logged.execute();
            QVERIFY(logged.next());
            QCOMPARE(logged.integer(0), 3);
            transaction.commit();
        }
        // The log is only read: no entry can be removed, altered or made up.
        for (const char* write : { "delete from AENDERUNG", "update AENDERUNG set BENUTZER = 'jemand'",
                                   "insert into AENDERUNG (AEIDNR, ZEITPUNKT, BENUTZER, TABELLE, ART) "
                                   "values (0, current_timestamp, 'jemand', 'ARZT', 'Neu')" }) {
            db::Transaction attempt(connection);
            QVERIFY_THROWS_EXCEPTION(db::Error, db::Query(attempt, QString::fromLatin1(write)).execute());
            attempt.rollback();
        }
        for (const char* ddl : { "create table FREMD (A integer)", "drop table LAND",
                                 "alter table BENUTZER add FREMD integer", "create user FREMD password 'x'" }) {
            // Firebird checks metadata changes when they are committed.
            const auto change = [&connection, ddl] {
                db::Transaction attempt(connection);
                db::Query(attempt, QString::fromLatin1(ddl)).execute();
                attempt.commit();
            };
            QVERIFY_THROWS_EXCEPTION(db::Error, change());
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramUser)
#include "test_program_user.moc"
