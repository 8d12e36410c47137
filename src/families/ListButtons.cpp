/*
 * Builds the small buttons beside an editor's drop-down lists and wires the "new" button. The
 * button records the list's entries and current choice, runs the capture step, then reads only
 * that list again through its lookup binding. Afterwards it chooses the single entry that
 * appeared, or else restores the earlier choice. Entries are compared by identity: the record key
 * kept as item data in link lists, and the shown text otherwise.
 */
#include "ListButtons.h"

#include "EditorWindow.h"
#include "FieldControls.h"
#include "binder/FieldKinds.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <set>

namespace {

// What identifies an entry: the record's key in a link list, else the text.
QString identity(const QComboBox& list, int index)
{
    // A link entry carries its key as item data and a lookup entry carries none, so an invalid
    // QVariant means the text itself identifies the entry.
    const QVariant key = list.itemData(index);
    return key.isValid() ? key.toString() : list.itemText(index);
}

// A set, so two entries with the same identity count once when deciding what is new.
std::set<QString> identities(const QComboBox& list)
{
    std::set<QString> all;
    for (int i = 0; i < list.count(); ++i)
        all.insert(identity(list, i));
    return all;
}

} // namespace

namespace listbuttons {

QToolButton* addBeside(EditorWindow& editor, const QString& list, const char* name, const QString& hint,
                       QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(&editor);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(editor.style()->standardIcon(icon));
    editor.addBeside(list, button);
    return button;
}

QToolButton* addNew(EditorWindow& editor, const QString& list, const char* name, const QString& hint,
                    std::function<void()> capture, const QString& fillFailure)
{
    QToolButton* button = addBeside(editor, list, name, hint, QStyle::SP_FileDialogNewFolder);
    QObject::connect(button, &QToolButton::clicked, &editor, [&editor, list, capture, fillFailure] {
        auto* entries = qobject_cast<QComboBox*>(editor.control(list));
        // The list's binding must be a LookupBinding; static_cast does not check this.
        auto* bound = static_cast<LookupBinding*>(editor.binding(list));
        // The choice and the entries are recorded before capture and refill, because the refill
        // replaces every entry of the list.
        const int current = entries->currentIndex();
        const QString typed = entries->currentText();
        const QString previousText = current >= 0 ? entries->itemText(current) : QString();
        const QVariant previousKey = current >= 0 ? entries->itemData(current) : QVariant();
        const QString previous = current >= 0 ? identity(*entries, current) : QString();
        const std::set<QString> before = identities(*entries);
        capture();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool filled = bound->refill();
        QApplication::restoreOverrideCursor();
        // With an empty fillFailure no message is shown here, leaving any report to the list's
        // source.
        if (!filled && !fillFailure.isEmpty())
            dialogs::message(&editor, fillFailure);
        int added = -1;
        int addedCount = 0;
        int kept = -1;
        // Example: before {A, B}, after {A, B, C}: C gives added = 2 and addedCount = 1, so C is
        // chosen. Two new entries give addedCount = 2, and the earlier choice is restored instead.
        for (int i = 0; i < entries->count(); ++i) {
            const QString entry = identity(*entries, i);
            if (!before.contains(entry)) {
                added = i;
                ++addedCount;
            } else if (current >= 0 && entry == previous) {
                kept = i;
            }
        }
        if (addedCount == 1) {
            entries->setCurrentIndex(added);
            return;
        }
        if (current >= 0 && kept < 0) {
            // A stored entry that is not listed any more stays chosen, as it was loaded.
            entries->addItem(previousText, previousKey);
            kept = entries->count() - 1;
        }
        // kept is -1 only when nothing was chosen before, which clears the choice; an editable
        // list then gets the typed text back.
        entries->setCurrentIndex(kept);
        if (kept < 0 && entries->isEditable())
            entries->setEditText(typed);
    });
    return button;
}

} // namespace listbuttons
