/*
 * Reads one patient's appointments, joined with the patient's name and ordered by begin, and keeps
 * those whose begin day falls in the chosen period counted from today. Each kept appointment is
 * written as an optional category line, a begin-end line, a subject-and-description line and a
 * separator line. terminListZeitraum supplies the period from the preferences for both the list
 * dialog and its print.
 */
#include "appointments/list/TerminListe.h"

#include "core/Tagesnummer.h"
#include "core/TerminZeitraeume.h"
#include "data/firebird/Query.h"

namespace {

// Both tables have PIDNR and GELOESCHT, so every column names its table: the server refuses
// an ambiguous name. The patient is a bound number, never text in the statement.
const QString listSql = QStringLiteral(
    "select extract(DAY from Pl.ITEMBEGIN) myDayB, extract(MONTH from Pl.ITEMBEGIN) myMonthB, "
    "extract(HOUR from Pl.ITEMBEGIN) myHourB, extract(MINUTE from Pl.ITEMBEGIN) myMinuteB, "
    "extract(YEAR from Pl.ITEMBEGIN) myYearB, extract(DAY from Pl.ITEMEND) myDayE, "
    "extract(MONTH from Pl.ITEMEND) myMonthE, extract(HOUR from Pl.ITEMEND) myHourE, "
    "extract(MINUTE from Pl.ITEMEND) myMinuteE, extract(YEAR from Pl.ITEMEND) myYearE, "
    "Pl.ITEMCOLOR, Pl.ITEMIMAGE, Pl.ITEMKEY, Pl.PIDNR, Pl.ITEMSUBJ, Pl.ITEMDESC, Pa.NAME, Pa.VORNAME "
    "from PLANUNG Pl join PATIENT Pa on Pl.PIDNR = Pa.PIDNR "
    "where Pl.PIDNR = :PIDNR and Pl.GELOESCHT is distinct from 'J' "
    "order by Pl.ITEMBEGIN");

// The categories the appointment editor stores; 40 and anything else has no line.
std::optional<QString> categoryLine(const db::Query& row)
{
    // An appointment with a null ITEMIMAGE gets no category line.
    if (row.isNull("ITEMIMAGE"))
        return std::nullopt;
    // The texts are written exactly as given here, including the differing colons and trailing
    // spaces.
    switch (row.integer("ITEMIMAGE")) {
    case 0:
        return QStringLiteral("Arzt:");
    case 1:
        return QStringLiteral("Impfung: ");
    case 2:
        return QStringLiteral("Sonstiger Termin");
    case 3:
        return QStringLiteral("Finanzen: ");
    default:
        return std::nullopt;
    }
}

// "1.3.2024, 9:5 Uhr": the numbers as they are, without leading zeros.
QString moment(const db::Query& row, const char* suffix)
{
    // The suffix selects the column: "myDay" with "B" reads the SQL alias myDayB, and with "E" it
    // reads myDayE.
    const auto part = [&row, suffix](const char* name) {
        return QString::number(row.integer(QString::fromLatin1(name) + QLatin1String(suffix)));
    };
    // The placeholders %1 to %5 take day, month, year, hour and minute, in that order.
    return QStringLiteral("%1.%2.%3, %4:%5 Uhr")
        .arg(part("myDay"), part("myMonth"), part("myYear"), part("myHour"), part("myMinute"));
}

// The distance is counted in days from today to the appointment's begin: one that begins tomorrow
// gives 1, one that began yesterday gives -1. The end plays no part, and terminListed decides what
// counts as in the period.
bool listed(const db::Query& row, std::optional<TerminZeitraum> zeitraum, int today)
{
    if (!zeitraum)
        return true;
    const int begin = Tagesnummer(int(row.integer("myDayB")), int(row.integer("myMonthB")), int(row.integer("myYearB")));
    return terminListed(*zeitraum, begin - today);
}

} // namespace

TerminListe readTerminListe(db::Transaction& transaction, const QString& pidnr,
                            std::optional<TerminZeitraum> zeitraum, const QDate& today)
{
    TerminListe liste;
    bool isNumber = false;
    // " 42 " becomes 42. An empty or non-numeric key returns an empty list without running the
    // query.
    const qint64 patient = pidnr.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return liste;
    const int todayNumber = Tagesnummer(today.day(), today.month(), today.year());

    db::Query rows(transaction, listSql);
    rows.bind(QStringLiteral("PIDNR"), patient);
    rows.execute();
    bool first = true;
    while (rows.next()) {
        // The name is taken from the first row before the period filter runs, so it is filled even
        // when no appointment is listed.
        if (first) {
            liste.name = rows.text("NAME");
            liste.vorname = rows.text("VORNAME");
            first = false;
        }
        if (!listed(rows, zeitraum, todayNumber))
            continue;
        if (const std::optional<QString> category = categoryLine(rows))
            liste.lines << *category;
        liste.lines << moment(rows, "B") + QStringLiteral(" - ") + moment(rows, "E");
        liste.lines << QStringLiteral("    betreffend: ") + rows.text("ITEMSUBJ") + QStringLiteral(", ")
                + rows.text("ITEMDESC");
        // The separator is a single space, so that text() puts a blank-looking line between
        // appointments.
        liste.lines << QStringLiteral(" ");
    }
    return liste;
}

std::optional<TerminZeitraum> terminListZeitraum(const QString& programDir)
{
    // The preferences are read from the file on every call, so each fill or print sees the current
    // setting.
    return firstSetPeriod(GbIni(programDir).readPreferences());
}
