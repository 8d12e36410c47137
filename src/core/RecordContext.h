#pragma once

#include "SearchCondition.h"

#include <QObject>
#include <QPointer>

// The inputs and results that connect one record type's windows. The opener fills them
// before it creates a window, which reads them at creation.
struct RecordContext {
    quint8 modus = 0;              // <Type>Modus: 0 new, 1 edit, 2 review
    qint32 id = 0;                 // <Type>ID: the record the editor loads and updates
    QPointer<QObject> neuFenster;  // <Type>NeuFenster: the open editor, if any
    SearchCondition suchBedingung; // <Type>SuchBedingung: empty when nothing is to be searched
    QString suchSortierung;        // <Type>SuchSortierung: a column of the type's fixed list
    QString listePIDNR;            // patient-bound lists: the signed-in user's patient
    bool listeAlle = false;        // patient-bound lists: the user's right for this area
    int listeJahr = 0;             // lists with a year mode (<Type>ListeJahr): that year only; 0 all
    QString suchPIDNR;             // patient-bound lists: the patient the search looks at
    QString patientPIDNR;          // patient-bound editors (<Type>PIDNR): the record's patient ...
    bool patientWahl = false;      // ... and whether the user may choose another (<Type>PatientWahl)
};
