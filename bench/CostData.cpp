/*
 * Builds the cost benchmark's database: two patients, the first with the requested number of costs
 * and the second with 1,000. It also reports that spread and the first patient's key. Because
 * fillCosts splices the owning patient in as a subquery, costDatabase must insert the patients
 * first.
 */
#include "CostData.h"

#include "BenchSupport.h"
#include "data/DataModules.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

namespace benchsupport {

namespace {

constexpr int otherCosts = 1000;

// Invoice dates step by 37 days modulo 7,300, about twenty years from 2006; i = 200 gives day 100,
// 11 April 2006. Payment follows 14 days later and refund 40 days later.
void fillCosts(db::Connection& connection, int count, const QString& patientSelect)
{
    fill(connection, QStringLiteral(
        "insert into KOSTEN (PIDNR, DATUM, RE_DATUM, BEZ_DATUM, ERST_DATUM, RE_VON, RE_BETRAG, ERST_BETRAG, KO_ART, "
        "KO_ERST, KO_ERST_VON, BEMERKUNGEN, ANZ_ARZTBESUCHE, GELOESCHT)"), QStringLiteral(
        "costs as (select i, dateadd(mod(i * 37, 7300) day to date '2006-01-01') invoiced from numbers "
        "  where i < :COUNT) "
        "select (%1), invoiced, invoiced, dateadd(14 day to invoiced), dateadd(40 day to invoiced), "
        "  decode(mod(i, 5), 0, 'Dr. Weiß', 1, 'Apotheke am Markt', 2, 'Zahnarztpraxis Lorenz', 3, 'Klinikum Nord', "
        "    'Physiotherapie Roth') || ' ' || cast(mod(i, 40) as varchar(2)), "
        "  1000 + mod(i * 7919, 250000), mod(i * 7919, 250000) / 2, mod(i, 8), mod(i, 3), mod(i, 4), "
        "  decode(mod(i, 6), 0, 'Quittung liegt im Ordner Steuer', null), null, decode(mod(i, 50), 7, 'J', 'N') "
        "from costs").arg(patientSelect), count);
}

} // namespace

db::ConnectionParams costDatabase(const QString& path, int costs)
{
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    db::Connection connection(params);
    fillTwoPatients(connection);
    // Both calls restart i at 0, so the other patient's 1,000 rows repeat the first 1,000 patterns
    // of this one.
    fillCosts(connection, costs, QStringLiteral("select min(PIDNR) from PATIENT"));
    fillCosts(connection, otherCosts, QStringLiteral("select max(PIDNR) from PATIENT"));
    return params;
}

QString costSpread(int costs)
{
    return QStringLiteral("costs %1 of the measured patient over twenty years, %2 of another").arg(costs).arg(otherCosts);
}

QString costPatient()
{
    // Reads through module 4's transaction, so the data modules must already be open.
    db::Query first(DataModules::current().module4().IBTransaction4, QStringLiteral("select min(PIDNR) from PATIENT"));
    first.execute();
    first.next();
    return first.text(0);
}

} // namespace benchsupport
