/*
 * Tests the Firebird data layer against a fresh `TestDatabase` for each test. `init` builds the
 * database and a `DataModules` over its parameters; `cleanup` tears them down in reverse order.
 * `tx1`–`tx4` reach the transactions of the four modules, which share one attachment, so `tx3` can
 * see what `tx1` commits. Most tests write through one transaction and read through another or the
 * same one. Parameter parsing, location parsing and message building are checked without touching
 * the database.
 */
#include "TestDatabase.h"

#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Generator.h"
#include "data/firebird/Location.h"
#include "data/firebird/NamedParameters.h"
#include "data/firebird/Query.h"
#include "data/firebird/WallClock.h"
#include "data/UserMessages.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <ibase.h>
#include <QtTest>

using db::Query;
using testsupport::TestDatabase;

namespace {

using testsupport::scalar;

} // namespace

// The Firebird layer against a fresh embedded database per test.
class TestFirebird : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_modules = std::make_unique<DataModules>(m_database->params());
    }
    void cleanup()
    {
        // The modules hold connections into the database, so they must go before the database they
        // attach to.
        m_modules.reset();
        m_database.reset();
    }

    void schemaHasAllTables()
    {
        // The records' 38 tables, the change log and the schema's version.
        QCOMPARE(scalar(tx1(), QStringLiteral("select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0")), 40);
    }

    void lookupSeedsArriveAsLatin1()
    {
        // The non-ASCII `ä` in the literal must match the seeded row, which shows the seed text
        // arrived intact.
        QCOMPARE(scalar(tx1(), QStringLiteral("select count(*) from FACHARZT where FACHARZT = 'Orthopädie'")), 1);
        QCOMPARE(scalar(tx1(), QStringLiteral("select count(*) from LAND where LAND = 'D'")), 1);
    }

    void insertTakesKeyFromGeneratorAndDefaultsGeloescht()
    {
        // Passing 0 reads the generator without advancing it, so the insert's trigger takes
        // `before + 1`.
        const qint64 before = db::nextGeneratorValue(tx1(), QStringLiteral("GEN_PATIENTID"), 0);
        Query insert(tx1(), QStringLiteral("insert into PATIENT (NAME) values ('A')"));
        insert.execute();
        QCOMPARE(insert.rowsAffected(), 1);
        Query read(tx1(), QStringLiteral("select PIDNR, GELOESCHT from PATIENT where NAME = 'A'"));
        read.execute();
        QVERIFY(read.next());
        QCOMPARE(read.integer("PIDNR"), before + 1);
        QCOMPARE(read.text("GELOESCHT"), QStringLiteral("N"));
    }

    void explicitKeyIsReplacedByTheFollowingGeneratorValue()
    {
        // After restarting at 40, a default call advances and returns 41. The insert then asks for
        // 41 explicitly, but the row gets 42, and a 0-step read confirms the generator stands at
        // 42.
        Query(tx1(), QStringLiteral("ALTER SEQUENCE GEN_LITERATURID RESTART WITH 40")).execute();
        tx1().commit();
        QCOMPARE(db::nextGeneratorValue(tx1(), QStringLiteral("GEN_LITERATURID")), 41);
        Query insert(tx1(), QStringLiteral("insert into LITERATUR (LTIDNR, TITEL) values (:LTIDNR, :TITEL)"));
        insert.bind(QStringLiteral("LTIDNR"), 41).bind(QStringLiteral("TITEL"), QStringLiteral("Hausmittel"));
        insert.execute();
        QCOMPARE(scalar(tx1(), QStringLiteral("select LTIDNR from LITERATUR where TITEL = 'Hausmittel'")), 42);
        QCOMPARE(db::nextGeneratorValue(tx1(), QStringLiteral("GEN_LITERATURID"), 0), 42);
    }

    void hundredthsKeepTheirDecimals()
    {
        Query(tx1(), QStringLiteral("insert into KOSTEN (RE_BETRAG) values (1250)")).execute();
        // `RE_BETRAG` is stored in hundredths: 1250 becomes 12.50. Text keeps two decimals with a
        // point, `decimal()` formats with a chosen separator, and `number()` yields the double
        // 12.5.
        Query read(tx1(), QStringLiteral("select (RE_BETRAG/100) Betrag from KOSTEN"));
        read.execute();
        QVERIFY(read.next());
        // The column is looked up as `betrag` although aliased `Betrag`, so names match regardless
        // of case.
        QCOMPARE(read.text("betrag"), QStringLiteral("12.50"));
        QCOMPARE(read.decimal("BETRAG").toString(QLatin1Char(',')), QStringLiteral("12,50"));
        QCOMPARE(read.number("BETRAG"), 12.5);
    }

    void lookupKeysAreCaseSensitive()
    {
        // Both spellings insert without a key conflict, and the `UPPER` query then finds 2,
        // showing the lookup key treats them as distinct.
        Query insert(tx2(), QStringLiteral("insert into ANREDE (ANREDE) values (:A)"));
        insert.bind(0, QStringLiteral("Tante"));
        insert.execute();
        insert.bind(0, QStringLiteral("TANTE"));
        insert.execute();
        QCOMPARE(scalar(tx2(), QStringLiteral("select count(*) from ANREDE where UPPER(ANREDE) = 'TANTE'")), 2);
    }

    void commitRetainingIsVisibleToAnotherTransactionAtOnce()
    {
        Query insert(tx1(), QStringLiteral("insert into ARZT (NAME, GELOESCHT) values (:NAME, 'N')"));
        insert.bind(QStringLiteral("NAME"), QStringLiteral("Dr. Sommer")).execute();
        const QString read = QStringLiteral("select count(*) from ARZT where NAME = 'Dr. Sommer'");
        // `tx3` does not see `tx1`'s uncommitted row. After `commitRetaining` it does, while `tx1`
        // stays active.
        QCOMPARE(scalar(tx3(), read), 0);
        tx1().commitRetaining();
        QVERIFY(tx1().isActive());
        QCOMPARE(scalar(tx3(), read), 1);
    }

    void openCursorSurvivesCommitRetaining()
    {
        // Three rows A, B and C are inserted; the cursor reads A, then must still deliver B after
        // `commitRetaining` on its transaction.
        for (const char* name : { "A", "B", "C" })
            Query(tx1(), QStringLiteral("insert into PATIENT (NAME) values ('%1')").arg(QLatin1String(name))).execute();
        Query list(tx1(), QStringLiteral("select NAME from PATIENT where NAME in ('A', 'B', 'C') order by NAME"));
        list.execute();
        QVERIFY(list.next());
        QCOMPARE(list.text(0), QStringLiteral("A"));
        tx1().commitRetaining();
        QVERIFY(list.next());
        QCOMPARE(list.text(0), QStringLiteral("B"));
    }

    // Umlauts, `ß` and a newline must come back unchanged from both a varchar and a text blob
    // column.
    void latin1TextRoundTripsThroughVarcharAndTextBlob()
    {
        Query insert(tx1(), QStringLiteral("insert into ARZNEI (NAME, NEBENWIRKE) values (:NAME, :NEBENWIRKE)"));
        insert.bind(QStringLiteral("NAME"), QStringLiteral("Müller"));
        insert.bind(QStringLiteral("NEBENWIRKE"), QStringLiteral("Größe\nÄußerst selten: Übelkeit"));
        insert.execute();
        Query read(tx1(), QStringLiteral("select NAME, NEBENWIRKE from ARZNEI where NAME = :NAME"));
        read.bind(QStringLiteral("NAME"), QStringLiteral("Müller")).execute();
        QVERIFY(read.next());
        QCOMPARE(read.text("NAME"), QStringLiteral("Müller"));
        QCOMPARE(read.text("NEBENWIRKE"), QStringLiteral("Größe\nÄußerst selten: Übelkeit"));
    }

    void binaryBlobRoundTripsByteForByte()
    {
        // One MiB of random bytes from the fixed seed 7, so a failing run repeats with the same
        // data.
        QByteArray picture(1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char& byte : picture)
            byte = char(generator.bounded(256));
        Query insert(tx1(), QStringLiteral("insert into ARZNEI (NAME, BILD) values ('Bild', :BILD)"));
        insert.bind(QStringLiteral("BILD"), picture).execute();
        Query read(tx1(), QStringLiteral("select BILD from ARZNEI where NAME = 'Bild'"));
        read.execute();
        QVERIFY(read.next());
        QCOMPARE(read.bytes("BILD"), picture);
    }

    void textOutsideLatin1IsRefusedAndNothingWritten_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("value");
        QTest::newRow("euro in varchar") << "insert into ARZNEI (NAME) values (:V)" << QStringLiteral("5 €");
        QTest::newRow("polish letter in varchar") << "insert into ARZNEI (NAME) values (:V)" << QStringLiteral("Łódź");
        QTest::newRow("euro in text blob") << "insert into ARZNEI (NAME, NEBENWIRKE) values ('X', :V)"
                                           << QStringLiteral("kostet 5 €");
        QTest::newRow("emoji in varchar") << "insert into ARZNEI (NAME) values (:V)" << QStringLiteral("Pille 💊");
    }
    // Each row binds a character outside ISO 8859-1. The insert must throw a message containing
    // `nicht speichern`, and after `commitRetaining` a second transaction finds no `ARZNEI` row,
    // so nothing partial was stored.
    void textOutsideLatin1IsRefusedAndNothingWritten()
    {
        QFETCH(QString, sql);
        QFETCH(QString, value);
        Query insert(tx1(), sql);
        insert.bind(QStringLiteral("V"), value);
        try {
            insert.execute();
            QFAIL("text outside ISO 8859-1 was accepted");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().contains(QStringLiteral("nicht speichern")), qPrintable(error.message()));
        }
        tx1().commitRetaining();
        QCOMPARE(scalar(tx3(), QStringLiteral("select count(*) from ARZNEI")), 0);
    }

    void parametersBindByNameAndPosition()
    {
        Query insert(tx1(), QStringLiteral("insert into PATIENT (NAME, VORNAME, TITEL, GEBDATUM) "
                                           "values (:NAME, :VORNAME, :TITEL, :GEBDATUM)"));
        // Position 0 is `:NAME`. The leading colon and lower case in `:vorname` still match
        // `VORNAME`. An empty `db::Value` binds NULL, and 29 February 1980 is a leap day.
        insert.bind(0, QStringLiteral("Berg"));
        insert.bind(QStringLiteral(":vorname"), QStringLiteral("Anna"));
        insert.bind(QStringLiteral("TITEL"), db::Value());
        insert.bind(QStringLiteral("GEBDATUM"), QDate(1980, 2, 29));
        insert.execute();

        // The same name twice binds both places; a date given as text is converted by the server.
        Query read(tx1(), QStringLiteral("select NAME, VORNAME, TITEL, GEBDATUM from PATIENT "
                                         "where (NAME = :N or VORNAME = :N) and GEBDATUM = :D"));
        // `:N` appears twice and one `bind` fills both places. The date is given as text in
        // `dd.MM.yyyy` form.
        read.bind(QStringLiteral("N"), QStringLiteral("Berg")).bind(QStringLiteral("D"), QStringLiteral("29.02.1980"));
        read.execute();
        QVERIFY(read.next());
        QCOMPARE(read.text("vorname"), QStringLiteral("Anna"));
        QVERIFY(read.isNull("TITEL"));
        // A NULL column reads as an empty `QString` through `text()`.
        QCOMPARE(read.text("TITEL"), QString());
        QCOMPARE(read.date("GEBDATUM"), QDate(1980, 2, 29));
        QCOMPARE(read.text("GEBDATUM"), QStringLiteral("29.02.1980"));
        QVERIFY(!read.next());
    }

    void quotesAndCommentsInValuesStayLiteral()
    {
        // The value holds a quote, a statement end, a comment and a parameter-like token. Bound as
        // a value, it must be stored verbatim, and the row count shows the embedded delete did not
        // run.
        const QString hostile = QStringLiteral("O'Brien'); delete from PATIENT; -- :NAME");
        Query insert(tx1(), QStringLiteral("insert into PATIENT (NAME) values (:NAME)"));
        insert.bind(QStringLiteral("NAME"), hostile).execute();
        Query read(tx1(), QStringLiteral("select NAME from PATIENT where NAME = :NAME"));
        read.bind(QStringLiteral("NAME"), hostile).execute();
        QVERIFY(read.next());
        QCOMPARE(read.text(0), hostile);
        QCOMPARE(scalar(tx1(), QStringLiteral("select count(*) from PATIENT")), 2);
    }

    // A timestamp is stored and read as the wall clock shows it, also in the hours the local
    // clock skips or repeats (run under TZ=Europe/Berlin too), in whatever zone the value is held.
    void dateTimeAndTimestampRoundTrip_data()
    {
        QTest::addColumn<QDateTime>("bound");
        QTest::addColumn<QString>("shown");
        QTest::newRow("winter evening") << QDateTime(QDate(2026, 12, 24), QTime(18, 30, 15)) << "24.12.2026 18:30:15";
        // 28 March 2027 at 02:30 lies in the hour the Berlin clock skips; the next row builds the
        // same kind of time through `wallClock`.
        QTest::newRow("skipped hour, local") << QDateTime(QDate(2027, 3, 28), QTime(2, 30)) << "28.03.2027 02:30:00";
        QTest::newRow("skipped hour, wall clock") << db::wallClock(QDate(2027, 3, 28), QTime(2, 0))
                                                  << "28.03.2027 02:00:00";
        // 31 October 2027 at 02:30 lies in the hour the Berlin clock repeats.
        QTest::newRow("repeated hour") << QDateTime(QDate(2027, 10, 31), QTime(2, 30)) << "31.10.2027 02:30:00";
    }
    void dateTimeAndTimestampRoundTrip()
    {
        QFETCH(QDateTime, bound);
        QFETCH(QString, shown);
        Query insert(tx1(), QStringLiteral("insert into PLANUNG (ITEMKEY, ITEMBEGIN) values (:K, :B)"));
        insert.bind(QStringLiteral("K"), QStringLiteral("{1}")).bind(QStringLiteral("B"), bound).execute();
        Query(tx1(), QStringLiteral("insert into MESSWERTE (DATUM, ZEIT) values ('28.03.2027', '02:30')")).execute();

        Query plan(tx1(), QStringLiteral("select ITEMBEGIN, cast(ITEMBEGIN as varchar(30)) from PLANUNG"));
        plan.execute();
        QVERIFY(plan.next());
        // Whatever zone `bound` was built in, the read value equals the wall clock of its date and
        // time, e.g. 28.03.2027 02:00:00 stays 02:00.
        QCOMPARE(plan.timestamp(0), db::wallClock(bound.date(), bound.time()));
        QCOMPARE(plan.timestamp(0).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), shown);
        QCOMPARE(plan.text(0), shown);
        // What the server itself holds, untouched by any zone of the client.
        QCOMPARE(plan.text(1).left(16), bound.date().toString(Qt::ISODate) + u' ' + bound.time().toString(u"hh:mm"));

        Query values(tx1(), QStringLiteral("select DATUM, ZEIT from MESSWERTE"));
        values.execute();
        QVERIFY(values.next());
        QCOMPARE(values.date("DATUM"), QDate(2027, 3, 28));
        QCOMPARE(values.time("ZEIT"), QTime(2, 30));
    }

    // An empty date-time is NULL; one that cannot be read is refused, never stored as NULL.
    void aDateTimeThatCannotBeBuiltIsRefused()
    {
        Query insert(tx1(), QStringLiteral("insert into PLANUNG (ITEMKEY, ITEMBEGIN) values (:K, :B)"));
        // An invalid `QDateTime` binds NULL, as the count of NULL rows confirms.
        insert.bind(QStringLiteral("K"), QStringLiteral("{1}")).bind(QStringLiteral("B"), QDateTime()).execute();
        QCOMPARE(scalar(tx1(), QStringLiteral("select count(*) from PLANUNG where ITEMBEGIN is null")), 1);
        // 30 February cannot be built, so creating the value throws instead of becoming NULL.
        QVERIFY_THROWS_EXCEPTION(db::Error, db::Value(QDateTime(QDate(2027, 2, 30), QTime(8, 0))));
    }

    void misuseGivesReadableErrors_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("bindName");
        QTest::addColumn<QString>("expected");
        // Binding `NAME` when the statement only has `:PIDNR` must name the unknown parameter.
        QTest::newRow("unknown parameter") << "select * from PATIENT where PIDNR = :PIDNR" << "NAME"
                                           << "keinen Parameter :NAME";
        QTest::newRow("unbound parameter") << "select * from PATIENT where PIDNR = :PIDNR" << ""
                                           << "Parameter :PIDNR ist nicht gesetzt";
        QTest::newRow("unknown table") << "select * from NIRGENDS" << "" << "NIRGENDS";
    }
    void misuseGivesReadableErrors()
    {
        QFETCH(QString, sql);
        QFETCH(QString, bindName);
        QFETCH(QString, expected);
        Query query(tx1(), sql);
        try {
            if (!bindName.isEmpty())
                query.bind(bindName, 1);
            query.execute();
            QFAIL("no error");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
        }
    }

    void missingColumnIsReportedByName()
    {
        Query query(tx1(), QStringLiteral("select NAME from PATIENT"));
        query.execute();
        QVERIFY(query.next());
        QCOMPARE(query.columnIndex("NAME"), 0);
        // An absent column gives index -1, but reading it by name throws.
        QCOMPARE(query.columnIndex("VORNAME"), -1);
        QVERIFY_THROWS_EXCEPTION(db::Error, query.text("VORNAME"));
    }

    void generatorNameMustBeAnIdentifier()
    {
        // The name carries extra SQL after the generator name, so it is not a plain identifier and
        // must be refused.
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 db::nextGeneratorValue(tx1(), QStringLiteral("GEN_PATIENTID, 1) from RDB$DATABASE --")));
    }

    void wrongLocationGivesReadableError()
    {
        // The shared modules are dropped first, so the `exists()` check at the end sees only what
        // the failed construction left behind.
        m_modules.reset();
        try {
            DataModules modules({ QStringLiteral("/nirgends/gb.fdb"), QStringLiteral("SYSDBA"), QString() });
            QFAIL("opened a database that does not exist");
        } catch (const db::Error& error) {
            QVERIFY2(error.message().contains(QStringLiteral("/nirgends/gb.fdb")), qPrintable(error.message()));
            QVERIFY(!error.codes().empty());
        }
        QVERIFY(!DataModules::exists());
    }

    // A database that cannot be opened is named with its cause in German, not in engine English.
    void openFailuresNameTheirCause_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << "nirgends/gb.fdb" << "kann nicht geöffnet werden: nicht vorhanden.";
        QTest::newRow("not a database") << "text.fdb" << "keine Firebird-Datenbank";
        QTest::newRow("server out of reach") << "127.0.0.1/1:/tmp/gb.fdb" << "Der Datenbankserver ist nicht erreichbar.";
    }
    void openFailuresNameTheirCause()
    {
        QFETCH(QString, location);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QFile text(folder.filePath(QStringLiteral("text.fdb")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // 16384 bytes of `x` form a file with a database name but no database inside it.
        text.write(QByteArray(16384, 'x'));
        text.close();
        // Locations with a colon are server forms and are used as given; the others are placed in
        // the temporary folder.
        const QString path = location.contains(u':') ? location : folder.filePath(location);
        try {
            db::Connection connection({ path, QStringLiteral("SYSDBA"), QStringLiteral("x") });
            QFAIL("opened");
        } catch (const db::Error& error) {
            // Every message must start by naming the path, e.g. `Die Datenbank „…/text.fdb“ kann
            // nicht geöffnet werden. `, and then state its row's cause.
            const QString message = openFailureMessage(error, path);
            QVERIFY2(message.startsWith(QStringLiteral("Die Datenbank „%1“ kann nicht geöffnet werden. ").arg(path))
                         && message.contains(cause),
                     qPrintable(message));
        }
    }

    // The lock folder of the embedded engine, when the user may not enter it (a group
    // membership not yet in force), as the engine reports it.
    void aLockFolderWithoutAccessIsNamedAsTheCause()
    {
        // The error is built by hand in the form the engine reports. It carries the
        // `isc_sys_request` code, the arguments `access` and the lock folder, and `EACCES`. The
        // message must name the folder and point to `Sperrdateien` and to `neuen Anmeldung`.
        const db::Error error(QStringLiteral("operating system directive access failed"), { isc_sys_request },
                              QStringLiteral("HY000"), { QStringLiteral("access"), QStringLiteral("/tmp/firebird/") },
                              EACCES);
        const QString message = openFailureMessage(error, QStringLiteral("/home/anna/Salvoria/gb.fdb"));
        QVERIFY2(message.contains(QStringLiteral("„/tmp/firebird/“")) && message.contains(QStringLiteral("Sperrdateien"))
                     && message.contains(QStringLiteral("neuen Anmeldung")),
                 qPrintable(message));
    }

    void dataModulesShareOneAttachment()
    {
        // `current()` returns the instance `init` created.
        QCOMPARE(&DataModules::current(), m_modules.get());
        QVERIFY(tx1().isActive() && tx2().isActive() && tx3().isActive() && tx4().isActive());
        // `tx4` runs on module1's `IBDatabase1`, and the monitoring query finds exactly one
        // attachment for it.
        QCOMPARE(&tx4().connection(), &m_modules->module1().IBDatabase1);
        QCOMPARE(scalar(tx4(), QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = "
                                             "CURRENT_CONNECTION")),
                 1);
    }

    void namedParametersAreFoundOutsideQuotesAndComments_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        // Names come out upper-cased, so `:a` becomes `A` and `:Key` becomes `KEY`, each replaced
        // by `?`.
        QTest::newRow("plain") << "update T set A = :a where K = :Key" << "update T set A = ? where K = ?"
                               << QStringList { "A", "KEY" };
        // Parameters inside string literals, doubled quotes, comments and quoted identifiers are
        // left in the SQL and not listed.
        QTest::newRow("literal") << "select ':X' from T where A = :Y" << "select ':X' from T where A = ?"
                                 << QStringList { "Y" };
        QTest::newRow("doubled quote") << "select 'it''s :X' from T where A=:Y" << "select 'it''s :X' from T where A=?"
                                       << QStringList { "Y" };
        QTest::newRow("comments") << "select A -- :X\nfrom T /* :Y */ where B = :Z"
                                  << "select A -- :X\nfrom T /* :Y */ where B = ?" << QStringList { "Z" };
        QTest::newRow("quoted identifier") << "select \":X\" from T" << "select \":X\" from T" << QStringList {};
        // A plain `?` stays and adds an empty name for its position.
        QTest::newRow("question mark") << "select A from T where B = ?" << "select A from T where B = ?"
                                       << QStringList { QString() };
    }
    void namedParametersAreFoundOutsideQuotesAndComments()
    {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        const db::NamedParameters parsed = db::parseNamedParameters(sql);
        QCOMPARE(parsed.sql, positional);
        QCOMPARE(parsed.names, names);
    }

    void locationsChooseServerOrEmbedded_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("server") << "dbserver:/var/lib/firebird/gb.fdb" << false;
        QTest::newRow("server windows path") << "praxis:e:\\interbase\\databases\\gb.gdb" << false;
        QTest::newRow("server with port") << "localhost/3051:/data/gb.fdb" << false;
        QTest::newRow("url") << "inet://localhost//data/gb.fdb" << false;
        QTest::newRow("unix file") << "/home/familie/gb.fdb" << true;
        // A single letter before the colon is read as a drive, so the path stays embedded, like
        // plain absolute or relative files.
        QTest::newRow("windows drive") << "C:\\Salvoria\\gb.fdb" << true;
        QTest::newRow("relative file") << "gb.fdb" << true;
    }
    void locationsChooseServerOrEmbedded()
    {
        QFETCH(QString, location);
        QFETCH(bool, embedded);
        QCOMPARE(db::parseLocation(location).embedded, embedded);
    }

private:
    db::Transaction& tx1() { return m_modules->module1().IBTransaction1; }
    db::Transaction& tx2() { return m_modules->module2().IBTransaction1; }
    db::Transaction& tx3() { return m_modules->module3().IBTransaction1; }
    // `tx4` is module4's `IBTransaction4`, while the other three use `IBTransaction1` of their
    // module.
    db::Transaction& tx4() { return m_modules->module4().IBTransaction4; }

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
};

QTEST_GUILESS_MAIN(TestFirebird)
#include "test_firebird.moc"
