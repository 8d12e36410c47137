#pragma once

#include "ShutdownSignals.h"
#include "data/DataModules.h"
#include "data/session/SignedInUser.h"

#include <QString>
#include <memory>
#include <optional>

class QApplication;

// What a successful sign-in leaves for the run: the open database, the user, and the
// signal handling that ends the run cleanly while the database is open.
struct Session {
    std::unique_ptr<DataModules> modules;
    std::unique_ptr<ShutdownSignals> shutdownSignals;
    SignedInUser user;
};

// The entry sequence: the outside helper program, the settings, the start notice, the
// sign-in, the database and the user check, then the main window until it closes.
class Startup {
public:
    explicit Startup(const QString& programDir);

    // Returns the process exit code.
    int run(QApplication& application);

    // Everything before the main window; nothing when the program is to end (each reason
    // has been told to the user).
    std::optional<Session> signIn();

private:
    void startHelperProgram() const;

    QString m_programDir;
};
