/*
 * Wraps each event delivery so that a db::Error escaping a handler is shown over the active
 * window, and the event returns false.
 */
#include "GuardedApplication.h"

#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "widgets/Dialogs.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::Error& error) {
        dialogs::message(activeWindow(), databaseFailureMessage(error));
        return false;
    }
}
