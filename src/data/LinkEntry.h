#pragma once

#include <QString>
#include <QtGlobal>

// The text of a drop-down entry that stands for another record: its display text, ", (", the
// key, ")". The lists keep the key beside the entry; it is never read back out of this text.

QString linkEntry(const QString& display, qint64 key);
QString linkEntry(const QString& display, const QString& key);

// How the patient lists show a patient before the key is appended.
QString patientDisplay(const QString& name, const QString& vorname);
