#pragma once

#include "core/RecordType.h"

// The health events: description of their windows and their inputs (EreignisModus,
// EreignisID, EreignisPIDNR, EreignisPatientWahl, EreignisSuchBedingung, ...). The editor numbers its modes as every editor
// does (0 new, 1 change, 2 review); the list's modes 1 and 2 are the context's, its modes
// 3 and 4 the purpose below.
const RecordType& ereignisType();
RecordContext& ereignisContext();

// What the event list is opened for besides editing and reviewing.
enum class EreignisListeZweck {
    Bearbeiten, // modes 1 and 2: a double-click opens the editor
    FolgeWahl,  // mode 3: a double-click picks the event a new one follows from
    Markiert,   // mode 4: only the event marked in the editor's follow-up field
};

// The inputs and results of the event windows besides the record context.
struct EreignisInputs {
    bool mayCreatePatients = false; // the signed-in user's right to capture patients
    EreignisListeZweck zweck = EreignisListeZweck::Bearbeiten;
    QString nummern;           // EreignisListeNummern: the marked follow-up text (mode 4)
    QString folgeEreignisWahl; // the event number the follow-up picker chose; empty: none
};
EreignisInputs& ereignisInputs();

// The event names used before; without the right only the patient's own.
ListSource eventNames();

// The entries of the three rating lists, the blank one last.
QStringList bewertungsliste();
