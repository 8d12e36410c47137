#pragma once

#include "core/RecordContext.h"
#include "families/lookup/LookupTable.h"
#include "widgets/Modal.h"

#include <QString>
#include <QStyle>
#include <functional>

class EditorWindow;
class QToolButton;

// The small buttons beside a drop-down list of an editor.
namespace listbuttons {

// A small button with the hint and icon, right of the list.
QToolButton* addBeside(EditorWindow& editor, const QString& list, const char* name, const QString& hint,
                       QStyle::StandardPixmap icon);

// A "new" button: capture opens the window that captures a record or a lookup value
// (modally); then only this list is read again. The entry that was not there before is
// chosen, else the one chosen before, so nothing typed elsewhere in the form is touched.
// fillFailure: the message when the list cannot be read again, unless its source has one.
QToolButton* addNew(EditorWindow& editor, const QString& list, const char* name, const QString& hint,
                    std::function<void()> capture, const QString& fillFailure = {});

// The capture step of a "new" button that opens the type's editor for a new record.
template <typename Editor>
std::function<void()> newRecord(QWidget* parent, RecordContext& context)
{
    return [parent, &context] {
        context.modus = 0;
        context.id = 0;
        Editor editor(parent);
        modal::exec(editor);
    };
}

// The capture step of a "new" button that opens a lookup table's window in edit mode.
template <typename Window>
std::function<void()> newLookupValue(QWidget* parent, const LookupTable& table)
{
    return [parent, &table] {
        if (table.modus)
            *table.modus = 1;
        Window window(parent);
        modal::exec(window);
    };
}

} // namespace listbuttons
