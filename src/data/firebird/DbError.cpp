/*
 * Stores the Firebird status details of a failure and classifies them by searching the code list,
 * so callers test for a condition without reading the message text.
 */
#include "DbError.h"

#include <algorithm>
#include <iterator>
#include <ibase.h>

namespace db {

Error::Error(const QString& message, std::vector<long> codes, QString sqlState, std::vector<QString> arguments,
             int systemError)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_codes(std::move(codes))
    , m_sqlState(std::move(sqlState))
    , m_arguments(std::move(arguments))
    , m_systemError(systemError)
{
}

bool Error::hasCode(long code) const
{
    // Linear search over every code the status vector named, not just the first.
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool Error::isLockConflict() const
{
    return hasCode(isc_deadlock) || hasCode(isc_update_conflict) || hasCode(isc_lock_conflict);
}

bool Error::isConnectionLost() const
{
    static const long lost[] = { isc_network_error, isc_net_read_err,       isc_net_write_err, isc_lost_db_connection,
                                 isc_conn_lost,     isc_shutdown,           isc_att_shutdown,  isc_bad_db_handle,
                                 isc_net_connect_err, isc_unavailable };
    // True as soon as any one of the listed codes appears anywhere in the list.
    return std::any_of(std::begin(lost), std::end(lost), [this](long code) { return hasCode(code); });
}

bool Error::isDuplicateKey() const
{
    return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup);
}

bool Error::isTooLong() const
{
    return hasCode(isc_string_truncation) || hasCode(isc_trunc_limits);
}

bool Error::isMissingValue() const
{
    return hasCode(isc_not_valid);
}

bool Error::isStillReferenced() const
{
    return hasCode(isc_foreign_key);
}

} // namespace db
