#pragma once

#include <QString>

// Checks of typed values before anything is written; no widgets.
namespace fieldcontrols {

// An entry that cannot be stored; the message says why, in the user's words.
struct InputError {
    QString message;
};

// A typed text as it is stored: never cut. Throws InputError naming the field when it is
// longer than the limit (0: none) or holds a character the database cannot store.
QString storableText(const QString& caption, const QString& entered, int limit);

} // namespace fieldcontrols
