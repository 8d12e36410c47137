#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

namespace db {

// The one exception type of the data layer. It keeps the Firebird status codes so
// callers can tell a lock conflict from other failures without parsing text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, std::vector<long> codes = {}, QString sqlState = {},
                   std::vector<QString> arguments = {}, int systemError = 0);

    const QString& message() const { return m_message; }
    const std::vector<long>& codes() const { return m_codes; }
    const QString& sqlState() const { return m_sqlState; }
    // The texts the server put into its message: constraint, table and column names, key values.
    const std::vector<QString>& arguments() const { return m_arguments; }
    // The operating system's error number (errno) the engine passed on, 0 if none.
    int systemError() const { return m_systemError; }

    bool hasCode(long code) const;
    // A no-wait write that met a row another transaction changed or locked.
    bool isLockConflict() const;
    // The attachment is gone: the server stopped, the network failed or the attachment was shut down.
    bool isConnectionLost() const;
    bool isDuplicateKey() const;
    bool isTooLong() const;
    bool isMissingValue() const;
    bool isStillReferenced() const;

private:
    QString m_message;
    std::vector<long> m_codes;
    QString m_sqlState;
    std::vector<QString> m_arguments;
    int m_systemError = 0;
};

} // namespace db
