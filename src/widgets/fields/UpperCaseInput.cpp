/*
 * Turns a line edit's text to upper case after each user edit. The text is rewritten only when the
 * conversion changes it, and the cursor stays where it was.
 */
#include "widgets/fields/UpperCaseInput.h"

#include "data/Helpers.h"

#include <QLineEdit>
#include <QString>

namespace UpperCaseInput {

void install(QLineEdit* edit)
{
    // textEdited fires only for the user's edits, not for setText, so the rewrite below does not
    // trigger itself again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = GrossSchreiben(text);
        if (upper == text)
            return;
        // setText moves the cursor to the end, so its position is saved and put back.
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

} // namespace UpperCaseInput
