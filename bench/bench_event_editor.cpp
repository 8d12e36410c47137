// Opens the event editor "Neues Ereignis erfassen" (TEreignisNeuForm for a new event) until it
// is painted, against reading the rows of all its lists through the data layer alone with
// the selects the lists run, alternately for several rounds. Prints the median times, how
// (a) divides into creating the editor and showing it, the rows of each list, the ratio a/b
// and the peak memory.
//   bench_event_editor [ROUNDS]         builds a scratch database in a temporary folder

#include "BenchSupport.h"
#include "EventData.h"
#include "PaintWatch.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "medical/ereignis/TEreignisNeuForm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int events = 10000;

struct Opened {
    double createMs = 0;
    double totalMs = 0;
    std::vector<int> entries; // of each list, in the order of the type's fields
};

std::vector<const EditorField*> listedFields()
{
    std::vector<const EditorField*> fields;
    for (const EditorField& field : ereignisType().fields)
        if (!field.list.sql.isEmpty())
            fields.push_back(&field);
    return fields;
}

Opened openEditor(QApplication& app)
{
    Opened result;
    QElapsedTimer timer;
    timer.start();
    TEreignisNeuForm editor;
    result.createMs = timer.nsecsElapsed() / 1e6;
    PaintWatch watch(&editor);
    editor.show();
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    result.totalMs = timer.nsecsElapsed() / 1e6;
    for (const EditorField* field : listedFields())
        result.entries.push_back(editor.findChild<QComboBox*>(field->control)->count());
    return result;
}

// Every list's rows as the texts it shows; the rows of each list.
std::vector<int> fetchLists(qint64& textLength)
{
    std::vector<int> rows;
    for (const EditorField* field : listedFields()) {
        db::Query query(DataModules::current().module3().IBTransaction1, field->list.sql);
        query.execute();
        int count = 0;
        while (query.next()) {
            QStringList display;
            for (const QString& column : field->list.displayColumns)
                display << query.text(column);
            textLength += display.join(QStringLiteral(", ")).size();
            if (!field->list.keyColumn.isEmpty())
                textLength += query.text(field->list.keyColumn).size();
            ++count;
        }
        rows.push_back(count);
    }
    return rows;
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
        DataModules modules(benchsupport::eventDatabase(scratch.path() + QStringLiteral("/events.fdb"), events));
        // A user with every right captures a new event for his own patient.
        ereignisContext().modus = 0;
        ereignisContext().id = 0;
        ereignisContext().listeAlle = true;
        EreignisInputs& inputs = ereignisInputs();
        inputs = {};
        ereignisContext().patientPIDNR = benchsupport::measuredPatient();
        ereignisContext().patientWahl = true;
        inputs.mayCreatePatients = true;

        const Opened warm = openEditor(app); // page cache, fonts, style
        qint64 textLength = 0;
        const std::vector<int> rows = fetchLists(textLength);
        const std::vector<const EditorField*> fields = listedFields();
        for (size_t i = 0; i < fields.size(); ++i)
            if (warm.entries[i] < rows[i] || warm.entries[i] > rows[i] + 1) // rows and the blank entry
                throw std::runtime_error(QStringLiteral("%1 shows %2 entries of %3 rows")
                                             .arg(fields[i]->control)
                                             .arg(warm.entries[i])
                                             .arg(rows[i])
                                             .toStdString());

        std::vector<double> window, created, bare;
        for (int round = 0; round < rounds; ++round) {
            const Opened opened = openEditor(app);
            window.push_back(opened.totalMs);
            created.push_back(opened.createMs);
            bare.push_back(benchsupport::timed([&] { fetchLists(textLength); }));
        }
        out << benchsupport::eventSpread(events) << ", rounds " << rounds << '\n' << "lists:";
        int total = 0;
        for (size_t i = 0; i < fields.size(); ++i) {
            out << ' ' << fields[i]->column << ' ' << rows[i];
            total += rows[i];
        }
        const double a = benchsupport::median(window);
        const double b = benchsupport::median(bare);
        out << ", " << total << " rows in all\n"
            << "(a) TEreignisNeuForm new, created and painted, median ms " << a << '\n'
            << "    of which creating the editor " << benchsupport::median(created) << '\n'
            << "(b) data layer, every list's rows,       median ms " << b << '\n'
            << "ratio a/b " << a / b << " (goal <= 2)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
