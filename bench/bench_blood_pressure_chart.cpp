// The blood pressure chart "Blutdruck-Auswertung" (TAWBlutdruckForm) of a year with 20,000
// measurement sets of one patient: from "Auswertung Starten" until the chart is drawn (a),
// against reading the same rows bare through the data layer (b): the period's count, minimum
// and maximum, and every set's systolic and diastolic value with its date and time, in the
// chart's order. Alternate rounds; prints the medians, the ratio a/b and the peak memory.
//   bench_blood_pressure_chart [ROUNDS]   builds a scratch database in a temporary folder

#include "BenchSupport.h"
#include "MeasuredValueData.h"
#include "PaintWatch.h"
#include "core/types/MesswerteType.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "evaluation/charts/MeasurementCharts.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>

namespace {

constexpr int sets = 20000;
constexpr int perDay = 55; // 20,000 sets within the last 364 days of 2026
constexpr int year = 2026;

// The rows the chart needs, read the plain way; returns the number of sets read.
qint64 bareRead(db::Transaction& transaction, qint64 patient)
{
    db::Query statistics(transaction, QStringLiteral(
        "select count(MIDNR), min(BLUTDRUCKSYS/100), max(BLUTDRUCKSYS/100), min(BLUTDRUCKDIA/100), "
        "max(BLUTDRUCKDIA/100) from MESSWERTE where PIDNR = :PIDNR and GELOESCHT='N' and extract(year from DATUM) = :JAHR"));
    statistics.bind(QStringLiteral("PIDNR"), patient).bind(QStringLiteral("JAHR"), year).execute();
    statistics.next();
    statistics.integer(0);
    statistics.close();
    db::Query rows(transaction, QStringLiteral(
        "select BLUTDRUCKSYS, BLUTDRUCKDIA, ZEIT, DATUM from MESSWERTE where PIDNR = :PIDNR and GELOESCHT='N' "
        "and BLUTDRUCKSYS is not null and BLUTDRUCKDIA is not null and extract(year from DATUM) = :JAHR "
        "order by DATUM asc, ZEIT asc"));
    rows.bind(QStringLiteral("PIDNR"), patient).bind(QStringLiteral("JAHR"), year).execute();
    qint64 count = 0;
    double sum = 0;
    while (rows.next()) {
        sum += rows.number(0) + rows.number(1);
        rows.time(2);
        rows.date(3);
        ++count;
    }
    if (sum <= 0)
        throw std::runtime_error("no values read");
    return count;
}

// From "Auswertung Starten" until the chart view has painted the new chart.
double drawChart(QApplication& app, TAWBlutdruckForm& window)
{
    auto* view = window.findChild<QChartView*>(QStringLiteral("Chart1"));
    PaintWatch watch(view->viewport());
    const double ms = benchsupport::timed([&] {
        window.Button1Click();
        while (!watch.painted)
            app.processEvents(QEventLoop::WaitForMoreEvents);
    });
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchsupport::roundsAsked(argc, argv);
    QTemporaryDir scratch;
    try {
        const db::ConnectionParams params =
            benchsupport::measuredValueDatabase(scratch.filePath(QStringLiteral("werte.fdb")), sets, perDay);
        DataModules modules(params);
        RecordContext& context = messwerteContext();
        context.listePIDNR = benchsupport::measuredValuePatient();
        context.listeAlle = false;
        const qint64 patient = context.listePIDNR.toLongLong();

        TAWBlutdruckForm window;
        window.resize(1366, 768);
        window.show();
        window.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Jahr"))->click();
        auto* years = window.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        years->setCurrentIndex(years->findText(QString::number(year)));
        if (years->currentText() != QString::number(year))
            throw std::runtime_error("the year list does not offer the year measured");
        db::Transaction& transaction = modules.module3().IBTransaction1;
        const qint64 read = bareRead(transaction, patient);
        drawChart(app, window); // warm: page cache, fonts, chart items

        std::vector<double> chart, bare;
        for (int round = 0; round < rounds; ++round) {
            chart.push_back(drawChart(app, window));
            bare.push_back(benchsupport::timed([&] { bareRead(transaction, patient); }));
        }
        out << "blood pressure, year " << year << ", " << read << " sets of one patient (" << perDay
            << " a day), rounds " << rounds << '\n'
            << "  (a) TAWBlutdruckForm from \"Auswertung Starten\" to the drawn chart, median ms "
            << benchsupport::median(chart) << '\n'
            << "  (b) data layer, the period's statistics and rows, median ms " << benchsupport::median(bare) << '\n'
            << "  ratio a/b " << benchsupport::median(chart) / benchsupport::median(bare) << " (goal <= 2)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& error) {
        out << "failed: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
