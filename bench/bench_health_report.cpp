// Writes the health report of one patient's 2,000 events, each with a remark of several
// lines, to a PDF file, against writing the same rows as a plain list report (one line per
// event with the same texts), alternately for several rounds. Prints the median times,
// pages per second of both and the ratio report / list.
//   bench_health_report [ROUNDS]

#include "BenchSupport.h"
#include "EventData.h"

#include "core/RecordType.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "evaluation/report/TPRN_GesundheitsRepForm.h"
#include "families/PrintList.h"
#include "widgets/report/ListReport.h"
#include "widgets/report/ReportRenderer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int events = 2000;

// Every event gets an end and a remark of three to eight lines, so the period holds them all.
void giveEveryEventARemark(db::Transaction& transaction)
{
    // ENDEDATUM is set to three days after BEGINNDATUM only where it is empty. Every remark has
    // three lines; mod(ERIDNR, 3) other than 0 adds two more, and mod(ERIDNR, 4) equal to 0 adds
    // three. ERIDNR 3 gets 3 lines, 1 gets 5, 12 gets 6 and 4 gets 8.
    db::Query update(transaction, QStringLiteral(
        "update EREIGNIS set ENDEDATUM = coalesce(ENDEDATUM, dateadd(3 day to BEGINNDATUM)), BEMERKUNGEN = "
        "'Beschwerden seit ' || cast(mod(ERIDNR, 9) + 1 as varchar(2)) || ' Tagen, vor allem morgens.' || ascii_char(10) "
        "|| 'Untersuchung ohne auffälligen Befund, Blutdruck und Puls im Normbereich.' || ascii_char(10) "
        "|| 'Empfehlung: viel trinken, Schonung, bei Verschlechterung Wiedervorstellung.' "
        "|| decode(mod(ERIDNR, 3), 0, '', ascii_char(10) || 'Rezept über ein Schmerzmittel, dreimal täglich nach dem "
        "Essen einzunehmen, höchstens fünf Tage lang.' || ascii_char(10) || 'Kontrolle in zwei Wochen.') "
        "|| decode(mod(ERIDNR, 4), 0, ascii_char(10) || 'Überweisung zum Facharzt ausgestellt.' || ascii_char(10) "
        "|| 'Befund wird nachgereicht.' || ascii_char(10) || 'Arbeitsunfähig bis Ende der Woche.', '')"));
    update.execute();
    // The commit stores the ends and remarks before any report reads the events.
    transaction.commit();
}

// An eight-column portrait list whose fields name columns of the rows the health report's
// statement returns, so both outputs read the same data.
report::ListReport plainList()
{
    report::ListReport list;
    list.title = QStringLiteral("Ereignisse");
    list.orientation = QPageLayout::Portrait;
    list.columns = {
        { QStringLiteral("Beginn"), QStringLiteral("BEGINNDATUM"), 18 },
        { QStringLiteral("Ende"), QStringLiteral("ENDEDATUM"), 18 },
        { QStringLiteral("Ereignis"), QStringLiteral("EREIGNIS"), 26 },
        { QStringLiteral("Arzt"), QStringLiteral("ARZT"), 30 },
        { QStringLiteral("Diagnose"), QStringLiteral("MDIAGNOSE"), 26 },
        { QStringLiteral("Therapie"), QStringLiteral("BEHANDLUNG"), 22 },
        { QStringLiteral("Arznei"), QStringLiteral("ARZNEI"), 20 },
        { QStringLiteral("Bemerkungen"), QStringLiteral("BEMERKUNGEN"), 30 },
    };
    return list;
}

struct Written {
    double ms = 0;
    int pages = 0;
};

// The model is taken by value and moved into the renderer, and the rows come from the given
// statement in the given transaction. Only saveAsPdf is timed, and the page count is read after
// it. A failed save throws, and main prints the message and returns 1.
Written write(report::ReportModel model, db::Transaction& transaction, const ListStatement& rows, const QString& path)
{
    report::QueryRowSource source = statementRows(transaction, rows);
    report::ReportRenderer renderer(std::move(model), source);
    Written written;
    written.ms = benchsupport::timed([&] {
        if (!renderer.saveAsPdf(path))
            throw std::runtime_error("the PDF file was not written");
    });
    written.pages = renderer.pageCount();
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchsupport::roundsAsked(argc, argv, 5);
    QTemporaryDir scratch;
    try {
        const db::ConnectionParams params =
            benchsupport::eventDatabaseFor(scratch.filePath(QStringLiteral("events.fdb")), events, events);
        DataModules modules(params);
        db::Transaction& transaction = transactionOf(modules, TransactionOwner::Module4);
        giveEveryEventARemark(transaction);
        // The measured patient's number, converted for the report request.
        const qint64 patient = benchsupport::measuredPatient().toLongLong();
        // The period runs from 1900 to 2100, so every event of the patient falls inside it.
        const Gesundheitsreport request =
            Gesundheitsreport::zeitraum(patient, QDate(1900, 1, 1), QDate(2100, 12, 31));
        const TPRN_GesundheitsRepForm healthReport(request);
        const QString reportPdf = scratch.filePath(QStringLiteral("report.pdf"));
        const QString listPdf = scratch.filePath(QStringLiteral("list.pdf"));

        write(healthReport.model(), transaction, request.sql, reportPdf); // fonts, page cache
        std::vector<double> reportMs, listMs;
        Written report, list;
        // Both outputs render the same statement and overwrite the same two files each round. The
        // page counts printed come from the last round.
        for (int round = 0; round < rounds; ++round) {
            report = write(healthReport.model(), transaction, request.sql, reportPdf);
            // Each round passes a newly built list model.
            list = write(plainList().build(), transaction, request.sql, listPdf);
            reportMs.push_back(report.ms);
            listMs.push_back(list.ms);
        }
        const double a = benchsupport::median(reportMs);
        const double b = benchsupport::median(listMs);
        // Pages per second divide the pages by the median in seconds: 40 pages in 800 ms give 50.
        out << "events " << events << " of one patient, each with a remark of 3 to 8 lines; rounds " << rounds << '\n'
            << "  (a) health report to PDF, median ms " << a << ", pages " << report.pages << ", pages per second "
            << report.pages / (a / 1000) << '\n'
            << "  (b) plain list of the same rows to PDF, median ms " << b << ", pages " << list.pages
            << ", pages per second " << list.pages / (b / 1000) << '\n'
            << "  ratio a/b " << a / b << " (goal <= 3)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
