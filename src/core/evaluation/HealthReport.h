#pragma once

#include "core/SearchCondition.h"

#include <QDate>
#include <QString>

// What the event evaluation asks the health report for: one patient's events, either those
// of a period or those of one kind, with the doctor, diagnosis, therapy, therapist,
// medication and home remedy of each.
struct Gesundheitsreport {
    enum class Art { Zeitraum = 1, Ereignis = 2 };

    Art art = Art::Zeitraum;
    QString text;      // the period ("01.01.1990 bis 31.12.2005") or the event name
    ListStatement sql; // the report's rows, oldest begin first

    // The report's line "Auswertungsart: ...".
    QString auswertungsart() const;

    // Events that began on or after von and ended on or before bis; open events are left out.
    static Gesundheitsreport zeitraum(qint64 pidnr, const QDate& von, const QDate& bis);
    // Events of exactly this name.
    static Gesundheitsreport ereignis(qint64 pidnr, const QString& name);
};
