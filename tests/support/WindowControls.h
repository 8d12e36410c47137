#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>

struct RecordContext;

// Finding and using a window's controls by object name, as the window tests do.
namespace testsupport {

// A child of the window by object name and type; a missing one fails the test.
template <typename T>
T* find(const QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        throw std::runtime_error(QStringLiteral("no %1 named %2 in %3")
                                     .arg(QString::fromLatin1(T::staticMetaObject.className()), name,
                                          QString::fromLatin1(window.metaObject()->className()))
                                     .toStdString());
    return child;
}

// What a control shows: the text of an edit, memo, date or time field, the chosen entry of a
// list, "J"/"N" for a check box, the chosen item's text for a group of radio buttons.
QString shown(const QWidget& window, const QString& control);

// Enters a value as the user would leave it in the control: text into edits and memos, the
// entry with this text in a list (a missing entry fails the test).
void enter(QWidget& window, const QString& control, const QString& value);

// Puts the focus into the field, enters the text and moves on to the next field.
void enterAndLeave(QWidget& window, const QString& control, const QString& value, const QString& next);

// Chooses the entry of a drop-down list by its text; false when the list lacks it.
bool choose(QWidget& window, const QString& list, const QString& entry);

// Clicks the button with the mouse.
void press(QWidget& window, const QString& button);

// The record type's inputs as a fresh start of the program leaves them, with the mode set.
void resetContext(RecordContext& context, quint8 modus);

} // namespace testsupport
