#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <QtTest>

using db::Query;

namespace {

// Who the log names for the last change of the table.
QString lastChanger(db::Connection& connection, const QString& table)
{
    db::Transaction transaction(connection);
    Query query(transaction, QStringLiteral("select first 1 BENUTZER from AENDERUNG where TABELLE = :T "
                                            "order by AEIDNR desc"));
    query.bind(QStringLiteral("T"), table);
    query.execute();
    const QString name = query.next() ? query.text(0) : QStringLiteral("<kein Eintrag>");
    query.close();
    transaction.commit();
    return name;
}

void write(db::Connection& connection, const QString& sql)
{
    db::Transaction transaction(connection);
    Query(transaction, sql).execute();
    transaction.commit();
}

} // namespace

// The program user is told the database per attachment: another client on the same server
// (a script, a second tool) is logged under its own database account.
class TestChangeLogServer : public QObject {
    Q_OBJECT

private slots:
    void eachAttachmentIsLoggedUnderItsOwnUser()
    {
        testsupport::ServerDatabase database;
        db::Connection program(database.params());
        db::Connection other(database.params());
        QVERIFY(!program.isEmbedded());
        program.setProgramUser(QStringLiteral("anna"));

        write(other, QStringLiteral("insert into KOSTEN (PIDNR, RE_BETRAG) values (1, 1250)"));
        QCOMPARE(lastChanger(program, QStringLiteral("KOSTEN")), database.params().user.toUpper());

        write(program, QStringLiteral("update KOSTEN set RE_BETRAG = 1300"));
        QCOMPARE(lastChanger(other, QStringLiteral("KOSTEN")), QStringLiteral("anna"));

        write(other, QStringLiteral("update KOSTEN set RE_BETRAG = 1400"));
        QCOMPARE(lastChanger(other, QStringLiteral("KOSTEN")), database.params().user.toUpper());
    }

    // An attachment the server ended is replaced at the next use; the program user is told
    // the new one before anything is written through it.
    void aNewAttachmentIsToldTheProgramUserAgain()
    {
        testsupport::ServerDatabase database;
        db::Connection program(database.params());
        db::Connection other(database.params());
        program.setProgramUser(QStringLiteral("anna"));
        qint64 attachment = 0;
        {
            db::Transaction transaction(program);
            Query current(transaction, QStringLiteral("select current_connection from rdb$database"));
            current.execute();
            QVERIFY(current.next());
            attachment = current.integer(0);
            current.close();
            transaction.commit();
        }
        {
            db::Transaction transaction(other);
            Query end(transaction, QStringLiteral("delete from mon$attachments where mon$attachment_id = :ID"));
            end.bind(QStringLiteral("ID"), attachment);
            end.execute();
            transaction.commit();
        }
        QVERIFY_THROWS_EXCEPTION(db::Error, write(program, QStringLiteral("insert into ARZT (NAME) values ('Kern')")));
        QVERIFY(program.isLost());

        write(program, QStringLiteral("insert into ARZT (NAME) values ('Kern')"));
        QCOMPARE(lastChanger(other, QStringLiteral("ARZT")), QStringLiteral("anna"));
    }
};

QTEST_MAIN(TestChangeLogServer)
#include "test_change_log_server.moc"
