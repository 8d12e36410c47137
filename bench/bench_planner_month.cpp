// Switches the planner "Terminplanung" from the day view to the month view of a patient with
// 3,000 appointments in that month, among 100,000 appointments in other months and of
// another patient, until the month is painted; against reading that month's appointments
// through the store alone. Alternately for several rounds; prints the medians, the ratio and
// the plan of the month's read (the index on PLANUNG (PIDNR, ITEMBEGIN)).
//   bench_planner_month [ROUNDS]

#include "BenchSupport.h"
#include "PaintWatch.h"

#include "appointments/planner/TTerminForm.h"
#include "appointments/store/AppointmentStore.h"
#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "widgets/Clock.h"
#include "widgets/planner/PlannerView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The timing loop ends by requiring the store's March read to return exactly this many rows, so it
// must equal the count the March fill inserts.
constexpr int inMonth = 3000;
// Split evenly between the two other fills, 50,000 rows each.
constexpr int elsewhere = 100000;
// Set as the clock's date at 09:00 before the planner is built, so the planner's today falls in
// the filled March.
const QDate shownDay(2025, 3, 10);

// Patient 1 has `inMonth` appointments in March 2025, a hundred a day from 07:00 on; the
// other rows lie in the two years around it, half of them the other patient's.
db::ConnectionParams plannerDatabase(const QString& path)
{
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    db::Connection connection(params);
    // Inserts two patients; the fills below choose between them with min and max of PIDNR, and
    // main takes the min one as the shown patient.
    benchsupport::fill(connection, QStringLiteral("insert into PATIENT (NAME, VORNAME, GELOESCHT)"),
                       QStringLiteral("p as (select i from numbers where i < :COUNT) "
                                      "select decode(i, 0, 'Berger', 'Lorenz'), 'Lena', 'N' from p"),
                       2);
    // %1 supplies the beginning column, %2 an offset added to i so the keys of the three fills
    // never collide (0, 1000000 and 2000000, each fill staying below 50,000 rows), and %3 min or
    // max to pick the patient. Every row ends 30 minutes after it begins and gets an ITEMIMAGE
    // from 0 to 3.
    const QString rows = QStringLiteral(
        "a as (select i, %1 from numbers where i < :COUNT) "
        "select '{' || lpad(cast(i + %2 as varchar(12)), 36, '0') || '}', "
        "  (select %3(PIDNR) from PATIENT), beginning, dateadd(30 minute to beginning), "
        "  'Termin ' || cast(i as varchar(12)), 'Kontrolle beim Hausarzt, Unterlagen mitbringen', "
        "  mod(i, 4), 'N' from a");
    const QString insert = QStringLiteral(
        "insert into PLANUNG (ITEMKEY, PIDNR, ITEMBEGIN, ITEMEND, ITEMSUBJ, ITEMDESC, ITEMIMAGE, GELOESCHT)");
    // i = 250 gives day 250 / 100 = 2 and minute mod(250, 100) * 5 = 250, so 3 March at 11:10; the
    // latest, i = 2999, starts 30 March at 15:15 and ends at 15:45, inside the March range read
    // later.
    benchsupport::fill(connection, insert,
                       rows.arg(QStringLiteral("dateadd(mod(i, 100) * 5 minute to dateadd(i / 100 day to "
                                               "timestamp '2025-03-01 07:00:00')) beginning"),
                                QStringLiteral("0"), QStringLiteral("min")),
                       inMonth);
    // Outside March 2025: the year before and the months after it.
    benchsupport::fill(connection, insert,
                       rows.arg(QStringLiteral("dateadd(mod(i * 7, 700) day to dateadd(mod(i, 600) minute to "
                                               "timestamp '2023-03-01 07:00:00')) beginning"),
                                QStringLiteral("1000000"), QStringLiteral("max")),
                       elsewhere / 2);
    // These rows belong to the shown patient too, but none starts before 2 April, so only the date
    // condition keeps them out of the March read; the earlier fill's latest start, 693 days after
    // 1 March 2023, is in January 2025.
    benchsupport::fill(connection, insert,
                       rows.arg(QStringLiteral("dateadd(mod(i * 7, 300) day to dateadd(mod(i, 600) minute to "
                                               "timestamp '2025-04-02 07:00:00')) beginning"),
                                QStringLiteral("2000000"), QStringLiteral("min")),
                       elsewhere / 2);
    return params;
}

} // namespace

int main(int argc, char* argv[])
{
    benchsupport::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Seven rounds unless a count is given.
    const int rounds = benchsupport::roundsAsked(argc, argv, 7);
    // Declared before the try block, so the database modules, destroyed at its end, are gone
    // before the folder is removed.
    QTemporaryDir scratch;
    try {
        DataModules modules(plannerDatabase(scratch.filePath(QStringLiteral("planner.fdb"))));
        db::Transaction& transaction = modules.module1().IBTransaction1;
        // The smallest PIDNR is the patient that the March fill gave its rows to.
        db::Query first(transaction, QStringLiteral("select min(PIDNR) from PATIENT"));
        first.execute();
        first.next();
        const qint64 patient = first.integer(0);
        first.close();
        Clock::setFixed(QDateTime(shownDay, QTime(9, 0)));

        SignedInUser user;
        user.AnmeldeName = QStringLiteral("bench");
        user.BenutzerPIDNR = QString::number(patient);
        TTerminForm planner;
        planner.setUser(user);
        planner.resize(1366, 768);
        planner.show();
        // The first show is processed before any timing, so building and first painting of the
        // form stay out of the rounds.
        app.processEvents();
        // The rounds wait for paints of this viewport, the planner view's drawing surface.
        QWidget* view = planner.findChild<PlannerView*>(QStringLiteral("DBPlanner1"))->viewport();

        const QDateTime from(QDate(2025, 3, 1), QTime(0, 0));
        const QDateTime to(QDate(2025, 4, 1), QTime(0, 0));
        std::vector<double> window, bare;
        size_t read = 0;
        // Runs rounds + 1 times; round 0 is dropped, so each median covers exactly rounds samples.
        for (int round = 0; round <= rounds; ++round) {
            // Back to the day view with its events processed, so every round times the same switch
            // from day to month.
            planner.ShowplDay();
            app.processEvents();
            // Created only after the day view's events are handled, so the wait below ends on a
            // paint that follows the switch.
            PaintWatch watch(view);
            QElapsedTimer timer;
            timer.start();
            planner.ShowplMonth();
            // WaitForMoreEvents blocks while the queue is empty instead of spinning.
            while (!watch.painted)
                app.processEvents(QEventLoop::WaitForMoreEvents);
            const double ms = timer.nsecsElapsed() / 1e6;
            // Timed right after the window in the same round, through the same transaction; read
            // keeps the last round's count.
            const double bareMs = benchsupport::timed(
                [&] { read = appointments::overlapping(transaction, patient, from, to).size(); });
            if (round == 0)
                continue; // warm-up: page cache, fonts
            window.push_back(ms);
            bare.push_back(bareMs);
        }
        // 3,000 are expected because only the March fill lies between 1 March and 1 April and
        // belongs to this patient.
        if (read != size_t(inMonth))
            throw std::runtime_error("the month holds another number of appointments than were made");
        // The store's condition and order.
        db::Query plan(transaction, QStringLiteral("select ITEMKEY from PLANUNG where PIDNR = ? and ITEMBEGIN < ? "
                                                   "and (ITEMEND > ? or ITEMBEGIN >= ?) and GELOESCHT is distinct "
                                                   "from 'J' order by ITEMBEGIN, ITEMKEY"));
        const double a = benchsupport::median(window);
        const double b = benchsupport::median(bare);
        // The plan query is only asked for its plan, not run; a ratio above 2 is printed, not
        // treated as a failure.
        out << "appointments: " << inMonth << " of the patient in March 2025, " << elsewhere
            << " in other months, half of them another patient's; rounds " << rounds << '\n'
            << "  plan of a month's read: " << plan.plan() << '\n'
            << "  (a) month view switched to and painted, median ms " << a << '\n'
            << "  (b) the month's appointments through the store, median ms " << b << '\n'
            << "  ratio a/b " << a / b << " (goal <= 2)\n"
            << "peak memory MiB " << benchsupport::peakMemoryKiB() / 1024.0 << '\n';
    } catch (const std::exception& e) {
        // Any exception from building, reading or the count check ends here with its message and
        // exit code 1.
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
