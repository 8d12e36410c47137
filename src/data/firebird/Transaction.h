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
    // Starts the transaction unless it is already running.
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
    Connection& m_connection;
    fb::Ref<Firebird::ITransaction> m_handle;
};

} // namespace db
