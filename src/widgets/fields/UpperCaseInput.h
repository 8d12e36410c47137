#pragma once

#include <QString>

class QLineEdit;

// Search edits turn letters to upper case as they are typed (pasted text too), one character
// at a time, as GrossSchreiben converts them.
namespace UpperCaseInput {

void install(QLineEdit* edit);

} // namespace UpperCaseInput
