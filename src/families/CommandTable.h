#pragma once

#include "data/session/SignedInUser.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QWidget;

// The menus "Neu", "Bearbeiten" and "Übersicht" and the three navigation panels offer the
// same commands; this table says for each what opens and what it checks first.
enum class CommandKind { Neu, Bearbeiten, Uebersicht };

// The mode an overview receives: 1 edit with change and delete, 2 review; editors get 0.
quint8 modeFor(CommandKind kind);

// Sets the target window's inputs from the signed-in user, creates it, shows it modally
// (modal::exec) and frees it.
using WindowOpener = std::function<void(QWidget* parent, const SignedInUser& user, CommandKind kind)>;

// A modeless, single-instance window of a large button of the main window.
class CommandTable;

struct ShellWindow {
    // commands: the table of the window that opens it, whose commands it runs in turn.
    std::function<QWidget*(QWidget* parent, const CommandTable& commands)> create;
    // Copies what the window needs of the signed-in user; also before an existing one is shown again.
    std::function<void(QWidget* window, const SignedInUser& user)> setInputs;
};

class CommandTable {
public:
    // The program's table; the record windows register themselves into it at start.
    static CommandTable& instance();

    void add(CommandKind kind, const QString& item, WindowOpener opener);
    // A command whose window is not built yet is shown, but disabled.
    bool isAvailable(CommandKind kind, const QString& item) const;
    // Checks the user's right for the command (with its refusal message), then opens the
    // window. False when refused or not available.
    bool run(CommandKind kind, const QString& item, QWidget* parent, const SignedInUser& user) const;

    // Every command entered, in a fixed order.
    std::vector<std::pair<CommandKind, QString>> commands() const;
    // Whether the program has the window of this name: a record item of any kind, a shell
    // command or a large button's window.
    bool offers(const QString& name) const;

    // Modal windows of the shell itself, such as the appointment overview ("Termine").
    void addShellCommand(const QString& name, WindowOpener opener);
    bool runShellCommand(const QString& name, QWidget* parent, const SignedInUser& user) const;
    bool hasShellCommand(const QString& name) const;
    QStringList shellCommands() const;

    // The windows of the large buttons "Auswertung" and "Terminplanung".
    void addShellWindow(const QString& name, ShellWindow window);
    const ShellWindow* shellWindow(const QString& name) const;
    QStringList shellWindows() const;

private:
    std::map<std::pair<CommandKind, QString>, WindowOpener> m_openers;
    std::map<QString, WindowOpener> m_shellCommands;
    std::map<QString, ShellWindow> m_shellWindows;
};
