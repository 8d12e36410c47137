#pragma once

#include <QObject>

#include <iterator>
#include <signal.h>

class QSocketNotifier;

// Ends the program when the session ends or someone kills it (SIGTERM, SIGINT, SIGHUP),
// also with a modal window open. Once a database is attached the Firebird client catches
// SIGINT and SIGTERM itself and only shuts its attachments down, which would leave the
// program running without its database. Created after the attachment, this takes the
// signals over, and it also follows a shutdown that the client starts on a signal itself.
// The handlers only write to a pipe; the event loop then ends every loop, modal ones
// included, without asking anything: the openers free their windows as their loops
// return, and nothing the user has not saved is written.
class ShutdownSignals : public QObject {
    Q_OBJECT

public:
    // One per process: signal handlers belong to the process.
    explicit ShutdownSignals(QObject* parent = nullptr);
    // Gives the signals back to the handlers they had before.
    ~ShutdownSignals() override;

private:
    void quit();

    static constexpr int handled[] = { SIGTERM, SIGINT, SIGHUP };
    int m_pipe[2] = { -1, -1 };
    struct sigaction m_previous[std::size(handled)] {};
    QSocketNotifier* m_notifier = nullptr;
};
