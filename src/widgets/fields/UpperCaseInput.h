#pragma once

#include <QString>

class QLineEdit;

// Search edits turn letters to upper case as they are typed (pasted text too), one character
// at a time, so "ß" stays "ß" as it does in the database's UPPER. A letter whose capital lies
// outside ISO 8859-1 ("ÿ", "µ") stays as typed, because the database could not store it.
namespace UpperCaseInput {

void install(QLineEdit* edit);

// The conversion itself.
QString toUpper(const QString& text);

} // namespace UpperCaseInput
