// Paints a day view holding 200 appointments, many of them overlapping, while scrolling
// through the whole day a row at a time. Prints the mean and the worst frame in ms.
//   bench_planner_paint [ROUNDS]      rounds of scrolling through the day, 9 by default

#include "BenchSupport.h"
#include "widgets/planner/PlannerView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextStream>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int appointmentCount = 200;

// Fixed seed: every run paints the same day.
QList<PlannerItem> appointments(const QDate& day)
{
    QRandomGenerator random(20240229);
    QList<PlannerItem> items;
    for (int i = 0; i < appointmentCount; ++i) {
        const QDateTime begin(day, QTime(0, 0).addSecs(random.bounded(47) * 1800 + random.bounded(30) * 60));
        const QDateTime end = begin.addSecs((1 + random.bounded(6)) * 1800);
        items.append({QStringLiteral("{%1}").arg(i), begin, end, QStringLiteral("Termin %1").arg(i),
                      QStringLiteral("Beschreibung des Termins %1, mit etwas mehr Text zum Umbrechen").arg(i),
                      i % 5 == 4 ? 40 : i % 4});
    }
    return items;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = benchsupport::roundsAsked(argc, argv, 9);

    const QDate day(2024, 2, 29);
    PlannerView view;
    view.resize(1100, 650);
    view.setRowHeight(30);
    view.showDay(day);
    view.setItems(appointments(day));
    view.show();
    app.processEvents();
    view.viewport()->repaint(); // fonts and gradients cached once, as on screen

    std::vector<double> frames;
    QScrollBar* scroll = view.verticalScrollBar();
    for (int round = 0; round < rounds; ++round) {
        for (int value = 0; value <= scroll->maximum(); value += view.rowHeight()) {
            scroll->setValue(value);
            frames.push_back(benchsupport::timed([&] { view.viewport()->repaint(); }));
        }
    }
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
    out << "appointments " << appointmentCount << ", parts drawn " << view.placements().size() << ", frames "
        << frames.size() << ", rounds " << rounds << '\n'
        << "frame paint mean ms " << mean << '\n'
        << "frame paint worst ms " << *std::max_element(frames.begin(), frames.end()) << " (goal < 16)\n";
    return 0;
}
