/*
 * Enters each record area's windows into one command table by calling that area's register
 * function in a fixed sequence. Only the appointment list is also given the program folder.
 */
#include "RecordWindows.h"

#include "aenderung/AenderungWindows.h"
#include "ansprechpartner/AnsprPartnWindows.h"
#include "appointments/list/TTermin_AnsFrm.h"
#include "appointments/planner/TTerminForm.h"
#include "arzt/ArztWindows.h"
#include "evaluation/charts/MeasurementCharts.h"
#include "evaluation/panel/TPopup_AuswertFrm.h"
#include "benutzer/BenutzerWindows.h"
#include "geraete/GeraeteWindows.h"
#include "hausapotheke/HausapoWindows.h"
#include "hersteller/HerstellerWindows.h"
#include "krankenhaus/KrankenhausWindows.h"
#include "krankenkasse/KrankenkasseWindows.h"
#include "lieferant/LieferantWindows.h"
#include "literatur/LiteraturWindows.h"
#include "lookups/LookupWindows.h"
#include "medical/arznei/ArzneiWindows.h"
#include "medical/ereignis/EreignisListe.h"
#include "medical/kosten/KostenWindows.h"
#include "medical/messwerte/MesswerteWindows.h"
#include "medical/therapie/TherapieWindows.h"
#include "patient/PatientWindows.h"
#include "therapeut/TherapeutWindows.h"

// Every call adds to the same table passed in by the caller. Nothing is returned, and no call
// depends on another having run first apart from sharing that table.
void registerRecordWindows(CommandTable& table, const QString& programDir)
{
    registerAenderungWindows(table);
    registerAnsprPartnWindows(table);
    registerAppointmentPlanner(table);
    registerArzneiWindows(table);
    registerArztWindows(table);
    registerBenutzerWindows(table);
    registerEreignisWindows(table);
    registerGeraeteWindows(table);
    registerHausapoWindows(table);
    registerHerstellerWindows(table);
    registerKrankenhausWindows(table);
    registerKrankenkasseWindows(table);
    registerLieferantWindows(table);
    registerLiteraturWindows(table);
    registerLookupWindows(table);
    registerMeasurementCharts(table);
    registerEvaluationPanel(table);
    registerMesswerteWindows(table);
    registerKostenWindows(table);
    registerPatientWindows(table);
    registerTherapeutWindows(table);
    registerTherapieWindows(table);
    // The only registration that takes the folder. It is passed on unchanged, and the header's
    // default makes it the application directory unless a caller gives another.
    registerTerminListe(table, programDir);
}
