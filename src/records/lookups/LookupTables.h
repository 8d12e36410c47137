/*
 * Declares one accessor per lookup table, each returning a const reference to a LookupTable. Each
 * lookup window passes its reference to the base window, and registerLookupWindows passes the same
 * accessor's result to the command that sets its modus.
 */
#pragma once

#include "families/lookup/LookupTable.h"

// The eighteen lookup tables with their windows' differences.
namespace lookups {

const LookupTable& abteilung();
const LookupTable& anrede();
const LookupTable& anwendung();
const LookupTable& briefanrede();
const LookupTable& diagnose();
const LookupTable& einheiten();
const LookupTable& facharzt();
const LookupTable& fachgebiet();
const LookupTable& funktion();
const LookupTable& informationsherkunft();
const LookupTable& kbereich();
const LookupTable& land();
const LookupTable& mwstSaetze();
const LookupTable& namenszusatz();
const LookupTable& postleitdaten();
const LookupTable& titel();
const LookupTable& verpackung();
const LookupTable& wirkstoff();

} // namespace lookups
