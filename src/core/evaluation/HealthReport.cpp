/*
 * Builds the SQL and heading of a health report on one patient's events. select assembles one
 * query that shows the doctor and therapist as readable text through personText. The two factories
 * supply the condition and its bound values.
 */
#include "HealthReport.h"

namespace {

// A person's text as "Titel Name, Vorname, PLZ Ort". Missing parts are left out instead of
// emptying the whole text, and an event without that person gets none.
QString personText(const QString& alias, const QString& key)
{
    const auto part = [&alias](const char* column) {
        return QStringLiteral("COALESCE(%1.%2, '')").arg(alias, QLatin1String(column));
    };
    // COALESCE turns each missing part into an empty string, because concatenating a NULL in SQL
    // would make the whole text NULL. TRIM then removes the spaces left at the ends, so a missing
    // title gives "Meier, Anna, 12345 Bonn" rather than a leading blank.
    return QStringLiteral("CASE WHEN %1.%2 IS NULL THEN NULL ELSE TRIM(%3 || ' ' || %4 || ', ' || %5 || ', ' || "
                          "%6 || ' ' || %7) END")
        .arg(alias, key, part("TITEL"), part("NAME"), part("VORNAME"), part("PLZ"), part("ORT"));
}

QString select(const QString& condition)
{
    // All joins are left outer, so an event keeps its row when a linked therapy, medication,
    // doctor, therapist or diagnosis is absent. The condition's placeholders come before the one
    // for PIDNR, which fixes the order of the bound values.
    return QStringLiteral(
               "select E.ERIDNR, E.EREIGNIS, E.DATUM, E.ARZNEIWIRKUNG, E.EIGENARZNEIWIRKUNG, E.THERAPIEWIRKUNG, "
               "P.VORNAME as VORNAME, E.BEGINNDATUM, E.ENDEDATUM, E.BEMERKUNGEN, E.BIDNR, E.ANIDNR, E.AIDNR, "
               "E.TIDNR, E.DIDNR, E.EIGENANIDNR, P.NAME as NAME, ARZN.NAME as HAUSMITTEL, E.PIDNR, "
               "B.NAME as BEHANDLUNG, A.NAME as ARZNEI, E.KBEREICH, E.ARZNEIENDEDATUM, E.FOLGEEREIGNIS, "
               "E.FOLGEEREIGNISID, E.ANWENDUNG, %1 as ARZT, %2 as THERAPEUT, D.MEDDIAGNOSE as MDIAGNOSE "
               "from EREIGNIS E left outer join THERAPIE B on E.BIDNR = B.THIDNR "
               "left outer join PATIENT P on E.PIDNR = P.PIDNR "
               "left outer join ARZNEI ARZN on E.EIGENANIDNR = ARZN.ANIDNR "
               "left outer join ARZNEI A on E.ANIDNR = A.ANIDNR "
               "left outer join ARZT Z on E.AIDNR = Z.AIDNR "
               "left outer join THERAPEUT T on E.TIDNR = T.TIDNR "
               "left outer join DIAGNOSE D on E.DIDNR = D.DIDNR "
               "where (%3 and E.PIDNR = ? and E.GELOESCHT = 'N') order by E.BEGINNDATUM")
        .arg(personText(QStringLiteral("Z"), QStringLiteral("AIDNR")),
             personText(QStringLiteral("T"), QStringLiteral("TIDNR")), condition);
}

} // namespace

QString Gesundheitsreport::auswertungsart() const
{
    if (art == Art::Zeitraum)
        return QStringLiteral("Auswertungsart: Zeitraum '") + text + QLatin1Char('\'');
    return QStringLiteral("Auswertungsart: Ereignis \"'") + text + QStringLiteral("'\"");
}

Gesundheitsreport Gesundheitsreport::zeitraum(qint64 pidnr, const QDate& von, const QDate& bis)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    // The values follow the question marks: von and bis for the condition, then pidnr.
    return { Art::Zeitraum, von.toString(format) + QStringLiteral(" bis ") + bis.toString(format),
             { select(QStringLiteral("E.BEGINNDATUM >= ? and E.ENDEDATUM <= ?")), { von, bis, pidnr } } };
}

Gesundheitsreport Gesundheitsreport::ereignis(qint64 pidnr, const QString& name)
{
    return { Art::Ereignis, name, { select(QStringLiteral("E.EREIGNIS = ?")), { name, pidnr } } };
}
