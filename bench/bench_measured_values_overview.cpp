// Opens the measured values list "Messwerte-Datenbank" (TMesswerteForm in edit mode, for one
// patient, 60 columns) until its first screen of rows is painted, against reading the same
// first screen through the data layer alone and against a plain Qt table window with the
// same columns and texts. The patient has 1,000 and 100,000 measurement sets (see
// OverviewBench.h for the figures).
//   bench_measured_values_overview [ROUNDS]   builds scratch databases in a temporary folder

#include "MeasuredValueData.h"
#include "OverviewBench.h"
#include "core/types/MesswerteType.h"
#include "medical/messwerte/MesswerteWindows.h"

int main(int argc, char* argv[])
{
    benchsupport::OverviewBench bench { QStringLiteral("TMesswerteForm"), QStringLiteral("measured values"),
                                        messwerteType,
                                        [](const QString& path, int count) {
                                            return benchsupport::measuredValueDatabase(path, count);
                                        },
                                        [] {
                                            messwerteContext().modus = 1;
                                            return std::make_unique<TMesswerteForm>();
                                        } };
    bench.choosePatient = [] {
        RecordContext& context = messwerteContext();
        context.listePIDNR = benchsupport::measuredValuePatient();
        context.listeAlle = false;
        return PatientScope { false, context.listePIDNR };
    };
    bench.describe = benchsupport::measuredValueSpread;
    return benchsupport::runOverviewBench(argc, argv, bench);
}
