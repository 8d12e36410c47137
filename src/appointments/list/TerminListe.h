#pragma once

#include "data/settings/Settings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Transaction;
}

// The appointments of one patient as the appointment list and its print show them: in
// order of their begin, deleted ones left out, four lines each (the category line is left
// out for an appointment without one).
struct TerminListe {
    // Of the patient's first appointment, whether listed or not; empty without appointments.
    QString name;
    QString vorname;
    QStringList lines;

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

// Reads the patient's appointments and keeps those of the period, measured from today by
// their begin; without a period every one. A number that is not a whole number has none.
// Throws db::Error when the database cannot be read.
TerminListe readTerminListe(db::Transaction& transaction, const QString& pidnr,
                            std::optional<TerminZeitraum> zeitraum, const QDate& today);

// The period the settings file asks for, as the list reads it when it is filled.
std::optional<TerminZeitraum> terminListZeitraum(const QString& programDir);
