#include "BenchSupport.h"

#include "data/firebird/Connection.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <algorithm>
#include <sys/resource.h>

namespace benchsupport {

void fillDoctors(db::Connection& connection, int count)
{
    db::Transaction transaction(connection);
    db::Query insert(transaction, QStringLiteral(
        "insert into ARZT (ANREDE, BRIEFANRDEDE, TITEL, NAMENSZUSATZ, FACHARZT, FUNKTION, ABTEILUNG, KHIDNR, "
        "PRAXIS, NAME, VORNAME, STRASSE, ORT, PLZ, LAND, TELEFON1, TELEFON2, FAX, EMAIL, HOMEPAGE, BEMERKUNG, "
        "NOTIZEN, ANLAGEDATUM, PRIVATADRESSE, PRIVATTELEFON, GELOESCHT) "
        "with recursive n as (select 0 i from rdb$database union all select i + 1 from n where i < 999), "
        "numbers as (select a.i * 100 + b.i i from n a cross join n b where b.i < 100), "
        "doctors as (select i, "
        "  decode(mod(i, 2), 0, 'Herr', 'Frau') anrede, "
        "  decode(mod(i, 13), 0, 'Müller', 1, 'Schmidt', 2, 'Schneider', 3, 'Fischer', 4, 'Weber', 5, 'Meyer', "
        "    6, 'Wagner', 7, 'Becker', 8, 'Schulz', 9, 'Hoffmann', 10, 'Schäfer', 11, 'Koch', 'Köhler') "
        "    || ' ' || cast(mod(i, 997) as varchar(4)) surname, "
        "  decode(mod(i, 7), 0, 'Anna', 1, 'Peter', 2, 'Claudia', 3, 'Thomas', 4, 'Sabine', 5, 'Jürgen', "
        "    'Monika') vorname, "
        "  decode(mod(i, 11), 0, 'Berlin', 1, 'Hamburg', 2, 'München', 3, 'Köln', 4, 'Frankfurt am Main', "
        "    5, 'Stuttgart', 6, 'Düsseldorf', 7, 'Leipzig', 8, 'Dortmund', 9, 'Essen', 'Bremen') ort, "
        "  'Hauptstraße ' || cast(mod(i, 211) + 1 as varchar(4)) strasse, "
        "  lpad(cast(mod(i * 7, 99999) + 1 as varchar(5)), 5, '0') plz "
        "  from numbers where i < :COUNT) "
        "select anrede, decode(anrede, 'Herr', 'Sehr geehrter Herr Dr.', 'Sehr geehrte Frau Dr.'), "
        "  decode(mod(i, 5), 0, 'Prof. Dr. med.', 'Dr. med.'), decode(mod(i, 40), 0, 'von', null), "
        "  decode(mod(i, 9), 0, 'Allgemeinmedizin', 1, 'Innere Medizin', 2, 'Kardiologie', 3, 'Dermatologie', "
        "    4, 'Orthopädie', 5, 'Augenheilkunde', 6, 'Hals-Nasen-Ohren-Heilkunde', 7, 'Neurologie', "
        "    'Kinder- und Jugendmedizin'), "
        "  decode(mod(i, 4), 0, 'Oberarzt', 1, 'Chefarzt', 2, 'Assistenzarzt', null), "
        "  decode(mod(i, 3), 0, 'Innere', 1, 'Chirurgie', null), decode(mod(i, 6), 0, mod(i, 50) + 1, null), "
        "  'Praxis ' || surname || ', ' || strasse || ', ' || plz || ' ' || ort, surname, vorname, strasse, ort, "
        "  plz, 'D', '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(100000 + i as varchar(7)), "
        "  '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(200000 + i as varchar(7)), "
        "  '0' || cast(30 + mod(i, 900) as varchar(4)) || '/' || cast(300000 + i as varchar(7)), "
        "  'praxis' || cast(i as varchar(7)) || '@beispiel-praxis.de', "
        "  'www.praxis-' || cast(i as varchar(7)) || '.de', "
        "  decode(mod(i, 3), 0, 'Termine nur nach Vereinbarung', 1, 'Mittwochnachmittag geschlossen', null), "
        "  decode(mod(i, 5), 0, 'Überweisung mitbringen', null), dateadd(mod(i, 5000) day to date '2005-01-01'), "
        "  decode(mod(i, 8), 0, strasse || ', ' || plz || ' ' || ort, null), "
        "  decode(mod(i, 8), 0, '0170/' || cast(1000000 + i as varchar(8)), null), "
        "  decode(mod(i, 50), 0, 'J', 'N') "
        "from doctors"));
    insert.bind(QStringLiteral("COUNT"), count);
    insert.execute();
    transaction.commit();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long peakMemoryKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace benchsupport
