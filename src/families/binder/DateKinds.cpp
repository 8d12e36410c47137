/*
 * Binds date and time fields to their columns. An empty control stores null. A filled entry that
 * does not form a valid date or time throws InputError with a message naming the entered text.
 * Clearing resets the field to today or to its initial time.
 */
#include "FieldKinds.h"

#include "core/StoredText.h"
#include "data/firebird/Query.h"
#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/TimeField.h"

DateBinding::DateBinding(const EditorField& field, DateField* date)
    : FieldBinding(field, date)
    , m_date(date)
{
}

void DateBinding::fill(const db::Query& row)
{
    m_date->setDate(row.date(field().column));
}

StoredValues DateBinding::values(int) const
{
    if (m_date->isEmpty())
        return single(db::Value());
    // Text that is filled in but does not form a real date is refused, not stored as null.
    if (!m_date->date().isValid())
        throw fieldcontrols::InputError {
            QStringLiteral("Das Datum „%1“ im Feld „%2“ gibt es nicht.").arg(m_date->text().trimmed(), caption())
        };
    return single(m_date->date());
}

void DateBinding::clear()
{
    // Capture dates and fields marked todayWhenCleared start at today's date; all others become
    // empty.
    if (field().kind == FieldKind::CaptureDate || field().todayWhenCleared)
        m_date->setDate(Clock::today());
    else
        m_date->clear();
}

TimeBinding::TimeBinding(const EditorField& field, TimeField* time)
    : FieldBinding(field, time)
    , m_time(time)
{
}

void TimeBinding::fill(const db::Query& row)
{
    const QString& column = field().column;
    m_time->setTime(row.isNull(column) ? QTime() : row.time(column));
}

StoredValues TimeBinding::values(int) const
{
    if (m_time->isEmpty())
        return single(db::Value());
    if (!m_time->time().isValid()) {
        const QString entered = m_time->text().trimmed();
        // The field's hint shows how a time is written; without one the message names the field.
        throw fieldcontrols::InputError {
            field().hint.isEmpty()
                ? QStringLiteral("Die Uhrzeit „%1“ im Feld „%2“ gibt es nicht.").arg(entered, caption())
                : QStringLiteral("Die Uhrzeit „%1“ gibt es nicht. %2").arg(entered, field().hint)
        };
    }
    return single(m_time->time());
}

void TimeBinding::clear()
{
    // The initial value is read as "hh:mm"; an empty or unreadable one gives an invalid QTime.
    m_time->setTime(QTime::fromString(field().initialValue, QStringLiteral("hh:mm")));
}
