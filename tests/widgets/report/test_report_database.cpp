/*
 * Prints a ListReport of ARZT rows through ReportRenderer and checks the PDF text against the same
 * select run directly. A QueryRowSource gets a factory that runs the select on the shared
 * transaction, and runSelect counts each run, so a test can tell whether a rendering executed the
 * select anew. The rows are inserted in init and committed with commitRetaining, leaving the
 * transaction open for the selects.
 */
#include "PdfText.h"
#include "TestDatabase.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "widgets/report/ListReport.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

// runSelect binds GELOESCHT to N, so the row inserted with J is left out.
const QString doctorSelect = QStringLiteral(
    "select NAME, ORT, FACHARZT from ARZT where GELOESCHT = :GELOESCHT order by NAME");

ListReport doctorList()
{
    ListReport list;
    list.title = QStringLiteral("Arzt-Übersicht");
    // Each column pairs a title with the field it prints and a width.
    list.columns = { { QStringLiteral("Name"), QStringLiteral("NAME"), 50 },
                     { QStringLiteral("Ort"), QStringLiteral("ORT"), 50 },
                     { QStringLiteral("Facharzt"), QStringLiteral("FACHARZT"), 60 } };
    return list;
}

// The detail lines of a one-page list: everything between the headers and the footer.
QStringList detailLines(const PdfText& pdf)
{
    QStringList lines = pdf.pages.value(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                            .filter(QRegularExpression(QStringLiteral("\\S")));
    return lines.mid(2, lines.size() - 3);
}

} // namespace

// Printing the rows of a select on a real database.
class TestReportDatabase : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testsupport::TestDatabase> m_database;
    std::unique_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Transaction> m_transaction;
    QTemporaryDir m_dir;
    // Counts every select run through runSelect, including those of selectedRows.
    int m_executions = 0;

    void insertDoctor(const QString& name, const QString& place, const QString& deleted = QStringLiteral("N"))
    {
        db::Query insert(*m_transaction, QStringLiteral(
            "insert into ARZT (NAME, ORT, FACHARZT, GELOESCHT) values (:NAME, :ORT, :FACHARZT, :GELOESCHT)"));
        insert.bind(QStringLiteral("NAME"), name)
            .bind(QStringLiteral("ORT"), place)
            .bind(QStringLiteral("FACHARZT"), QStringLiteral("Allgemeinmedizin"))
            .bind(QStringLiteral("GELOESCHT"), deleted);
        insert.execute();
        // Commits while keeping the transaction open for the later selects.
        m_transaction->commitRetaining();
    }

    std::unique_ptr<db::Query> runSelect(const QString& sql)
    {
        // Counted before execute, so a run that throws is counted as well.
        ++m_executions;
        auto query = std::make_unique<db::Query>(*m_transaction, sql);
        query->bind(QStringLiteral("GELOESCHT"), QStringLiteral("N"));
        query->execute();
        return query;
    }

    // "NAME  ORT  FACHARZT" of every row the select returns, in its order.
    QStringList selectedRows()
    {
        QStringList rows;
        auto query = runSelect(doctorSelect);
        // Fields joined by single spaces, the form the simplified PDF lines take.
        while (query->next())
            rows << query->text("NAME") + QLatin1Char(' ') + query->text("ORT") + QLatin1Char(' ')
                        + query->text("FACHARZT");
        return rows;
    }

    PdfText render(ReportRenderer& renderer, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        // The reason travels in the result, so the caller's QVERIFY2 can print it.
        if (!renderer.saveAsPdf(path))
            return { false, QStringLiteral("the PDF file was not written"), {} };
        return PdfText::read(path);
    }

private slots:
    void init()
    {
        m_database = std::make_unique<testsupport::TestDatabase>();
        m_connection = std::make_unique<db::Connection>(m_database->params());
        m_transaction = std::make_unique<db::Transaction>(*m_connection);
        m_transaction->start();
        m_executions = 0;
        insertDoctor(QStringLiteral("Zimmer"), QStringLiteral("Ulm"));
        insertDoctor(QStringLiteral("Öztürk"), QStringLiteral("Köln"));
        insertDoctor(QStringLiteral("Bauer"), QStringLiteral("Weißenburg"));
        insertDoctor(QStringLiteral("Gelöscht"), QStringLiteral("Nirgends"), QStringLiteral("J"));
    }
    void cleanup()
    {
        // Released in reverse order of creation: the transaction before its connection, the
        // connection before the database.
        m_transaction.reset();
        m_connection.reset();
        m_database.reset();
    }

    void printsTheSelectInItsOrderAndRunsItForEveryRendering()
    {
        QueryRowSource rows([this] { return runSelect(doctorSelect); });
        ReportRenderer renderer(doctorList().build(), rows);

        const QStringList before = selectedRows();
        QCOMPARE(before.size(), 3);
        PdfText pdf = render(renderer, QStringLiteral("first.pdf"));
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QStringList printed = detailLines(pdf);
        for (QString& line : printed)
            line = line.simplified();
        // Compared with the database's own order rather than a fixed list, so the sorting of names
        // such as Öztürk is whatever the select returns.
        QCOMPARE(printed, before);

        insertDoctor(QStringLiteral("Adler"), QStringLiteral("Bonn"));
        const int executions = m_executions;
        pdf = render(renderer, QStringLiteral("second.pdf"));
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        // The second rendering ran the select exactly once more rather than reusing the rows of
        // the first.
        QCOMPARE(m_executions, executions + 1);
        printed = detailLines(pdf);
        for (QString& line : printed)
            line = line.simplified();
        QCOMPARE(printed, selectedRows());
        // Adler sorts first by NAME, so it heads the second rendering.
        QCOMPARE(printed.value(0), QStringLiteral("Adler Bonn Allgemeinmedizin"));
    }

    void aFieldTheSelectLacksIsAnErrorAndWritesNoFile()
    {
        // This select yields only NAME while the report also prints ORT and FACHARZT.
        QueryRowSource rows([this] { return runSelect(QStringLiteral(
                                         "select NAME from ARZT where GELOESCHT = :GELOESCHT")); });
        ReportRenderer renderer(doctorList().build(), rows);
        const QString path = m_dir.filePath(QStringLiteral("missing.pdf"));
        QVERIFY_THROWS_EXCEPTION(db::Error, renderer.saveAsPdf(path));
        // The error leaves no file at the target path.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestReportDatabase)
#include "test_report_database.moc"
