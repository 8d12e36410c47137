// Opens the document window "Dokumentenanzeige" on a literature record whose document is a
// 20 MB text stored deflated (a): from creating the window until the whole text is in its
// view and the first screen is painted. Against it (b) zlib alone inflates the same blob
// into a buffer of the known size. Alternately for several rounds; prints the medians, where
// (a) spends its time, the ratio a/b and the peak memory.
//   bench_document_window [ROUNDS]      builds a scratch database in a temporary folder

#include "BenchSupport.h"
#include "PaintWatch.h"
#include "core/ZlibStream.h"
#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "medical/viewers/StoredFileViewers.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/LargeTextView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace {

constexpr qsizetype documentSize = 20 * 1024 * 1024;

// Lines of varying length and wording in Latin-1, ending in CR LF, as a long text file.
QByteArray document()
{
    const QByteArray words[] = { "Die", "Einnahme", "erfolgt", "morgens", "n\xFC" "chtern", "mit", "Wasser;",
                                 "bei", "\xDC" "belkeit", "den", "Arzt", "fragen.", "Gr\xF6\xDF" "ere", "Mengen",
                                 "sind", "zu", "vermeiden", "(siehe", "Abschnitt", "4.2)." };
    QByteArray text;
    text.reserve(documentSize + 200);
    quint32 state = 12345;
    for (int line = 1; text.size() < documentSize; ++line) {
        text += QByteArray::number(line) + ' ';
        const int count = 3 + int(state % 17);
        for (int word = 0; word < count; ++word) {
            state = state * 1103515245u + 12345u;
            text += words[(state >> 16) % std::size(words)];
            text += ' ';
        }
        text += "\r\n";
    }
    return text;
}

struct Opened {
    double loadedMs = 0; // the window built and the text in its view
    double paintedMs = 0;
    bool whole = false; // every line of the document shown as it is
};

// Line by line, so that checking takes no memory that would count as the window's.
bool showsWhole(const LargeTextView& view, const QByteArray& text)
{
    qsizetype line = 0;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf("\r\n"); end >= 0; start = end + 2, end = text.indexOf("\r\n", start))
        if (line >= view.lineCount() || view.line(line++) != QLatin1StringView(text.constData() + start, end - start))
            return false;
    return line + 1 == view.lineCount() && view.line(line) == QLatin1StringView(text.constData() + start, text.size() - start);
}

Opened openDocument(QApplication& app, qint32 id, const QByteArray& text)
{
    Opened result;
    QElapsedTimer timer;
    timer.start();
    TDocForm window;
    if (!window.LoadStoredDocument(viewersource::Literatur, id))
        throw std::runtime_error("the document did not load");
    result.loadedMs = timer.nsecsElapsed() / 1e6;
    auto* memo = window.findChild<LargeTextView*>(QStringLiteral("Memo1"));
    PaintWatch watch(memo->viewport());
    window.show();
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    result.paintedMs = timer.nsecsElapsed() / 1e6;
    result.whole = showsWhole(*memo, text);
    return result;
}

double bareInflate(const QByteArray& stream, qsizetype size)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray text(size, Qt::Uninitialized);
    uLongf length = uLongf(size);
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK || qsizetype(length) != size)
        throw std::runtime_error("zlib could not inflate");
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5;

    QTemporaryDir folder;
    const db::ConnectionParams params { folder.filePath(QStringLiteral("dokumente.fdb")), QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    const QByteArray text = document();
    const QByteArray stream = zlibstream::deflated(text);
    DataModules modules(params);
    qint32 id = 0;
    {
        db::Query insert(modules.module1().IBTransaction1,
                         QStringLiteral("insert into LITERATUR (TITEL, TEXT, TEXTDATA, BILDTYP) "
                                        "values ('Beipackzettel', :text, 'J', 2) returning LTIDNR"));
        insert.bind(QStringLiteral("text"), stream);
        insert.execute();
        id = qint32(insert.integer(0));
        modules.module1().IBTransaction1.commitRetaining();
    }
    out << "document: " << text.size() / 1024 << " KiB, " << text.count('\n') << " lines, stored as "
        << stream.size() / 1024 << " KiB; " << rounds << " rounds\n";

    std::vector<double> loaded, painted, bare, read;
    for (int round = 0; round < rounds; ++round) {
        const Opened opened = openDocument(app, id, text);
        if (!opened.whole)
            throw std::runtime_error("the view does not hold the whole document");
        loaded.push_back(opened.loadedMs);
        painted.push_back(opened.paintedMs);
        QElapsedTimer timer;
        timer.start();
        db::Query row(modules.module3().IBTransaction1, QStringLiteral("select TEXT from LITERATUR where LTIDNR = :id"));
        row.bind(QStringLiteral("id"), int(id));
        row.execute();
        row.next();
        const QByteArray blob = row.bytes(0);
        row.close();
        read.push_back(timer.nsecsElapsed() / 1e6);
        bare.push_back(bareInflate(blob, text.size()));
    }
    const double a = benchsupport::median(painted);
    const double b = benchsupport::median(bare);
    out << QStringLiteral("window: text in the view %1 ms, first screen painted %2 ms\n")
               .arg(benchsupport::median(loaded), 0, 'f', 1)
               .arg(a, 0, 'f', 1);
    out << QStringLiteral("reading the blob alone %1 ms; bare zlib inflate %2 ms\n")
               .arg(benchsupport::median(read), 0, 'f', 1)
               .arg(b, 0, 'f', 1);
    out << QStringLiteral("ratio window / bare inflate %1\n").arg(a / b, 0, 'f', 2);
    out << "peak memory: " << benchsupport::peakMemoryKiB() / 1024 << " MiB" << Qt::endl;
    return 0;
}
