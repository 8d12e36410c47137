#include "ShutdownSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <ibase.h>
#include <mutex>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace {

// The end the handlers write to; -1 while no ShutdownSignals lives.
volatile sig_atomic_t writeEnd = -1;

void wakeUp()
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up, so a write that fails loses nothing.
    if (writeEnd >= 0)
        std::ignore = ::write(writeEnd, &byte, 1);
    errno = saved;
}

void onSignal(int)
{
    wakeUp();
}

// Runs on the client library's own thread, before it closes the attachments.
int onClientShutdown(const int reason, const int, void*)
{
    if (reason == fb_shutrsn_signal)
        wakeUp();
    return 0;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_pipe) != 0) {
        qWarning("Salvoria: no pipe for the shutdown signals; SIGTERM is left to the database client");
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::quit);
    writeEnd = m_pipe[0];

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(handled); ++i)
        ::sigaction(handled[i], &action, &m_previous[i]);

    // The client cannot take a callback back; it does nothing while no ShutdownSignals lives.
    static std::once_flag registered;
    std::call_once(registered, [] {
        ISC_STATUS_ARRAY status;
        fb_shutdown_callback(status, onClientShutdown, fb_shut_preproviders, nullptr);
    });
}

ShutdownSignals::~ShutdownSignals()
{
    if (!m_notifier)
        return;
    for (size_t i = 0; i < std::size(handled); ++i)
        ::sigaction(handled[i], &m_previous[i], nullptr);
    writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void ShutdownSignals::quit()
{
    // Several signals may have come at once; one ending answers them all.
    char bytes[64];
    while (::read(m_pipe[1], bytes, sizeof bytes) > 0)
        continue;
    QCoreApplication::exit(0);
}
