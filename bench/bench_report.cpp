// Writes the doctors' print list of 10,000 rows to a PDF file several times and prints
// the median speed in pages per second.
//   bench_report [ROUNDS]

#include "BenchSupport.h"

#include "widgets/report/ListReport.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Sizes the row list and is printed with the result; the page count follows from it.
constexpr int rowCount = 10000;

// Nine columns, each with a heading, a field name that must equal one of the source's field names
// in doctors(), and a number.
report::ListReport doctorList()
{
    report::ListReport list;
    list.title = QStringLiteral("Arzt-Übersicht");
    // A new QImage leaves its pixels unset, so it must be filled before the report draws it.
    list.picture = QImage(240, 160, QImage::Format_RGB32);
    list.picture.fill(QColor(70, 185, 170));
    list.columns = {
        { QStringLiteral("Name"), QStringLiteral("NAME"), 35 },
        { QStringLiteral("Anrede"), QStringLiteral("ANREDE"), 20 },
        { QStringLiteral("Titel"), QStringLiteral("TITEL"), 20 },
        { QStringLiteral("Telefon"), QStringLiteral("TELEFON1"), 30 },
        { QStringLiteral("PLZ"), QStringLiteral("PLZ"), 15 },
        { QStringLiteral("Ort"), QStringLiteral("ORT"), 35 },
        { QStringLiteral("Straße"), QStringLiteral("STRASSE"), 45 },
        { QStringLiteral("Funktion:"), QStringLiteral("FUNKTION"), 30 },
        { QStringLiteral("Facharzt"), QStringLiteral("FACHARZT"), 45 },
    };
    return list;
}

// Values cycle through the lists by i modulo their length; i = 7 gives the second name with 7
// appended, Frau, a title, 0707-100007, postcode 10000 + 259 = 10259, the fourth place, street
// number 8 and the fourth field.
report::TableRowSource doctors()
{
    const QStringList names = { QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Schneider"),
                                QStringLiteral("Fischer"), QStringLiteral("Weiß"), QStringLiteral("Meyer-Lüdenscheidt") };
    const QStringList places = { QStringLiteral("Stuttgart"), QStringLiteral("Köln"), QStringLiteral("München"),
                                 QStringLiteral("Garmisch-Partenkirchen") };
    const QStringList fields = { QStringLiteral("Allgemeinmedizin"), QStringLiteral("Innere Medizin"),
                                 QStringLiteral("Hals-Nasen-Ohren-Heilkunde und plastische Operationen"),
                                 QStringLiteral("Orthopädie") };
    QList<QStringList> rows;
    rows.reserve(rowCount);
    // Each row's nine values follow the order of the field names given to the source below.
    for (int i = 0; i < rowCount; ++i)
        rows << QStringList { names[i % names.size()] + QString::number(i), i % 2 ? QStringLiteral("Frau")
                                                                                  : QStringLiteral("Herr"),
                              i % 3 ? QStringLiteral("Dr. med.") : QString(),
                              QStringLiteral("0%1-%2").arg(700 + i % 90).arg(100000 + i),
                              QString::number(10000 + (i * 37) % 89999), places[i % places.size()],
                              QStringLiteral("Hauptstraße %1").arg(i % 200 + 1), QStringLiteral("Oberarzt"),
                              fields[i % fields.size()] };
    return report::TableRowSource({ QStringLiteral("NAME"), QStringLiteral("ANREDE"), QStringLiteral("TITEL"),
                                    QStringLiteral("TELEFON1"), QStringLiteral("PLZ"), QStringLiteral("ORT"),
                                    QStringLiteral("STRASSE"), QStringLiteral("FUNKTION"), QStringLiteral("FACHARZT") },
                                  rows);
}

} // namespace

int main(int argc, char** argv)
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    const int rounds = benchsupport::roundsAsked(argc, argv, 5);
    QTextStream out(stdout);

    report::TableRowSource rows = doctors();
    // Layout and source are set up once; the rounds time only the PDF writing.
    report::ReportRenderer renderer(doctorList().build(), rows);
    QTemporaryDir dir;
    // Every round overwrites this file; the folder goes away when dir is destroyed at exit.
    const QString path = dir.filePath(QStringLiteral("aerzte.pdf"));

    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!renderer.saveAsPdf(path)) {
            out << "the PDF file could not be written\n";
            return 1;
        }
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        // Flushed each round so progress shows while later rounds still run.
        out << "round " << round + 1 << ": " << QString::number(seconds.back(), 'f', 3) << " s\n";
        out.flush();
    }
    std::sort(seconds.begin(), seconds.end());
    // The middle value after sorting; with an even count it is the upper of the two middle values,
    // so four rounds take the third smallest.
    const double median = seconds[seconds.size() / 2];
    // The size is that of the last round's file; 400 pages with a median of 2.0 s would give 200.0
    // pages/s.
    out << rowCount << " rows, " << renderer.pageCount() << " pages, PDF "
        << QFileInfo(path).size() / 1024 << " KiB\n"
        << "median " << QString::number(median, 'f', 3) << " s per report, "
        << QString::number(renderer.pageCount() / median, 'f', 1) << " pages/s\n";
    return 0;
}
