#pragma once

namespace db::backup {

// For its lifetime the process's standard input reads as empty. The embedded engine asks for
// a next volume (a backup file cut short, a full disk) on the process's own console instead of
// through the service, and would wait there for an answer nobody gives.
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
