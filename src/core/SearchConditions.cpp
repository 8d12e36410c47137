/*
 * Turns search entries into SQL fragments with '?' placeholders plus their values, and builds the
 * select of a list window around them. addCondition picks a fragment form from the criterion's
 * shape. For LIKE patterns it escapes the entry with escapeLike to match the ESCAPE '\' clause. An
 * entry that does not fit adds nothing and returns a message instead. listStatement then places
 * the collected fragments after the type's own restrictions, in one of three forms: patient-bound,
 * joined or plain table. In every form, the order of the values must follow the order of the
 * placeholders in the text.
 */
#include "SearchConditions.h"

#include "data/firebird/DbError.h"
#include "data/Helpers.h"
#include "Numbers.h"
#include "StoredText.h"

#include <algorithm>

QString escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Example: 10%_a\b becomes 10\%\_a\\b, so each of these characters matches only itself.
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return escaped;
}

namespace {

// The server gives a parameter the type of the column it is compared with, so a pattern or
// value longer than the column (a long entry, or any entry with its "%") would fail as a
// truncation instead of finding nothing. The parameter is widened to the longest text.
const QString parameter = QStringLiteral("CAST(? AS VARCHAR(32765))");

} // namespace

QString addCondition(SearchCondition& condition, const Criterion& criterion, const QString& entry)
{
    const QString& column = criterion.column;
    // The column comes from the criterion, never from the entry, and only the entry is bound.
    const QString like = QStringLiteral(" LIKE %1 ESCAPE '\\'").arg(parameter);
    switch (criterion.shape) {
    // Both sides are compared in upper case, the column through UPPER and the entry through
    // GrossSchreiben.
    case ConditionShape::ContainsUpper:
        condition.add(QStringLiteral("UPPER(%1)").arg(column) + like,
                      { QLatin1Char('%') + escapeLike(GrossSchreiben(entry)) + QLatin1Char('%') });
        break;
    case ConditionShape::Contains:
        condition.add(column + like, { QLatin1Char('%') + escapeLike(entry) + QLatin1Char('%') });
        break;
    // Example: Me becomes the pattern Me%, matching from the start of the column.
    case ConditionShape::BeginsWith:
        condition.add(column + like, { escapeLike(entry) + QLatin1Char('%') });
        break;
    // An equality compares literally, so the entry is bound unescaped.
    case ConditionShape::EqualsListValue:
        condition.add(column + QStringLiteral(" = ") + parameter, { entry });
        break;
    case ConditionShape::LinkKey: {
        bool ok = false;
        // A key that is not a whole number, such as 12a, returns the message and adds no
        // condition.
        const qint64 key = entry.toLongLong(&ok);
        if (!ok)
            return QStringLiteral("Der gewählte Eintrag „%1“ ist ungültig.").arg(entry);
        condition.add(column + QStringLiteral(" = ?"), { key });
        break;
    }
    // The pattern from Ziffernmuster is bound unescaped. The Anywhere form only puts a leading %
    // before it.
    case ConditionShape::TelephoneDigits:
        condition.add(column + QStringLiteral(" LIKE ") + parameter, { Ziffernmuster(entry) });
        break;
    case ConditionShape::TelephoneDigitsAnywhere:
        condition.add(column + QStringLiteral(" LIKE ") + parameter, { QLatin1Char('%') + Ziffernmuster(entry) });
        break;
    case ConditionShape::HundredthsDigits: {
        QString digits = entry.trimmed();
        // An entry with a comma is replaced by the number parseHundredths gives, with 0 when it
        // gives none. A parse failure returns that error's message.
        if (digits.contains(QLatin1Char(','))) {
            try {
                digits = QString::number(numbers::parseHundredths(digits, numbers::HundredthsForm::Amount,
                                                                  criterion.label)
                                             .value_or(0));
            } catch (const fieldcontrols::InputError& error) {
                return error.message;
            }
        }
        // After that only digits may remain, so 12.5 is refused. Digits need no LIKE escaping, and
        // they are searched anywhere in the column's text form.
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch.isDigit(); }))
            return QStringLiteral("Bitte nur Zahlen oder Komma eingeben!");
        condition.add(QStringLiteral("CAST(%1 AS VARCHAR(40)) LIKE ?").arg(column),
                      { QLatin1Char('%') + digits + QLatin1Char('%') });
        break;
    }
    // The year is matched as text anywhere inside it, so 02 finds both 2002 and 2020.
    case ConditionShape::Year:
        condition.add(QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS VARCHAR(4))").arg(column) + like,
                      { QLatin1Char('%') + escapeLike(entry) + QLatin1Char('%') });
        break;
    // The entry's position in entries selects the flag column that must hold J. Example: entries A
    // and B with entryColumns X and Y turn B into Y = ? bound to J.
    case ConditionShape::FlagOfEntry: {
        const qsizetype index = criterion.entries.indexOf(entry);
        // An unknown entry, or one beyond the end of entryColumns, returns the message.
        if (index < 0 || index >= criterion.entryColumns.size())
            return QStringLiteral("Der gewählte Eintrag „%1“ ist ungültig.").arg(entry);
        condition.add(criterion.entryColumns.at(index) + QStringLiteral(" = ?"), { QStringLiteral("J") });
        break;
    }
    case ConditionShape::CodeOfEntry: {
        const qsizetype index = criterion.entries.indexOf(entry);
        if (index < 0 || index >= criterion.entryCodes.size())
            return QStringLiteral("Der gewählte Eintrag „%1“ ist ungültig.").arg(entry);
        condition.add(column + QStringLiteral(" = ?"), { criterion.entryCodes.at(index) });
        break;
    }
    // A date range needs two dates and is added through addDateRange. Here it only returns a
    // message.
    case ConditionShape::DateRange:
        return QStringLiteral("Ein Zeitraum wird mit zwei Datumsfeldern gesucht.");
    case ConditionShape::YearNumber:
    case ConditionShape::Month:
    case ConditionShape::Day: {
        bool ok = false;
        // The entry is trimmed first, so " 3 " is accepted and 3a is refused.
        const int number = entry.trimmed().toInt(&ok);
        if (!ok)
            return QStringLiteral("Bitte nur Zahlen eingeben!");
        const char* part = criterion.shape == ConditionShape::YearNumber ? "YEAR"
                           : criterion.shape == ConditionShape::Month    ? "MONTH"
                                                                         : "DAY";
        // Exactly that month or day: month 1 must not find November.
        condition.add(QStringLiteral("EXTRACT(%1 FROM %2) = ?").arg(QLatin1String(part), column), { number });
        break;
    }
    }
    // An empty text tells the caller the condition was added.
    return {};
}

void addDateRange(SearchCondition& condition, const Criterion& criterion, const QDate& from, const QDate& until)
{
    // Both ends are included, and the row's interval must lie inside the range. Example: from
    // 01.01. until 31.01. finds a row running from 05.01. to 20.01.
    condition.add(QStringLiteral("(%1 >= ? AND %2 <= ?)").arg(criterion.column, criterion.untilColumn), { from, until });
}

ListStatement listStatement(const RecordType& type, const SearchCondition& condition, const QString& order,
                            const PatientScope& scope)
{
    // The order is pasted into the SQL text and cannot be bound, so only the type's own order
    // columns are allowed.
    if (!type.isOrderColumn(order))
        throw db::Error(QStringLiteral("Nach „%1“ kann diese Liste nicht sortiert werden.").arg(order));
    ListStatement statement;
    const PatientBinding& binding = type.patientBinding;
    // The values go in placeholder order: the patient, then the year, then the condition's values.
    if (binding.isBound()) {
        QStringList parts;
        if (!scope.all) {
            parts << binding.patientColumn + QStringLiteral(" = ?");
            // A pidnr that is not a number converts to 0.
            statement.values << db::Value(scope.pidnr.toLongLong());
        }
        if (!binding.deletedColumn.isEmpty())
            parts << binding.deletedColumn + QStringLiteral("='N'");
        // A list that keeps no deleted rows and shows every patient's has no restriction.
        QString where = parts.isEmpty() ? QStringLiteral("1=1") : parts.join(QStringLiteral(" and "));
        if (parts.size() > 1)
            where = QLatin1Char('(') + where + QLatin1Char(')');
        // A year of 0, or a binding without a year column, adds no year restriction.
        if (scope.year != 0 && !binding.yearColumn.isEmpty()) {
            where += QStringLiteral(" and extract(year from %1) = ?").arg(binding.yearColumn);
            statement.values << db::Value(scope.year);
        }
        if (!condition.isEmpty()) {
            where += QStringLiteral(" and (%1)").arg(condition.sql());
            statement.values << condition.values;
        }
        statement.sql = QStringLiteral("%1 where %2 order by %3").arg(binding.selectFrom, where, order);
        return statement;
    }
    // A joined list filters only deleted rows and the condition, with no patient scope.
    if (type.joinedList.isJoined()) {
        QString where = type.joinedList.deletedColumn + QStringLiteral("='N'");
        if (!condition.isEmpty()) {
            where += QStringLiteral(" and (%1)").arg(condition.sql());
            statement.values = condition.values;
        }
        statement.sql = QStringLiteral("%1 where %2 order by %3").arg(type.joinedList.selectFrom, where, order);
        return statement;
    }
    // A plain list reads the type's listed columns from its table, and the deleted flag is always
    // the GELOESCHT column.
    const QString columns = type.listedColumns().join(QStringLiteral(", "));
    if (condition.isEmpty()) {
        statement.sql =
            QStringLiteral("select %1 from %2 where GELOESCHT='N' order by %3").arg(columns, type.table, order);
    } else {
        statement.sql = QStringLiteral("select %1 from %2 where (GELOESCHT='N' and (%3)) order by %4")
                            .arg(columns, type.table, condition.sql(), order);
        statement.values = condition.values;
    }
    return statement;
}
