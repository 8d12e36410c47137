/*
 * Reads chart data for one patient and one period from MESSWERTE, always on the same scratch
 * transaction. Both readers build a select whose period clause comes from periodCondition and
 * whose parameters bindPeriod fills, so the two helpers must name the same parameters for each
 * period. readChartStatistics returns one aggregate row of counts and per-curve extremes.
 * readChartCourses streams the matching rows into one reading list per curve and hands each list
 * to charts::courseOf.
 */
#include "MeasurementReading.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"

#include <QStringList>

namespace {

// The parameter names here are the ones bindPeriod binds; a Month period, for example, needs both
// MONAT and JAHR.
QString periodCondition(charts::Period period)
{
    switch (period) {
    case charts::Period::Day:
        return QStringLiteral("DATUM = :DATUM");
    case charts::Period::Month:
        return QStringLiteral("extract(month from DATUM) = :MONAT and extract(year from DATUM) = :JAHR");
    case charts::Period::Year:
        return QStringLiteral("extract(year from DATUM) = :JAHR");
    }
    // Reached only for a value outside the three periods.
    return {};
}

void bindPeriod(db::Query& query, const ChartPeriod& period)
{
    // PIDNR is bound for every period; without a patient it gets an empty db::Value.
    query.bind(QStringLiteral("PIDNR"), period.patient ? db::Value(*period.patient) : db::Value());
    switch (period.period) {
    case charts::Period::Day:
        query.bind(QStringLiteral("DATUM"), period.day);
        break;
    case charts::Period::Month:
        query.bind(QStringLiteral("MONAT"), period.month);
        query.bind(QStringLiteral("JAHR"), period.year);
        break;
    case charts::Period::Year:
        query.bind(QStringLiteral("JAHR"), period.year);
        break;
    }
}

db::Transaction& scratch()
{
    return DataModules::current().module3().IBTransaction1;
}

} // namespace

ChartStatistics readChartStatistics(const ChartQuantity& quantity, const ChartPeriod& period)
{
    // Each curve i adds a minimum and a maximum column named XMINi and XMAXi; two curves with
    // columns A and B give "count(MIDNR) XCOUNT, min(A/100) XMIN0, max(A/100) XMAX0, min(B/100)
    // XMIN1, max(B/100) XMAX1".
    QStringList columns { QStringLiteral("count(MIDNR) XCOUNT") };
    for (size_t i = 0; i < quantity.curves.size(); ++i) {
        const QString column = QString::fromLatin1(quantity.curves[i].column);
        columns << QStringLiteral("min(%1/100) XMIN%2").arg(column).arg(i)
                << QStringLiteral("max(%1/100) XMAX%2").arg(column).arg(i);
    }
    db::Query query(scratch(), QStringLiteral("select %1 from MESSWERTE where PIDNR = :PIDNR and GELOESCHT='N' and %2")
                                   .arg(columns.join(QStringLiteral(", ")), periodCondition(period.period)));
    bindPeriod(query, period);
    query.execute();
    ChartStatistics statistics;
    // Without a row, count stays 0 and both vectors stay empty; a null aggregate, as when no row
    // matched, reads as 0.
    if (query.next()) {
        statistics.count = query.isNull("XCOUNT") ? 0 : query.integer("XCOUNT");
        const auto number = [&query](const QString& name) { return query.isNull(name) ? 0.0 : query.number(name); };
        for (size_t i = 0; i < quantity.curves.size(); ++i) {
            statistics.minimum.push_back(number(QStringLiteral("XMIN%1").arg(i)));
            statistics.maximum.push_back(number(QStringLiteral("XMAX%1").arg(i)));
        }
    }
    query.close();
    return statistics;
}

std::vector<charts::Course> readChartCourses(const ChartQuantity& quantity, const ChartPeriod& period)
{
    QStringList columns;
    QStringList present;
    for (const ChartCurve& curve : quantity.curves) {
        columns << QString::fromLatin1(curve.column);
        // Every curve's column must be non-null, so each fetched row adds one reading to every
        // curve and all lists keep the same length.
        present << QStringLiteral("%1 is not null").arg(QString::fromLatin1(curve.column));
    }
    // A day's rows share one date, so time alone orders them.
    const QString order = period.period == charts::Period::Day ? QStringLiteral("ZEIT asc")
                                                               : QStringLiteral("DATUM asc, ZEIT asc");
    db::Query query(scratch(), QStringLiteral("select %1, ZEIT, DATUM from MESSWERTE where PIDNR = :PIDNR "
                                              "and GELOESCHT='N' and %2 and %3 order by %4")
                                   .arg(columns.join(QStringLiteral(", ")), present.join(QStringLiteral(" and ")),
                                        periodCondition(period.period), order));
    bindPeriod(query, period);
    query.execute();
    std::vector<std::vector<charts::Reading>> readings(quantity.curves.size());
    while (query.next()) {
        for (size_t i = 0; i < quantity.curves.size(); ++i)
            readings[i].push_back({ qRound64(query.number(int(i))), query.time("ZEIT"), query.date("DATUM") });
    }
    std::vector<charts::Course> courses;
    for (const auto& curve : readings)
        courses.push_back(charts::courseOf(period.period, curve));
    return courses;
}
