#pragma once

#include "DbError.h"
#include "Decimal.h"
#include "WallClock.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <variant>

namespace db {

// A value bound to a statement parameter. The server converts it to the
// parameter's declared type, as it does for text typed into a form.
// An invalid date or time binds as NULL, so an empty date field needs no special case. A
// date-time binds its wall-clock parts; an empty one binds as NULL, and one whose parts cannot
// be read is refused rather than stored as NULL.
class Value {
public:
    using Storage = std::variant<std::monostate, QString, qint64, Decimal, double, QDate, QTime, QDateTime, QByteArray>;

    Value() = default;
    Value(std::nullptr_t) { }
    Value(const QString& text) : m_value(text) { }
    Value(const char* text) : m_value(QString::fromUtf8(text)) { }
    Value(int number) : m_value(qint64(number)) { }
    Value(qint64 number) : m_value(number) { }
    Value(Decimal number) : m_value(number) { }
    Value(double number) : m_value(number) { }
    Value(const QDate& date) { if (date.isValid()) m_value = date; }
    Value(const QTime& time) { if (time.isValid()) m_value = time; }
    Value(const QDateTime& stamp)
    {
        if (stamp.date().isValid() && stamp.time().isValid())
            m_value = wallClock(stamp);
        else if (!stamp.isNull())
            throw Error(QStringLiteral("Datum und Uhrzeit sind ungültig."));
    }
    // Raw bytes, for binary blobs.
    Value(const QByteArray& bytes) : m_value(bytes) { }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const Storage& storage() const { return m_value; }

private:
    Storage m_value;
};

} // namespace db
