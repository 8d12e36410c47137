/*
 * Builds the event benchmark's database in three stages: fixed-size tables of doctors,
 * medications, diagnoses, therapists and therapies, then patients, then events that point into all
 * of them. fillEvents links each event to a patient through the key read from the patient
 * generator just before the patients are inserted. It links each event to reference rows by
 * numbers from 1 to each table's count. eventSpread and measuredPatient report the resulting
 * layout and the first patient for the benchmarks' output and queries.
 */
#include "EventData.h"

#include "BenchSupport.h"
#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

namespace benchsupport {

namespace {

constexpr int doctors = 2000;
constexpr int medications = 2000;
constexpr int diagnoses = 500;
constexpr int therapists = 40;
constexpr int therapies = 60;

// The key the next row of the table gets from its generator.
qint64 nextKey(db::Connection& connection, const char* generator)
{
    db::Transaction transaction(connection);
    // gen_id with step 0 reads the generator without advancing it, and the +1 is the next key when
    // the generator steps by one. The generator name goes into the SQL text rather than a
    // parameter.
    db::Query key(transaction,
                  QStringLiteral("select gen_id(%1, 0) + 1 from rdb$database").arg(QLatin1String(generator)));
    key.execute();
    key.next();
    return key.integer(0);
}

void fillPatients(db::Connection& connection, int count)
{
    // Birth dates go back i * 97 + 3,000 days from 2020-01-01, so each patient is older than the
    // one before. First names carry i, which keeps them distinct.
    fill(connection, QStringLiteral("insert into PATIENT (NAME, VORNAME, GEBDATUM, ORT, ANLAGEDATUM, GELOESCHT)"),
         QStringLiteral("patients as (select i from numbers where i < :COUNT) "
                        "select decode(mod(i, 5), 0, 'Berger', 1, 'Lorenz', 2, 'Vogel', 3, 'Keller', 'Brandt'), "
                        "  decode(mod(i, 6), 0, 'Lena', 1, 'Max', 2, 'Ida', 3, 'Paul', 4, 'Greta', 'Emil') "
                        "    || ' ' || cast(i as varchar(4)), "
                        "  dateadd(-(i * 97 + 3000) day to date '2020-01-01'), 'Bremen', date '2010-01-01', 'N' "
                        "from patients"),
         count);
}

void fillDiagnoses(db::Connection& connection, int count)
{
    // Illness cycles every 10 rows and kind every 50 (i / 10 mod 5): i = 23 gives 'Otitis media
    // allergica 23', with 'Otitis media' as the general diagnosis.
    fill(connection, QStringLiteral("insert into DIAGNOSE (MEDDIAGNOSE, ALLGDIAGNOSE)"),
         QStringLiteral("diagnoses as (select i, "
                        "  decode(mod(i, 10), 0, 'Rhinitis', 1, 'Bronchitis', 2, 'Gastritis', 3, 'Otitis media', "
                        "    4, 'Tendinitis', 5, 'Dermatitis', 6, 'Hypertonie', 7, 'Migräne', 8, 'Lumbago', "
                        "    'Sinusitis') illness, "
                        "  decode(mod(i / 10, 5), 0, 'acuta', 1, 'chronica', 2, 'allergica', 3, 'rezidivierend', "
                        "    'unklarer Genese') kind "
                        "  from numbers where i < :COUNT) "
                        "select illness || ' ' || kind || ' ' || cast(i as varchar(4)), illness from diagnoses"),
         count);
}

void fillTherapists(db::Connection& connection, int count)
{
    // Postal codes run from 28000 + i, and every twentieth therapist is marked deleted.
    fill(connection, QStringLiteral("insert into THERAPEUT (NAME, VORNAME, TITEL, PLZ, ORT, FACHARZT, GELOESCHT)"),
         QStringLiteral("therapists as (select i from numbers where i < :COUNT) "
                        "select decode(mod(i, 4), 0, 'Hahn', 1, 'Seidel', 2, 'Roth', 'Engel') || ' ' "
                        "    || cast(i as varchar(4)), decode(mod(i, 3), 0, 'Eva', 1, 'Jan', 'Mia'), "
                        "  decode(mod(i, 5), 0, 'Dipl.-Psych.', null), lpad(cast(28000 + i as varchar(5)), 5, '0'), "
                        "  'Bremen', decode(mod(i, 3), 0, 'Physiotherapie', 1, 'Logopädie', 'Ergotherapie'), "
                        "  decode(mod(i, 20), 0, 'J', 'N') "
                        "from therapists"),
         count);
}

void fillTherapies(db::Connection& connection, int count)
{
    // All therapies share one start date and treatment text, and every twenty-fifth is marked
    // deleted.
    fill(connection, QStringLiteral("insert into THERAPIE (NAME, DIAGNOSE, BEHANDLUNG, EDATUM, GELOESCHT)"),
         QStringLiteral("therapies as (select i from numbers where i < :COUNT) "
                        "select decode(mod(i, 6), 0, 'Krankengymnastik', 1, 'Manuelle Therapie', 2, 'Massage', "
                        "    3, 'Inhalation', 4, 'Wärmetherapie', 'Lymphdrainage') || ' ' || cast(i as varchar(4)), "
                        "  'Beschwerden ' || cast(i as varchar(4)), 'Zweimal wöchentlich, sechs Wochen lang', "
                        "  date '2015-01-01', decode(mod(i, 25), 0, 'J', 'N') "
                        "from therapies"),
         count);
}

// Number i makes the n-th event (n = i / PATIENTS) of patient FIRST + i mod PATIENTS, so one
// patient's events lie all over the table, as when a family enters them by turns, and the
// first patient's events are the same however many patients share the table.
void fillEvents(db::Connection& connection, int count, qint64 firstPatient, int patients)
{
    // PATIENTS is cast to integer so i / PATIENTS truncates: with 3 patients, i = 7 gives p = 1
    // and n = 2. kind mixes n and p modulo 23 to pick the event name. Each link is a modulus plus
    // one, keeping doctor keys within 1 to DOCTORS and likewise for the other tables. Therapist,
    // therapy, home remedy and end date stay null on two thirds, three quarters, four fifths and a
    // quarter of the events.
    fill(connection, QStringLiteral(
        "insert into EREIGNIS (PIDNR, EREIGNIS, DATUM, BEGINNDATUM, ENDEDATUM, KBEREICH, AIDNR, TIDNR, DIDNR, BIDNR, "
        "ANIDNR, EIGENANIDNR, THERAPIEWIRKUNG, ARZNEIWIRKUNG, EIGENARZNEIWIRKUNG, ARZNEIENDEDATUM, ANWENDUNG, "
        "BEMERKUNGEN, FOLGEEREIGNIS, GELOESCHT)"), QStringLiteral(
        "events as (select mod(i, cast(:PATIENTS as integer)) p, i / cast(:PATIENTS as integer) n from numbers "
        "  where i < :COUNT), "
        "dated as (select p, n, mod(n * 7 + p * 3, 23) kind, dateadd(mod(n * 13 + p, 7000) day to date '2005-01-01') "
        "  beginning from events) "
        "select :FIRST + p, "
        "  decode(kind, 0, 'Erkältung', 1, 'Grippe', 2, 'Magen-Darm-Infekt', 3, 'Rückenschmerzen', "
        "    4, 'Kopfschmerzen', 5, 'Vorsorgeuntersuchung', 6, 'Impfung', 7, 'Zahnarztbesuch', 8, 'Allergie', "
        "    9, 'Bronchitis', 10, 'Verstauchung', 11, 'Schnittwunde', 12, 'Sonnenbrand', 13, 'Mittelohrentzündung', "
        "    14, 'Migräneanfall', 15, 'Blutdruckkontrolle', 16, 'Bindehautentzündung', 17, 'Hautausschlag', "
        "    18, 'Sportverletzung', 19, 'Schlafstörung', 20, 'Laborkontrolle', 21, 'Physiotherapie', 'Kur') "
        "    || decode(mod(n, 3), 0, ' ' || cast(extract(year from beginning) as varchar(4)), ''), "
        "  beginning, beginning, decode(mod(n, 4), 0, null, dateadd(mod(n, 30) + 1 day to beginning)), "
        "  decode(mod(n, 9), 0, 'Kopf', 1, 'Magen-Darm', 2, 'Herz-Kreislauf', 3, 'Atemwege', 4, 'Haut', "
        "    5, 'Gelenke', 6, 'Nase', 7, 'Ohren', 'Allgemein'), "
        "  mod(n * 7 + p * 13, :DOCTORS) + 1, decode(mod(n, 3), 0, mod(n + p, :THERAPISTS) + 1, null), "
        "  mod(n * 11 + p, :DIAGNOSES) + 1, decode(mod(n, 4), 0, mod(n + p, :THERAPIES) + 1, null), "
        "  mod(n * 17 + p * 7, :MEDICATIONS) + 1, decode(mod(n, 5), 0, mod(n * 6 + p, :MEDICATIONS) + 1, null), "
        "  decode(mod(n, 4), 0, 'gut', 1, 'befriedigend', null), decode(mod(n, 3), 0, 'sehr gut', 'gut'), "
        "  decode(mod(n, 5), 0, 'ausreichend', null), dateadd(14 day to beginning), "
        "  decode(mod(n, 4), 0, 'Tabletten', 1, 'Tropfen', 2, 'Salbe', null), "
        "  decode(mod(n, 3), 0, 'Nach dem Besuch ging es nach wenigen Tagen besser. Kontrolle in vier Wochen.', "
        "    null), 'N', decode(mod(n, 50), 7, 'J', 'N') "
        "from dated"), count,
         { { QStringLiteral("FIRST"), db::Value(firstPatient) }, { QStringLiteral("PATIENTS"), patients },
           { QStringLiteral("DOCTORS"), doctors }, { QStringLiteral("THERAPISTS"), therapists },
           { QStringLiteral("DIAGNOSES"), diagnoses }, { QStringLiteral("THERAPIES"), therapies },
           { QStringLiteral("MEDICATIONS"), medications } });
}

// Returns at least one patient: 500 events give 0, which is lifted to 1. 2,500 events give 2
// patients, who then get 1,250 events each, since fillEvents spreads every event over them.
int patientsFor(int events, int perPatient = eventsPerPatient)
{
    return qMax(1, events / perPatient);
}

} // namespace

db::ConnectionParams eventDatabase(const QString& path, int events)
{
    return eventDatabaseFor(path, events, eventsPerPatient);
}

db::ConnectionParams eventDatabaseFor(const QString& path, int events, int perPatient)
{
    // Reference tables are filled first so that events can point at them. The generator is read
    // before fillPatients, so firstPatient is the key of the first patient inserted here.
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    db::Connection connection(params);
    fillDoctors(connection, doctors);
    fillMedications(connection, medications);
    fillDiagnoses(connection, diagnoses);
    fillTherapists(connection, therapists);
    fillTherapies(connection, therapies);
    const qint64 firstPatient = nextKey(connection, "GEN_PATIENTID");
    fillPatients(connection, patientsFor(events, perPatient));
    fillEvents(connection, events, firstPatient, patientsFor(events, perPatient));
    return params;
}

QString eventSpread(int events)
{
    // Uses the default of 1,000 events per patient, so it describes eventDatabase rather than
    // other perPatient values. 'each' is the integer quotient, so 2,500 events give 1,250.
    return QStringLiteral("events %1, patients %2 with %3 each, taking turns over the table; doctors %4, "
                          "medications %5, diagnoses %6, therapists %7, therapies %8")
        .arg(events)
        .arg(patientsFor(events))
        .arg(events / patientsFor(events))
        .arg(doctors)
        .arg(medications)
        .arg(diagnoses)
        .arg(therapists)
        .arg(therapies);
}

QString measuredPatient()
{
    // The lowest patient key among the events is the first filled patient. It is read through
    // module 4's transaction, so the data modules must be open.
    db::Query first(DataModules::current().module4().IBTransaction4, QStringLiteral("select min(PIDNR) from EREIGNIS"));
    first.execute();
    first.next();
    return first.text(0);
}

} // namespace benchsupport
