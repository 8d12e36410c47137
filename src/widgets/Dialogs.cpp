/*
 * Routes every dialogs:: call to one DialogHandler, held in a function-local static that starts as
 * PlatformDialogs. PlatformDialogs shows Qt message boxes and file dialogs with German captions
 * and button labels. setHandler replaces the handler and hands back the old one, so the current
 * handler is never null.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString applicationTitle()
{
    const QString title = QApplication::applicationDisplayName();
    // An empty display name falls back to a fixed title.
    return title.isEmpty() ? QStringLiteral("Ihr Salvoria") : title;
}

// Only the Yes button returns true. Closing the box any other way counts as No.
bool askYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    return box.exec() == QMessageBox::Yes;
}

class PlatformDialogs final : public DialogHandler {
public:
    void message(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }

    void warning(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool confirm(QWidget* parent, const QString& text) override
    {
        return askYesNo(parent, QMessageBox::Question, QStringLiteral("Bestätigen"), text);
    }

    bool meldungsfenster(QWidget* parent, const QString& text) override
    {
        return askYesNo(parent, QMessageBox::Information, QStringLiteral("Meldungsfenster"), text);
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        // An empty start directory leaves the choice of the first folder to QFileDialog.
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& start) override
    {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    }

    QString directory(QWidget* parent, const QString& caption, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    }
};

// Created on first use and kept for the rest of the program.
std::unique_ptr<DialogHandler>& current()
{
    static std::unique_ptr<DialogHandler> handler = std::make_unique<PlatformDialogs>();
    return handler;
}

} // namespace

namespace dialogs {

void message(QWidget* parent, const QString& text) { current()->message(parent, text); }
void warning(QWidget* parent, const QString& text) { current()->warning(parent, text); }
bool confirm(QWidget* parent, const QString& text) { return current()->confirm(parent, text); }
bool meldungsfenster(QWidget* parent, const QString& text) { return current()->meldungsfenster(parent, text); }

QString openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    return current()->openFileName(parent, caption, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& start)
{
    return current()->saveFileName(parent, caption, filter, start);
}

QString directory(QWidget* parent, const QString& caption, const QString& start)
{
    return current()->directory(parent, caption, start);
}

std::unique_ptr<DialogHandler> setHandler(std::unique_ptr<DialogHandler> handler)
{
    // The old handler is moved out first so it can be returned to the caller, who may pass it back
    // later to restore it.
    std::unique_ptr<DialogHandler> previous = std::move(current());
    // A null argument installs a new PlatformDialogs, so current() never holds null.
    current() = handler ? std::move(handler) : std::make_unique<PlatformDialogs>();
    return previous;
}

} // namespace dialogs
