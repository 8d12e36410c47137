/*
 * Builds the measured-value benchmark's database: two patients, the first with the requested
 * number of measurement sets inserted in batches, the second with 1,000 sets at four a day.
 * fillValues shifts fill's numbers by FIRST, so successive batches continue one sequence of days
 * and times.
 */
#include "MeasuredValueData.h"

#include "BenchSupport.h"
#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

namespace benchsupport {

namespace {

constexpr int otherValues = 1000;
constexpr int batch = 50000; // fill() makes at most 99,999 rows at a time

// Rows `first` to `first + count - 1` of the patient: `perDay` sets a day, going back from 2026.
// Values are stored in hundredths, as the program keeps them.
void fillValues(db::Connection& connection, int first, int count, int perDay, const QString& patientSelect)
{
    // With perDay 4, i = 5 lies 5 / 4 = 1 day back (2026-12-30), in slot 1 at 1 * 86,000 / 4 =
    // 21,500 seconds after 00:05, which is 06:03:20. Blood sugar is set on every third set, the
    // laboratory values on every fortieth and the extra value on every ninety-seventh.
    fill(connection, QStringLiteral(
        "insert into MESSWERTE (DATUM, ZEIT, PIDNR, TEMPERATUR, BLUTDRUCKSYS, BLUTDRUCKDIA, PULS, KOERPERGEWICHT, "
        "BLUTZUCKER, CHOLESTERIN, HDL, LDL, HAEMOGLOBIN, KALIUM, ZUSATZ1, ZUSATZ1ZAHL, GELOESCHT)"), QStringLiteral(
        "sets as (select i + cast(:FIRST as integer) i, cast(:PERDAY as integer) perday from numbers where i < :COUNT) "
        "select dateadd(-(i / perday) day to date '2026-12-31'), "
        "  dateadd((mod(i, perday) * 86000 / perday) second to time '00:05:00'), (%1), "
        "  3620 + mod(i * 7, 19) * 10, 11000 + mod(i * 13, 60) * 100, 6500 + mod(i * 11, 35) * 100, "
        "  5500 + mod(i * 17, 50) * 100, 6800 + mod(i * 3, 250) * 10, iif(mod(i, 3) = 0, 8000 + mod(i * 29, 90) * 100, null), "
        "  iif(mod(i, 40) = 0, 17000 + mod(i, 90) * 100, null), iif(mod(i, 40) = 0, 4500 + mod(i, 30) * 100, null), "
        "  iif(mod(i, 40) = 0, 9000 + mod(i, 80) * 100, null), iif(mod(i, 40) = 0, 1200 + mod(i, 5) * 100, null), "
        "  iif(mod(i, 40) = 0, 350 + mod(i, 15) * 10, null), iif(mod(i, 97) = 0, 'Cholinesterase', null), "
        "  iif(mod(i, 97) = 0, 400000 + mod(i, 900) * 100, null), 'N' "
        "from sets").arg(patientSelect), count, { { QStringLiteral("FIRST"), first }, { QStringLiteral("PERDAY"), perDay } });
}

} // namespace

db::ConnectionParams measuredValueDatabase(const QString& path, int values, int perDay)
{
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    db::Connection connection(params);
    fillTwoPatients(connection);
    // For example, 120,000 values run as batches starting at 0, 50,000 and 100,000, holding
    // 50,000, 50,000 and 20,000 rows.
    for (int first = 0; first < values; first += batch)
        fillValues(connection, first, std::min(batch, values - first), perDay,
                   QStringLiteral("select min(PIDNR) from PATIENT"));
    // The other patient's sets start at 0 again, so they repeat the first 1,000 patterns of the
    // measured patient.
    fillValues(connection, 0, otherValues, 4, QStringLiteral("select max(PIDNR) from PATIENT"));
    return params;
}

QString measuredValueSpread(int values)
{
    return QStringLiteral("measured values %1 of the measured patient, four sets a day, %2 of another")
        .arg(values)
        .arg(otherValues);
}

QString measuredValuePatient()
{
    // Reads through module 1's transaction, so the data modules must be open.
    db::Query first(DataModules::current().module1().IBTransaction1, QStringLiteral("select min(PIDNR) from PATIENT"));
    first.execute();
    first.next();
    return first.text(0);
}

} // namespace benchsupport
