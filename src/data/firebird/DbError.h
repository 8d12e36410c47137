#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace db {

// The one exception type of the data layer. It keeps the Firebird status codes so
// callers can tell a lock conflict from other failures without parsing text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, std::vector<long> codes = {}, QString sqlState = {});

    const QString& message() const { return m_message; }
    const std::vector<long>& codes() const { return m_codes; }
    const QString& sqlState() const { return m_sqlState; }

    bool hasCode(long code) const;
    // A no-wait write that met a row another transaction changed or locked.
    bool isLockConflict() const;

private:
    QString m_message;
    std::vector<long> m_codes;
    QString m_sqlState;
};

} // namespace db
