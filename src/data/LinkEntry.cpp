/*
 * Builds drop-down texts: linkEntry("Meier", 7) gives "Meier, (7)", and patientDisplay("Meier",
 * "Anna") gives "Meier, Anna".
 */
#include "data/LinkEntry.h"

QString linkEntry(const QString& display, qint64 key)
{
    return linkEntry(display, QString::number(key));
}

QString linkEntry(const QString& display, const QString& key)
{
    return display + QStringLiteral(", (") + key + u')';
}

QString patientDisplay(const QString& name, const QString& vorname)
{
    return name + QStringLiteral(", ") + vorname;
}
