#include "AppointmentEntry.h"

namespace appointmententry {
namespace {

// An end is never written as "24:00", which no time field takes: an appointment that would
// end at midnight ends at 23:59 of its day instead. The end date stays as the user left
// it, so the end can only change within the day and never moves a date behind his back.
const QString lastMinute = QStringLiteral("23:59");

bool twoDigits(const QString& part)
{
    return part.size() == 2 && part.at(0).isDigit() && part.at(1).isDigit();
}

QString twoDigitHour(int hour)
{
    return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
}

QString hourAfter(int hour)
{
    return hour >= 23 ? lastMinute : twoDigitHour(hour + 1) + QStringLiteral(":00");
}

} // namespace

const QString invalidEntryMessage = QStringLiteral(
    "Geben Sie einen gültigen Eintrag für Zeit und/oder Datum ein.\n"
    "Ein Beispiel für ein gültiges Datum ist '03.06.2003', eine gültige Zeit ist '09:02'.\n"
    "Bitte überprüfen Sie Ihren Eintrag in diesen Dialogfeldern.");

Times proposal(const QTime& now)
{
    const QString hour = twoDigitHour(now.hour());
    if (now.minute() < 29)
        return { hour + QStringLiteral(":00"), hour + QStringLiteral(":30") };
    return { hour + QStringLiteral(":30"), hourAfter(now.hour()) };
}

bool isTimeEntry(const QString& text)
{
    const QString hours = text.mid(0, 2);
    const QString minutes = text.mid(3, 2);
    return twoDigits(hours) && hours.toInt() <= 23 && twoDigits(minutes) && minutes.toInt() < 60;
}

bool isDateEntry(const QString& text)
{
    const QString day = text.mid(0, 2);
    const QString month = text.mid(3, 2);
    const QString year = text.mid(6, 4);
    if (!twoDigits(day) || day.toInt() >= 32)
        return false;
    if (twoDigits(month) && month.toInt() > 12)
        return false;
    return year.size() == 4 && twoDigits(year.left(2)) && twoDigits(year.right(2));
}

std::optional<QString> endAfterBegin(const QString& begin, const QString& end)
{
    const QString beginHour = begin.left(2);
    const QString endHour = end.left(2);
    const bool fullHour = begin.mid(3, 2) == QLatin1String("00");
    if (beginHour > endHour && fullHour)
        return beginHour + QStringLiteral(":30");
    if (beginHour != endHour)
        return std::nullopt;
    if (fullHour)
        return beginHour + QStringLiteral(":30");
    return hourAfter(beginHour.toInt());
}

QStringList halfHours()
{
    QStringList entries;
    for (int hour = 0; hour < 24; ++hour)
        entries << twoDigitHour(hour) + QStringLiteral(":00") << twoDigitHour(hour) + QStringLiteral(":30");
    return entries;
}

} // namespace appointmententry
