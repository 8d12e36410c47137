#pragma once

#include "FbApi.h"

namespace db {

class Connection;

// A write transaction with read committed, record version and no wait: readers see
// what others committed, never wait for writers, and a locked row fails at once.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void start();
    // Starts the transaction unless it is already running on the current attachment; a
    // lost attachment is attached anew first.
    void ensureActive();
    bool isActive() const { return bool(m_handle); }

    // Ends the transaction; every open result on it is closed.
    void commit();
    // Makes the work visible to others and keeps the same context, so open lists stay valid.
    void commitRetaining();
    void rollback();

    Connection& connection() const { return m_connection; }
    Firebird::ITransaction* handle() const { return m_handle.get(); }

private:
    // Turns a failed call into db::Error and lets the connection notice a lost attachment.
    void check(fb::Status& status, const QString& context);

    Connection& m_connection;
    fb::Ref<Firebird::ITransaction> m_handle;
    int m_generation = 0;
};

} // namespace db
