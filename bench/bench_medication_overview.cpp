// Opens the medication list "Arznei-Datenbank" (TArzneiForm in edit mode) until its first
// screen of rows is painted, against reading the same first screen through the data layer
// alone, over 1,000 and 100,000 medications (see OverviewBench.h for the figures printed).
//   bench_medication_overview [ROUNDS]  builds scratch databases in a temporary folder

#include "BenchSupport.h"
#include "OverviewBench.h"
#include "core/types/ArzneiType.h"
#include "medical/arznei/ArzneiWindows.h"

int main(int argc, char* argv[])
{
    return benchsupport::runOverviewBench(argc, argv,
                                          { QStringLiteral("TArzneiForm"), QStringLiteral("medications"),
                                            arzneiType, benchsupport::medicationDatabase, [] {
                                                arzneiContext().modus = 1;
                                                return std::make_unique<TArzneiForm>();
                                            } });
}
