#include "DbError.h"

#include <algorithm>
#include <ibase.h>

namespace db {

Error::Error(const QString& message, std::vector<long> codes, QString sqlState)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_codes(std::move(codes))
    , m_sqlState(std::move(sqlState))
{
}

bool Error::hasCode(long code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool Error::isLockConflict() const
{
    return hasCode(isc_deadlock) || hasCode(isc_update_conflict) || hasCode(isc_lock_conflict);
}

} // namespace db
