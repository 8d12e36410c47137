/*
 * Gives access to the Firebird master and utility interfaces and turns a failed call into
 * db::Error. Status owns one IStatus wrapped for the C++ API. Callers pass it with & to each
 * Firebird call, and check() throws if any error was recorded.
 */
#include "FbApi.h"

#include "DbError.h"

#include <vector>

namespace db::fb {

Firebird::IMaster* master()
{
    // Fetched once; every later call returns the same pointer.
    static Firebird::IMaster* instance = Firebird::fb_get_master_interface();
    return instance;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* instance = master()->getUtilInterface();
    return instance;
}

Status::Status()
    : m_status(master()->getStatus())
    , m_wrapper(m_status)
{
}

Status::~Status()
{
    m_status->dispose();
}

void Status::check(const QString& context)
{
    if (!(m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS))
        return;

    std::vector<long> codes;
    std::vector<QString> arguments;
    QString sqlState;
    int systemError = 0;
    const intptr_t* vector = m_wrapper.getErrors();
    // The vector holds a tag and its value, ending in isc_arg_end. isc_arg_cstring carries a
    // length and a pointer, hence three slots, and unknown tags are skipped as pairs.
    for (size_t i = 0; vector[i] != isc_arg_end;) {
        switch (vector[i]) {
        case isc_arg_gds:
            codes.push_back(long(vector[i + 1]));
            i += 2;
            break;
        case isc_arg_sql_state:
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(vector[i + 1]));
            i += 2;
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
            arguments.push_back(QString::fromLatin1(reinterpret_cast<const char*>(vector[i + 1])));
            i += 2;
            break;
        case isc_arg_cstring:
            arguments.push_back(
                QString::fromLatin1(reinterpret_cast<const char*>(vector[i + 2]), qsizetype(vector[i + 1])));
            i += 3;
            break;
        case isc_arg_unix:
            systemError = int(vector[i + 1]);
            i += 2;
            break;
        default:
            i += 2;
            break;
        }
    }

    char text[2048];
    util()->formatStatus(text, sizeof text, &m_wrapper);
    const QString detail = QString::fromLatin1(text).trimmed();
    // Cleared before throwing, so a Status kept as a member, as in Query, can be used again after
    // the error was caught.
    m_wrapper.clearException();
    throw Error(context + QStringLiteral(":\n") + detail, std::move(codes), sqlState, std::move(arguments),
                systemError);
}

} // namespace db::fb
