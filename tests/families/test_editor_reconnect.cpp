/*
 * Checks that windows stay usable while the test server is stopped, and work again once it is
 * started. Each test builds its own ServerDatabase, scripted dialogs guard and DataModules. It
 * stops and starts the server through testsupport::testserver, and it waits with serverAnswers
 * before touching the database again. cleanup restarts the server whatever the outcome. One test
 * opens lists across two restarts; the other saves typed input, first while the server is down and
 * then after it is back.
 */
#include "ScriptedDialogs.h"
#include "TestDatabase.h"

#include "core/types/ArztType.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/UserMessages.h"
#include "records/arzt/ArztWindows.h"
#include "records/benutzer/BenutzerContext.h"
#include "records/benutzer/TBenutzerForm.h"
#include "records/lookups/LookupWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QLineEdit>
#include <QThread>
#include <QtTest>

namespace {

// Waits, bounded, until the server takes attachments again.
bool serverAnswers(const db::ConnectionParams& params)
{
    // Up to 100 attempts, 200 ms apart, bound the wait to about 20 seconds plus connect time.
    // Opening a connection counts as an answer, and a db::Error means not yet. Returning false
    // lets the caller's QVERIFY fail instead of waiting forever.
    for (int attempt = 0; attempt < 100; ++attempt) {
        try {
            db::Connection probe(params);
            return true;
        } catch (const db::Error&) {
            QThread::msleep(200);
        }
    }
    return false;
}

} // namespace

// The server goes away while an editor holds typed input, and comes back: the tests' own
// server, stopped and started again; the machine's Firebird service is never touched.
class TestEditorReconnect : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Whatever happened, the other server tests find the test server running.
        testsupport::testserver::start();
    }

    // Lists, lookup tables and the user list open while the server is away: they say so and
    // stay usable instead of ending the program, and read their rows once it is back, also
    // after a second restart.
    void listsOpenWhileTheServerIsDownAndReadAfterItIsBack()
    {
        testsupport::ServerDatabase database;
        testsupport::ScriptedDialogs::Guard dialogs;
        DataModules modules(database.params());
        {
            // The row is written through the modules' own transaction and committed retaining, so
            // attachments made after a restart can read it.
            db::Transaction& transaction = modules.module1().IBTransaction1;
            db::Query(transaction, QStringLiteral("insert into ARZT (NAME, GELOESCHT) values ('Wiederda', 'N')")).execute();
            transaction.commitRetaining();
        }
        arztContext().modus = 1;
        BenutzerContext& users = benutzerContext();
        users.BenutzerModus = 1;
        users.BenutzerListePIDNR = QStringLiteral("1");
        users.BenutzerListeAlle = true;
        // A second round shows that recovering from the first outage does not spoil the next one.
        for (int restart = 1; restart <= 2; ++restart) {
            testsupport::testserver::stop();
            dialogs->clear();
            {
                TArztForm doctors;
                TAnredeForm salutations;
                TBenutzerForm userList;
            }
            QVERIFY(!dialogs->messages().isEmpty());
            for (const QString& message : dialogs->messages())
                QVERIFY2(message.contains(QStringLiteral("Verbindung zur Datenbank ist unterbrochen"))
                             || message.startsWith(QStringLiteral("FEHLER:")),
                         qPrintable(message));

            testsupport::testserver::start();
            QVERIFY(serverAnswers(database.params()));
            dialogs->clear();
            TArztForm doctors;
            // The fresh database holds only the doctor inserted above. Grid rows and columns count
            // from 1.
            QCOMPARE(doctors.grid()->rowCount(), 1);
            QStringList row;
            for (int column = 1; column <= doctors.grid()->columnCount(); ++column)
                row << doctors.grid()->cellText(1, column);
            QVERIFY2(row.contains(QStringLiteral("Wiederda")), qPrintable(row.join(u'|')));
            TBenutzerForm userList;
            QVERIFY(userList.grid()->rowCount() >= 1);
            // After the restart, opening the lists must tell nothing at all.
            QCOMPARE(dialogs->messages(), QStringList());
        }
    }

    void aSaveAfterTheServerCameBackStoresTheInput()
    {
        testsupport::ServerDatabase database;
        testsupport::ScriptedDialogs::Guard dialogs;
        DataModules modules(database.params());
        arztContext().modus = 0;
        arztContext().id = 0;
        TArztNeuForm editor;
        editor.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Wiederda"));

        testsupport::testserver::stop();
        // One Yes is queued for the save question. The save fails with the connection-lost
        // message, claims no success and keeps the typed name.
        dialogs->answerYes();
        editor.save();
        QVERIFY2(dialogs->lastMessage().contains(connectionLostMessage()), qPrintable(dialogs->lastMessage()));
        QVERIFY(!dialogs->messages().contains(QStringLiteral("Die Daten wurden erfolgreich gespeichert!")));
        QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("Wiederda"));

        testsupport::testserver::start();
        QVERIFY(serverAnswers(database.params()));
        // The first Yes answers the save question and the No answers the question that follows the
        // successful save.
        dialogs->answerYes();
        dialogs->answerNo();
        editor.save();
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));

        // A separate attachment counts exactly one Wiederda row. This proves the failed attempt
        // left nothing behind for the second save to commit twice.
        db::Connection check(database.params());
        db::Transaction read(check);
        db::Query rows(read, QStringLiteral("select count(*) from ARZT where NAME = 'Wiederda'"));
        rows.execute();
        QVERIFY(rows.next());
        QCOMPARE(rows.integer(0), 1);
    }
};

QTEST_MAIN(TestEditorReconnect)
#include "test_editor_reconnect.moc"
