/*
 * Generates benchmark data on the database server and supplies the timing and memory figures the
 * benchmarks print. fill does the work: it puts two common table expressions that yield the
 * numbers 0 to 99,999 in front of a caller's insert, appends the caller's select, binds COUNT and
 * any extra parameters, and commits in its own transaction. The patient, doctor and medication
 * fillers only supply that SQL. doctorDatabase and medicationDatabase create a fresh file and run
 * one filler on it. The other functions are independent helpers for environment, arguments,
 * timing, medians and memory.
 */
#include "BenchSupport.h"

#include "data/firebird/Connection.h"
#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace benchsupport {

// rowsFromNumbers is appended after a trailing comma, so it must open with at least one more named
// subquery before its final select, and its columns must match insertInto. The whole statement
// runs as one insert on the server, so no generated rows cross the connection.
void fill(db::Connection& connection, const QString& insertInto, const QString& rowsFromNumbers, int count,
          const std::vector<std::pair<QString, db::Value>>& values)
{
    db::Transaction transaction(connection);
    // n counts 0 to 999 by recursion. Crossing it with its own first 100 values gives a.i * 100 +
    // b.i, every number from 0 to 99,999 once (a.i = 123, b.i = 45 gives 12,345), while the
    // recursion stays 1,000 steps deep.
    db::Query insert(transaction, insertInto + QStringLiteral(
        " with recursive n as (select 0 i from rdb$database union all select i + 1 from n where i < 999), "
        "numbers as (select a.i * 100 + b.i i from n a cross join n b where b.i < 100), ") + rowsFromNumbers);
    // COUNT is bound before the extra values, and a caller's select limits numbers with it, as in
    // 'where i < :COUNT'.
    insert.bind(QStringLiteral("COUNT"), count);
    for (const auto& [name, value] : values)
        insert.bind(name, value);
    insert.execute();
    // Commit is reached only after execute returns, so a failing insert commits nothing in this
    // call.
    transaction.commit();
}

// i = 0 gives Berger, Lena and i = 1 falls to decode's default, Lorenz, Max. Both have the same
// creation date and neither is marked deleted.
void fillTwoPatients(db::Connection& connection)
{
    fill(connection, QStringLiteral("insert into PATIENT (NAME, VORNAME, ANLAGEDATUM, GELOESCHT)"),
         QStringLiteral("patients as (select i from numbers where i < :COUNT) "
                        "select decode(i, 0, 'Berger', 'Lorenz'), decode(i, 0, 'Lena', 'Max'), date '2010-01-01', 'N' "
                        "from patients"),
         2);
}

namespace {

// Creates the file before connecting, as SYSDBA with an empty password. The connection ends with
// this function, and callers reopen the database with the returned parameters.
db::ConnectionParams filledDatabase(const QString& path, int count, void (*fillTable)(db::Connection&, int))
{
    const db::ConnectionParams params { path, QStringLiteral("SYSDBA"), QString() };
    db::createDatabase(params);
    db::Connection connection(params);
    fillTable(connection, count);
    return params;
}

} // namespace

// Each column cycles with its own modulus (2, 13, 7, 11, ...), so combinations rarely repeat. For
// example, i = 14 gives 'Herr', 'Schmidt 14' (13 names plus i mod 997), 'Anna', 'Köln',
// 'Hauptstraße 15' and postal code '00099' (14 * 7 + 1, padded to five digits). Practice, address
// and phone texts are built from these parts, and every fiftieth doctor is marked deleted.
void fillDoctors(db::Connection& connection, int count)
{
    fill(connection, QStringLiteral(
        "insert into ARZT (ANREDE, BRIEFANRDEDE, TITEL, NAMENSZUSATZ, FACHARZT, FUNKTION, ABTEILUNG, KHIDNR, "
        "PRAXIS, NAME, VORNAME, STRASSE, ORT, PLZ, LAND, TELEFON1, TELEFON2, FAX, EMAIL, HOMEPAGE, BEMERKUNG, "
        "NOTIZEN, ANLAGEDATUM, PRIVATADRESSE, PRIVATTELEFON, GELOESCHT)"), QStringLiteral(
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
        "from doctors"), count);
}

// For i = 20: substance index 1 is Paracetamol, maker (20 / 19) mod 8 = 1 is AL, strength 20 * 37
// mod 950 + 5 = 745 with µg since 20 mod 4 = 0, and form index 6 is Salbe, so NAME is 'Paracetamol
// AL 745 µg Salbe 20'. Its price is 20 * 7919 mod 8000 + 199 = 6,579, and prices always lie
// between 199 and 8,198. One row in six is flagged in EIGENARZNEI.
void fillMedications(db::Connection& connection, int count)
{
    // Substance, maker, strength and form vary at different rates, so the names' order is
    // far from the order of insertion and only the NAME index gives the first screen cheaply.
    fill(connection, QStringLiteral(
        "insert into ARZNEI (NAME, WIRKSTOFF, BESCHREIBUNG, KBEREICH, VERWENDUNG, NEBENWIRKE, NEBENWIRKH, "
        "ALTERNATIVE, AUFBEWAHRUNG, EIGENARZNEI, VERSCHREIBUNG, KASSEZAHLT, REISEAPOTHEKE, NICHTBERICHT, "
        "VERPACKUNG, VEMENGE, PREIS, BEMERKUNG, BILDDATA, GELOESCHT)"), QStringLiteral(
        "medications as (select i, "
        "  decode(mod(i, 19), 0, 'Ibuprofen', 1, 'Paracetamol', 2, 'Acetylsalicylsäure', 3, 'Diclofenac', "
        "    4, 'Metamizol', 5, 'Amoxicillin', 6, 'Cetirizin', 7, 'Loratadin', 8, 'Pantoprazol', "
        "    9, 'Omeprazol', 10, 'Simvastatin', 11, 'Ramipril', 12, 'Metoprolol', 13, 'Bisoprolol', "
        "    14, 'Levothyroxin', 15, 'Metformin', 16, 'Xylometazolin', 17, 'Butylscopolamin', 'Loperamid') "
        "    substance, "
        "  decode(mod(i / 19, 8), 0, 'ratiopharm', 1, 'AL', 2, 'Hexal', 3, 'STADA', 4, '1A Pharma', "
        "    5, 'Heumann', 6, 'AbZ', 'Zentiva') maker, "
        "  cast(mod(i * 37, 950) + 5 as varchar(4)) || decode(mod(i, 4), 0, ' µg', ' mg') strength, "
        "  decode(mod(i, 7), 0, 'Tabletten', 1, 'Filmtabletten', 2, 'Kapseln', 3, 'Tropfen', 4, 'Saft', "
        "    5, 'Brausetabletten', 'Salbe') form, "
        "  decode(mod(i, 9), 0, 'Kopf', 1, 'Magen-Darm', 2, 'Herz-Kreislauf', 3, 'Atemwege', 4, 'Haut', "
        "    5, 'Gelenke', 6, 'Nase', 7, 'Schilddrüse', 'Allgemein') bereich "
        "  from numbers where i < :COUNT) "
        "select substance || ' ' || maker || ' ' || strength || ' ' || form || ' ' || cast(mod(i, 997) as varchar(4)), "
        "  substance, form || ' mit ' || strength || ' ' || substance || ' je Einheit', bereich, "
        "  decode(mod(i, 3), 2, null, 'Zur Behandlung von Beschwerden im Bereich ' || bereich || '. Erwachsene '"
        "    || 'nehmen bis zu dreimal täglich eine Einheit mit reichlich Flüssigkeit ein, Kinder nur nach '"
        "    || 'Rücksprache mit dem Arzt. Nicht länger als ' || cast(mod(i, 14) + 3 as varchar(3)) || ' Tage '"
        "    || 'ohne ärztlichen Rat anwenden.'), "
        "  decode(mod(i, 2), 0, 'Gelegentlich Übelkeit, Kopfschmerzen oder Schwindel; selten allergische '"
        "    || 'Hautreaktionen. Bei Atemnot sofort den Arzt verständigen.', null), "
        "  decode(mod(i, 4), 0, 'Nicht in der Schwangerschaft anwenden. Nicht zusammen mit Alkohol einnehmen; '"
        "    || 'kann die Fahrtüchtigkeit beeinträchtigen.', null), "
        "  decode(mod(i, 5), 0, substance || ' ' || decode(mod(i / 19, 8), 0, 'Hexal', 'ratiopharm'), null), "
        "  decode(mod(i, 3), 0, 'Nicht über 25 °C lagern', 1, 'Im Kühlschrank aufbewahren', "
        "    'Vor Licht geschützt aufbewahren'), "
        "  decode(mod(i, 6), 0, 'J', 'N'), decode(mod(i, 3), 0, 'J', 'N'), decode(mod(i, 4), 3, 'N', 'J'), "
        "  decode(mod(i, 5), 0, 'J', 'N'), decode(mod(i, 20), 0, 'J', 'N'), form, "
        "  decode(mod(i, 3), 0, 20, 1, 50, 100), mod(i * 7919, 8000) + 199, "
        "  decode(mod(i, 8), 0, 'Packungsbeilage beachten', null), 'N', decode(mod(i, 50), 0, 'J', 'N') "
        "from medications"), count);
}

void offscreenUnlessAsked()
{
    // Sets the platform only when the variable is unset or empty, so a platform the caller gives
    // wins. This must run before QApplication is constructed, because QApplication reads the
    // variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int roundsAsked(int argc, char* argv[], int otherwise)
{
    // atoi gives 0 for non-numeric text, and qMax lifts that and any negative count to 1: '5'
    // gives 5 and 'x' gives 1.
    return argc > 1 ? qMax(1, atoi(argv[1])) : otherwise;
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Dividing nanoseconds by 1e6 keeps fractions of a millisecond: 2,500,000 ns gives 2.5.
    return timer.nsecsElapsed() / 1e6;
}

// Sorts its own copy, so the caller's order is kept. For an even count it takes the upper middle
// value (four values give index 2), and it expects at least one value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

db::ConnectionParams doctorDatabase(const QString& path, int count)
{
    return filledDatabase(path, count, fillDoctors);
}

db::ConnectionParams medicationDatabase(const QString& path, int count)
{
    return filledDatabase(path, count, fillMedications);
}

std::vector<GridColumn> doctorColumns()
{
    // Columns default to left alignment and text format; only the creation date is given date
    // format.
    const auto col = [](const char* field, const char* title, int width, Qt::Alignment align = Qt::AlignLeft,
                        CellFormat format = CellFormat::Text) {
        return GridColumn { QString::fromUtf8(field), QString::fromUtf8(title), width, align, format };
    };
    // AIDNR comes first with no title and width 0, which the overview benchmark treats as hidden.
    // The remaining order is the grid's, not the table's.
    return {
        col("AIDNR", "", 0), col("NAME", "Name", 120), col("VORNAME", "Vorname", 80), col("ANREDE", "Anrede", 80),
        col("NAMENSZUSATZ", "Namenszusatz", 90), col("TITEL", "Titel", 80), col("FACHARZT", "Facharzt", 120),
        col("PLZ", "", 60, Qt::AlignRight), col("ORT", "Ort", 120), col("STRASSE", "Straße", 120),
        col("TELEFON1", "1.Telefon", 100, Qt::AlignRight), col("TELEFON2", "2.Telefon", 100, Qt::AlignRight),
        col("FAX", "Fax", 100, Qt::AlignRight), col("EMAIL", "Email", 160), col("HOMEPAGE", "Homepage", 160),
        col("KHIDNR", "", 100), col("FUNKTION", "Funktion", 120), col("ABTEILUNG", "Abteilung", 120),
        col("PRAXIS", "Praxis", 220), col("PRIVATADRESSE", "Privatadresse", 180),
        col("PRIVATTELEFON", "Privattelefon", 100, Qt::AlignRight),
        col("ANLAGEDATUM", "Anlagedatum", 100, Qt::AlignHCenter, CellFormat::Date),
        col("BEMERKUNG", "Bemerkung", 180), col("NOTIZEN", "Notizen", 180), col("LAND", "Land", 60),
        col("BRIEFANRDEDE", "Briefanrede", 90),
    };
}

long peakMemoryKiB()
{
    // Zero-initialised, so a failed getrusage reports 0. On Linux ru_maxrss is already in KiB.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long residentMemoryKiB()
{
    // statm: total and resident pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    // The second field counts resident pages, which are multiplied by the page size in KiB: with
    // 4,096-byte pages, 1,000 pages read as 4,000 KiB. A file that cannot be opened or has too few
    // fields gives 0.
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace benchsupport
