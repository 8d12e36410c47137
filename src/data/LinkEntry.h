#pragma once

#include <QString>
#include <QtGlobal>

// A drop-down entry that stands for another record: its display text, ", (", the key, ")".

QString linkEntry(const QString& display, qint64 key);
QString linkEntry(const QString& display, const QString& key);

// The key cut back out of an entry: with L the length, P the position of the last "(" and
// C the position of the last ",", the L - P - 1 characters from position C + 3.
// An entry without "(" (the blank entry among them) has no key.
QString linkKey(const QString& entry);

// True when the entry carries exactly this key, so "(1)" is not taken for "(12)".
bool entryHasKey(const QString& entry, const QString& key);

// How the patient lists show a patient before the key is appended.
QString patientDisplay(const QString& name, const QString& vorname);
