/*
 * Keeps the program's window openers in three std::maps: record commands keyed by kind and item,
 * plus shell commands and shell windows keyed by name. Listings therefore come out in key order.
 * Registering an existing key again replaces the earlier entry. run looks up an opener, refuses
 * "Neu" on Patient or Benutzer for a user without the matching right, and otherwise calls the
 * opener with the kind. instance() gives the one shared table.
 */
#include "CommandTable.h"

#include "widgets/Dialogs.h"

namespace {

// Creating records of these kinds needs a right; everything else is open to every user.
struct CreationRight {
    // The item name this rule applies to, the user flag that must be set, and the message shown on
    // refusal.
    const char* item;
    bool SignedInUser::*right;
    const char* refusal;
};

// Only these two items are checked; "Neu" for any other item runs without a check.
const CreationRight creationRights[] = {
    { "Patient", &SignedInUser::RechtPatient, "Sie haben keine Rechte, Patienten anzulegen - Abbruch!" },
    { "Benutzer", &SignedInUser::RechtBenutzer, "Sie haben keine Rechte, Benutzer anzulegen - Abbruch!" },
};

} // namespace

// Neu maps to 0, Bearbeiten to 1 and Uebersicht to 2. The return after the switch gives 2 to any
// value outside the enum.
quint8 modeFor(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Neu:
        return 0;
    case CommandKind::Bearbeiten:
        return 1;
    case CommandKind::Uebersicht:
        return 2;
    }
    return 2;
}

CommandTable& CommandTable::instance()
{
    // The function-local static is built on the first call and shared by every later caller.
    static CommandTable table;
    return table;
}

void CommandTable::add(CommandKind kind, const QString& item, WindowOpener opener)
{
    // operator[] overwrites, so registering the same kind and item twice keeps the later opener.
    m_openers[{ kind, item }] = std::move(opener);
}

bool CommandTable::isAvailable(CommandKind kind, const QString& item) const
{
    return m_openers.count({ kind, item }) > 0;
}

bool CommandTable::run(CommandKind kind, const QString& item, QWidget* parent, const SignedInUser& user) const
{
    const auto opener = m_openers.find({ kind, item });
    if (opener == m_openers.end())
        return false;
    // Rights are checked only for Neu; Bearbeiten and Uebersicht open without a check here.
    if (kind == CommandKind::Neu) {
        for (const CreationRight& rule : creationRights) {
            // user.*rule.right reads the rule's flag from this user through the member pointer.
            if (item == QLatin1String(rule.item) && !(user.*rule.right)) {
                dialogs::message(parent, QString::fromUtf8(rule.refusal));
                return false;
            }
        }
    }
    opener->second(parent, user, kind);
    return true;
}

std::vector<std::pair<CommandKind, QString>> CommandTable::commands() const
{
    std::vector<std::pair<CommandKind, QString>> all;
    // Map order sorts by kind first, then by item name.
    for (const auto& [command, opener] : m_openers)
        all.push_back(command);
    return all;
}

bool CommandTable::offers(const QString& name) const
{
    // Matches the item name under any kind, then falls back to the shell commands and shell
    // windows.
    for (const auto& [command, opener] : m_openers)
        if (command.second == name)
            return true;
    return hasShellCommand(name) || shellWindow(name);
}

void CommandTable::addShellCommand(const QString& name, WindowOpener opener)
{
    m_shellCommands[name] = std::move(opener);
}

bool CommandTable::hasShellCommand(const QString& name) const
{
    return m_shellCommands.count(name) > 0;
}

QStringList CommandTable::shellCommands() const
{
    QStringList names;
    for (const auto& [name, opener] : m_shellCommands)
        names << name;
    return names;
}

bool CommandTable::runShellCommand(const QString& name, QWidget* parent, const SignedInUser& user) const
{
    const auto command = m_shellCommands.find(name);
    if (command == m_shellCommands.end())
        return false;
    // Shell commands always receive Uebersicht as their kind.
    command->second(parent, user, CommandKind::Uebersicht);
    return true;
}

void CommandTable::addShellWindow(const QString& name, ShellWindow window)
{
    m_shellWindows[name] = std::move(window);
}

const ShellWindow* CommandTable::shellWindow(const QString& name) const
{
    const auto window = m_shellWindows.find(name);
    // Returns the map's own entry, or null for an unknown name.
    return window == m_shellWindows.end() ? nullptr : &window->second;
}

QStringList CommandTable::shellWindows() const
{
    QStringList names;
    for (const auto& [name, window] : m_shellWindows)
        names << name;
    return names;
}
