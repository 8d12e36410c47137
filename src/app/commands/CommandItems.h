#pragma once

#include <QString>
#include <QStringList>

// The record types as the menus and panels name them, in their menu order.
namespace commanditems {

// "Hauptdaten" of the "Übersicht" and "Bearbeiten" menus, and the first part of "Neu".
const QStringList& hauptdaten();
// The rest of "Neu", after a separator.
const QStringList& neuZusatz();
// "Hilfsdaten" of the "Übersicht" and "Bearbeiten" menus.
const QStringList& hilfsdaten();

// An object name made of a prefix and an item ("Neu", "Körperbereich" → "NeuKoerperbereich").
QString objectName(const QString& prefix, const QString& item);

} // namespace commanditems
