#pragma once

#include "app/language/ScriptParser.h"

#include <QString>

class QObject;

namespace multilanguage {

// Sets one property of an object under its old name:
// "Caption" is the text of a button, label or action, the title of a group box or menu, the
// tab text of a page and the title of a window; "Hint" splits "short|long" into tool tip and
// status tip; "Color" is the background; "Items" and "Lines" are the entries of a list and
// the lines of a text area; any other name is the Qt property of that name, ignoring case.
// Returns false when the object has no such property or the value does not fit it.
bool setProperty(QObject* window, QObject* target, const QString& property, const QString& value);

// Resolves "Object1.Object2.Property" from the window and sets the property; false when skipped.
bool applyAssignment(QObject* window, const ScriptAssignment& assignment);

} // namespace multilanguage
