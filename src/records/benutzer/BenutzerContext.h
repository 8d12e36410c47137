#pragma once

#include "data/session/SignedInUser.h"

#include <QDialog>
#include <QPointer>

// The inputs of the user windows, filled by the opener before it creates one.
struct BenutzerContext {
    quint8 BenutzerModus = 0;        // 0 new user, 1 edit, 2 review
    QString BenutzerListePIDNR;      // overview: the signed-in user's patient
    bool BenutzerListeAlle = false;  // overview: the signed-in user has RBENUTZER
    QString BenutzerPatientVorwahl;  // editor, new: patient to preselect
    bool BenutzerPatientWahl = false; // editor, new: the patient list is enabled
    QString BenutzerID;              // editor: PIDNR of the user row
    QString BenutzerLogname;         // editor: LOGNAME of the user row; with PIDNR it names one row
    QPointer<QDialog> BenutzerNeuFenster;
    SignedInUser angemeldet;         // whose rights decide what may be changed
};

BenutzerContext& benutzerContext();

// The fixed text the user list shows in place of every password.
inline const QString passwordMask = QStringLiteral("********");
