/*
 * Detects unsaved input by taking a snapshot of the values a window's input controls show, as a
 * list of strings. remember stores a snapshot and changed compares it with a fresh one. mayDiscard
 * asks the user only when the two differ. The lists are compared position by position, so a change
 * in the window's children between the two snapshots also counts as a change.
 */
#include "UnsavedInput.h"

#include "Dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

UnsavedInput::UnsavedInput(QWidget* window)
    : m_window(window)
{
}

QStringList UnsavedInput::shown() const
{
    QStringList values;
    // Walks every descendant widget, including those in nested windows, in findChildren order.
    for (const QWidget* child : m_window->findChildren<QWidget*>()) {
        // A combo box counts once, by its current text. The line edit inside it is skipped, so its
        // text is not counted twice.
        if (auto* list = qobject_cast<const QComboBox*>(child))
            values << list->currentText();
        else if (auto* edit = qobject_cast<const QLineEdit*>(child); edit && !qobject_cast<QComboBox*>(edit->parent()))
            values << edit->property("text").toString(); // the masked fields' own text
        else if (auto* memo = qobject_cast<const QPlainTextEdit*>(child))
            values << memo->toPlainText();
        else if (auto* text = qobject_cast<const QTextEdit*>(child))
            values << text->toPlainText();
        else if (auto* button = qobject_cast<const QAbstractButton*>(child); button && button->isCheckable())
            values << (button->isChecked() ? QStringLiteral("J") : QStringLiteral("N"));
    }
    return values;
}

void UnsavedInput::remember()
{
    m_remembered = shown();
}

bool UnsavedInput::changed() const
{
    return shown() != m_remembered;
}

bool UnsavedInput::mayDiscard() const
{
    // Returns true without asking when nothing differs; otherwise the user's answer decides.
    return !changed()
        || dialogs::confirm(m_window, QStringLiteral("Ihre Eingaben sind noch nicht gespeichert. "
                                                     "Wollen Sie das Fenster trotzdem schließen?"));
}
