// Opens the event list "Ereignis-Datenbank" (TEreignisForm in edit mode, for one patient)
// until its first screen of rows is painted, against reading the same first screen of the
// same patient through the data layer alone. The patient has 1,000 events both in a table
// of 1,000 and among 100,000 events of 100 patients (see OverviewBench.h for the figures).
//   bench_event_list [ROUNDS]           builds scratch databases in a temporary folder

#include "EventData.h"
#include "OverviewBench.h"
#include "medical/ereignis/EreignisListe.h"

int main(int argc, char* argv[])
{
    benchsupport::OverviewBench bench { QStringLiteral("TEreignisForm"), QStringLiteral("events"), ereignisType,
                                        benchsupport::eventDatabase, [] {
                                            ereignisContext().modus = 1;
                                            return std::make_unique<TEreignisForm>();
                                        } };
    bench.choosePatient = [] {
        // A user without the right over the others' events: the list shows his own.
        RecordContext& context = ereignisContext();
        context.listePIDNR = benchsupport::measuredPatient();
        context.listeAlle = false;
        ereignisInputs() = {};
        return PatientScope { false, context.listePIDNR };
    };
    bench.describe = benchsupport::eventSpread;
    return benchsupport::runOverviewBench(argc, argv, bench);
}
