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
#include <unistd.h>
constexpr const char* nullDevice = "/dev/null";
constexpr int inputFile = STDIN_FILENO;
#endif

namespace db::backup {

DetachedInput::DetachedInput()
    : m_saved(dup(inputFile))
{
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
