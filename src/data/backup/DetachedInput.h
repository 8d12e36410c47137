#pragma once

namespace db::backup {

// For its lifetime the process's standard input reads as empty. The embedded engine asks for
// a next volume (a backup file cut short, a full disk) on the process's own console instead of
// through the service, and would wait there for an answer nobody gives. It also opens the
// controlling terminal (/dev/tty) of a program started from a shell, so the process lets go of
// that terminal for good: a desktop program never reads from one.
class DetachedInput {
public:
    DetachedInput();
    ~DetachedInput();
    DetachedInput(const DetachedInput&) = delete;
    DetachedInput& operator=(const DetachedInput&) = delete;

private:
    int m_saved = -1;
};

} // namespace db::backup
