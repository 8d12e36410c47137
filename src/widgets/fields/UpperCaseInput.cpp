#include "widgets/fields/UpperCaseInput.h"

#include <QLineEdit>
#include <QString>

namespace UpperCaseInput {

QString toUpper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        const QChar capital = c.toUpper();
        if (capital.unicode() <= 0xFF)
            c = capital;
    }
    return upper;
}

void install(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = toUpper(text);
        if (upper == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

} // namespace UpperCaseInput
