#include "DetachedInput.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
constexpr const char* nullDevice = "NUL";
constexpr int inputFile = 0;
#else
#include <csignal>
#include <sys/ioctl.h>
#include <unistd.h>
constexpr const char* nullDevice = "/dev/null";
constexpr int inputFile = STDIN_FILENO;
#endif

namespace db::backup {
namespace {

void leaveControllingTerminal()
{
#ifndef _WIN32
    const int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return;
    // A process that leads its session (started by setsid or script) hangs up its own
    // process group as it lets go of the terminal.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &previous);
    ioctl(terminal, TIOCNOTTY);
    sigaction(SIGHUP, &previous, nullptr);
    close(terminal);
#endif
}

} // namespace

DetachedInput::DetachedInput()
    : m_saved(dup(inputFile))
{
    leaveControllingTerminal();
    const int empty = open(nullDevice, O_RDONLY);
    if (empty >= 0) {
        dup2(empty, inputFile);
        close(empty);
    }
}

DetachedInput::~DetachedInput()
{
    if (m_saved >= 0) {
        dup2(m_saved, inputFile);
        close(m_saved);
    }
}

} // namespace db::backup
