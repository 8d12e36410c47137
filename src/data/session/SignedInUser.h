#pragma once

#include <QString>

// The user signed in for this run: his own patient and the six rights over the other
// patients' records. Set once by the user check; windows receive copies.
struct SignedInUser {
    QString AnmeldeName; // the user name, exactly as stored
    QString BenutzerPIDNR;
    bool RechtMesswerte = false;
    bool RechtPatient = false;
    bool RechtKosten = false;
    bool RechtEreignis = false;
    bool RechtPlanung = false;
    bool RechtBenutzer = false;

    bool isKnown() const { return !BenutzerPIDNR.isEmpty(); }
};
