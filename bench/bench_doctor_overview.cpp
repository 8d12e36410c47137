// Opens the doctor list "Arzt-Datenbank" (TArztForm in edit mode) until its first screen of
// rows is painted, against reading the same first screen through the data layer alone, over
// 1,000 and 100,000 doctors (see OverviewBench.h for the figures printed).
//   bench_doctor_overview [ROUNDS]      builds scratch databases in a temporary folder

#include "BenchSupport.h"
#include "OverviewBench.h"
#include "core/types/ArztType.h"
#include "records/arzt/ArztWindows.h"

int main(int argc, char* argv[])
{
    return benchsupport::runOverviewBench(argc, argv,
                                          { QStringLiteral("TArztForm"), QStringLiteral("doctors"), arztType,
                                            benchsupport::doctorDatabase, [] {
                                                arztContext().modus = 1;
                                                return std::make_unique<TArztForm>();
                                            } });
}
