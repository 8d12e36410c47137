// Opens the doctor list "Arzt-Datenbank" (TArztForm in edit mode) over 100,000 doctors until
// its first screen of rows is painted (a), and reads the same first screen through the data
// layer alone (b), alternately for several rounds. Prints the median times, the ratio a/b,
// how (a) divides into creating the window and showing it, and the peak memory.
//   bench_doctor_overview [ROUNDS]      builds a scratch database in a temporary folder

#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "records/arzt/ArztType.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int doctorCount = 100000;
const QString listSql = QStringLiteral("select * from ARZT where GELOESCHT='N' order by NAME");

// Generated on the server so filling takes seconds; every column the list shows is filled,
// and names and places repeat as in a real address book.
void fill(const db::ConnectionParams& params)
{
    db::Connection connection(params);
    db::Transaction transaction(connection);
    db::Query insert(transaction, QStringLiteral(
        "insert into ARZT (ANREDE, BRIEFANRDEDE, TITEL, NAMENSZUSATZ, FACHARZT, FUNKTION, ABTEILUNG, KHIDNR, "
        "PRAXIS, NAME, VORNAME, STRASSE, ORT, PLZ, LAND, TELEFON1, TELEFON2, FAX, EMAIL, HOMEPAGE, BEMERKUNG, "
        "NOTIZEN, ANLAGEDATUM, PRIVATADRESSE, PRIVATTELEFON, GELOESCHT) "
        "with recursive n as (select 0 i from rdb$database union all select i + 1 from n where i < 999), "
        "numbers as (select a.i * 100 + b.i i from n a cross join n b where b.i < 100), "
        "doctors as (select i, decode(mod(i, 2), 0, 'Herr', 'Frau') anrede, "
        "  decode(mod(i, 7), 0, 'Müller', 1, 'Schmidt', 2, 'Weber', 3, 'Becker', 4, 'Köhler', 5, 'Wagner', "
        "    'Hoffmann') || ' ' || cast(mod(i, 997) as varchar(4)) surname, "
        "  decode(mod(i, 5), 0, 'Berlin', 1, 'München', 2, 'Köln', 3, 'Leipzig', 'Bremen') ort, "
        "  'Hauptstraße ' || cast(mod(i, 211) + 1 as varchar(4)) strasse, "
        "  lpad(cast(mod(i * 7, 99999) + 1 as varchar(5)), 5, '0') plz "
        "  from numbers where i < :COUNT) "
        "select anrede, decode(anrede, 'Herr', 'Sehr geehrter Herr', 'Sehr geehrte Frau'), "
        "  decode(mod(i, 5), 0, 'Prof. Dr.', 'Dr. med.'), decode(mod(i, 40), 0, 'von', null), "
        "  decode(mod(i, 4), 0, 'Allgemeinmedizin', 1, 'Innere Medizin', 2, 'Neurologie', 'Urologie'), "
        "  decode(mod(i, 3), 0, 'Hausarzt', 1, 'Facharzt', null), decode(mod(i, 3), 0, 'Chirurgie', null), "
        "  decode(mod(i, 6), 0, mod(i, 50) + 1, null), "
        "  'Praxis ' || surname || ', ' || strasse || ', ' || plz || ' ' || ort, surname, "
        "  decode(mod(i, 3), 0, 'Anna', 1, 'Peter', 'Jürgen'), strasse, ort, plz, 'D', "
        "  '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(100000 + i as varchar(7)), "
        "  '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(200000 + i as varchar(7)), "
        "  '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(300000 + i as varchar(7)), "
        "  'praxis' || cast(i as varchar(7)) || '@beispiel.de', 'www.praxis-' || cast(i as varchar(7)) || '.de', "
        "  decode(mod(i, 3), 0, 'Termine nur nach Vereinbarung', null), decode(mod(i, 5), 0, 'Parkplatz im Hof', null), "
        "  dateadd(mod(i, 5000) day to date '2005-01-01'), "
        "  decode(mod(i, 8), 0, strasse || ', ' || plz || ' ' || ort, null), "
        "  decode(mod(i, 8), 0, '0170/' || cast(1000000 + i as varchar(8)), null), "
        "  decode(mod(i, 50), 0, 'J', 'N') "
        "from doctors"));
    insert.bind(QStringLiteral("COUNT"), doctorCount);
    insert.execute();
    transaction.commit();
}

// Notes the first paint of the watched widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

struct Opened {
    double createMs = 0; // the window built and its list loaded
    double totalMs = 0;  // until the first screen of rows is painted
    int rowsShown = 0;
    qint64 textLength = 0; // of the rows shown, so both ways are seen to read the same
};

Opened openOverview(QApplication& app)
{
    Opened result;
    QElapsedTimer timer;
    timer.start();
    arztContext().modus = 1;
    TArztForm overview;
    result.createMs = timer.nsecsElapsed() / 1e6;
    DataGrid& grid = *overview.grid();
    PaintWatch watch(grid.viewport());
    overview.show();
    while (!watch.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    result.totalMs = timer.nsecsElapsed() / 1e6;

    const int lastShown = grid.rowAt(grid.viewport()->height() - 1);
    result.rowsShown = lastShown < 0 ? grid.rowCount() : lastShown + 1;
    for (int row = 1; row <= result.rowsShown; ++row)
        for (int column = 1; column <= grid.columnCount(); ++column)
            result.textLength += grid.cellText(row, column).size();
    return result;
}

// The list's statement, and the same first screen read as the list's column texts.
qint64 fetchScreen(db::Transaction& transaction, int rows)
{
    db::Query query(transaction, listSql);
    query.execute();
    std::vector<int> indexes;
    for (const GridColumn& column : arztType().grid)
        indexes.push_back(query.columnIndex(column.field));
    qint64 textLength = 0;
    for (int row = 0; row < rows && query.next(); ++row)
        for (int index : indexes)
            textLength += query.text(index).size();
    query.close();
    return textLength;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long peakMemoryKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    QTemporaryDir scratch;
    const db::ConnectionParams params { scratch.filePath(QStringLiteral("bench.fdb")), QStringLiteral("SYSDBA"),
                                        QString() };
    try {
        db::createDatabase(params);
        fill(params);
        DataModules modules(params);
        db::Transaction& transaction = modules.module1().IBTransaction1;

        const Opened warm = openOverview(app); // page cache, fonts, style
        fetchScreen(transaction, warm.rowsShown);

        std::vector<double> window, created, bare;
        for (int round = 0; round < rounds; ++round) {
            const Opened opened = openOverview(app);
            window.push_back(opened.totalMs);
            created.push_back(opened.createMs);
            QElapsedTimer timer;
            timer.start();
            const qint64 textLength = fetchScreen(transaction, opened.rowsShown);
            bare.push_back(timer.nsecsElapsed() / 1e6);
            if (textLength != opened.textLength) {
                out << "the list and the data layer show different rows: " << opened.textLength << " vs "
                    << textLength << " characters\n";
                return 1;
            }
        }
        out << "doctors " << doctorCount << ", columns " << arztType().grid.size() << ", rows on screen "
            << warm.rowsShown << ", rounds " << rounds << '\n'
            << "(a) TArztForm open and first paint, median ms " << median(window) << '\n'
            << "    of which creating the window " << median(created) << '\n'
            << "(b) data layer, first screen,        median ms " << median(bare) << '\n'
            << "ratio a/b " << median(window) / median(bare) << " (goal <= 1.5)\n"
            << "peak memory MiB " << peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
