/*
 * Reads a year's invoiced and reimbursed cost sums through the given transaction. Each month runs
 * in its own query and try block, so a database error leaves just that month unread.
 */
#include "CostYear.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QDate>

std::array<CostMonth, 12> costYear(db::Transaction& transaction, int year, std::optional<qint64> onlyPatient)
{
    // One query per month, so that a month that cannot be read is missing, not wrong.
    QString sql = QStringLiteral("select SUM(K.RE_BETRAG) / 100 as REBETRAG, SUM(K.ERST_BETRAG) / 100 as ERSTBETRAG "
                                 "from KOSTEN K where K.RE_DATUM >= ? and K.RE_DATUM < ? and K.GELOESCHT = 'N'");
    if (onlyPatient)
        sql += QStringLiteral(" and K.PIDNR = ?");
    std::array<CostMonth, 12> months;
    for (int month = 1; month <= 12; ++month) {
        try {
            db::Query sums(transaction, sql);
            const QDate first(year, month, 1);
            // The range is half-open, from the month's first day to the next month's first.
            // December therefore ends at 1 January of the following year, and no day is counted
            // twice.
            sums.bind(0, first).bind(1, first.addMonths(1));
            if (onlyPatient)
                sums.bind(2, *onlyPatient);
            sums.execute();
            CostMonth& read = months[size_t(month - 1)];
            if (sums.next()) {
                read.invoiced = sums.number(0); // a month without costs sums to NULL: 0
                read.reimbursed = sums.number(1);
            }
            read.read = true;
        } catch (const db::Error&) {
        }
    }
    return months;
}
