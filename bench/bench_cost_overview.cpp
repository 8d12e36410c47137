// Opens the cost list "Kosten-Übersicht" (TKostenUebsForm in edit mode, for one patient)
// until its first screen of rows and the footer's sums are painted, against reading the
// same first screen and one bare sum of both amounts through the data layer alone. The
// patient has 1,000 and 100,000 costs (see OverviewBench.h for the figures).
//   bench_cost_overview [ROUNDS]        builds scratch databases in a temporary folder

#include "CostData.h"
#include "OverviewBench.h"
#include "data/firebird/Query.h"
#include "medical/kosten/KostenWindows.h"

int main(int argc, char* argv[])
{
    benchsupport::OverviewBench bench { QStringLiteral("TKostenUebsForm"), QStringLiteral("costs"), kostenType,
                                        benchsupport::costDatabase, [] {
                                            kostenContext().modus = 1;
                                            return std::make_unique<TKostenUebsForm>();
                                        } };
    bench.choosePatient = [] {
        RecordContext& context = kostenContext();
        context.listePIDNR = benchsupport::costPatient();
        context.listeAlle = false;
        context.listeJahr = 0;
        return PatientScope { false, context.listePIDNR };
    };
    bench.describe = benchsupport::costSpread;
    bench.bareExtra = [](db::Transaction& transaction, const ListStatement&) {
        db::Query sums(transaction, QStringLiteral("select SUM(RE_BETRAG) / 100, SUM(ERST_BETRAG) / 100 from KOSTEN "
                                                   "where PIDNR = ? and GELOESCHT = 'N'"));
        sums.bind(0, kostenContext().listePIDNR.toLongLong());
        sums.execute();
        sums.next();
        sums.number(0);
        sums.number(1);
    };
    return benchsupport::runOverviewBench(argc, argv, bench);
}
