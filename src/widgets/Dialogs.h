#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

// Every message, question and file dialog of the program goes through here, so the texts
// stay exactly as designed and tests can answer without a modal loop.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    // The platform's simple message window (information and errors).
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A warning with an OK button; a handler that does not tell them apart records a message.
    virtual void warning(QWidget* parent, const QString& text) { message(parent, text); }
    // The confirmation dialog with Yes and No; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // The message box captioned "Meldungsfenster" with an information icon, Yes and No.
    virtual bool meldungsfenster(QWidget* parent, const QString& text) = 0;
    // A file to open; empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // A file to write, offered first in the start folder; empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& start) = 0;
    // A folder; empty when cancelled.
    virtual QString directory(QWidget* parent, const QString& caption, const QString& start) = 0;
};

namespace dialogs {

void message(QWidget* parent, const QString& text);
void warning(QWidget* parent, const QString& text);
bool confirm(QWidget* parent, const QString& text);
bool meldungsfenster(QWidget* parent, const QString& text);
QString openFileName(QWidget* parent, const QString& caption, const QString& filter);
QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& start = {});
QString directory(QWidget* parent, const QString& caption, const QString& start = {});

// Replaces the handler (tests); returns the previous one. nullptr restores the real dialogs.
std::unique_ptr<DialogHandler> setHandler(std::unique_ptr<DialogHandler> handler);

} // namespace dialogs
