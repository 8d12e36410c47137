/*
 * Wraps one write transaction on a Connection and keeps it tied to the attachment it was started
 * on. start() attaches if needed, starts the transaction with the fixed parameter block and
 * records the connection's generation. ensureActive() drops a handle from an older generation and
 * starts a new one. commit, commitRetaining and rollback do nothing while no handle is held. Every
 * failed call goes through check(), so the connection sees the error before it is rethrown.
 */
#include "Transaction.h"

#include "Connection.h"
#include "DbError.h"

namespace db {
namespace {

// Passed whole to startTransaction, with its length taken by sizeof, so an added entry needs no
// change to the call.
const unsigned char transactionParameters[] = {
    isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait,
};

} // namespace

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
}

Transaction::~Transaction()
{
    // Work that was not committed is discarded, never committed behind the user's back.
    fb::closeQuietly(m_handle, [](auto* transaction, auto* status) { transaction->rollback(status); });
}

void Transaction::check(fb::Status& status, const QString& context)
{
    try {
        status.check(context);
    } catch (const Error& error) {
        m_connection.noteFailure(error);
        // The bare throw rethrows the same Error object, so callers get the original message after
        // the connection has noted it.
        throw;
    }
}

void Transaction::start()
{
    // Starting twice is refused rather than replacing the handle of a running transaction.
    if (m_handle)
        throw Error(QStringLiteral("Die Transaktion läuft bereits."));
    m_connection.ensureAttached();
    fb::Status status;
    m_handle.reset(m_connection.handle()->startTransaction(&status, sizeof transactionParameters,
                                                           transactionParameters));
    check(status, QStringLiteral("Die Transaktion konnte nicht gestartet werden"));
    // This stamp lets ensureActive later tell whether the handle still belongs to the current
    // attachment.
    m_generation = m_connection.generation();
}

void Transaction::ensureActive()
{
    m_connection.ensureAttached();
    // Attaching comes first because a re-attach changes the generation, and the stale handle must
    // be dropped before start() refuses a second start.
    if (m_handle && m_generation != m_connection.generation())
        m_handle.reset(); // it belonged to an attachment that is gone
    if (!m_handle)
        start();
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    fb::Status status;
    m_handle->commit(&status);
    check(status, QStringLiteral("Die Änderungen konnten nicht gespeichert werden"));
    m_handle.forget();
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        return;
    fb::Status status;
    // The handle stays held after commitRetaining, so the transaction remains active for the next
    // save.
    m_handle->commitRetaining(&status);
    check(status, QStringLiteral("Die Änderungen konnten nicht gespeichert werden"));
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    fb::Status status;
    m_handle->rollback(&status);
    check(status, QStringLiteral("Die Transaktion konnte nicht zurückgesetzt werden"));
    m_handle.forget();
}

} // namespace db
