#include "WriteUnit.h"

#include "Connection.h"
#include "DbError.h"
#include "Query.h"
#include "Transaction.h"

namespace db {
namespace {

const QString savepoint = QStringLiteral("SALVORIA_WRITE");

} // namespace

WriteUnit::WriteUnit(Transaction& transaction)
    : m_transaction(transaction)
{
    m_transaction.ensureActive();
    Query(m_transaction, QStringLiteral("savepoint ") + savepoint).execute();
}

WriteUnit::~WriteUnit()
{
    if (!m_committed)
        undo();
}

void WriteUnit::commit()
{
    m_transaction.commitRetaining();
    m_committed = true;
}

void WriteUnit::undo()
{
    try {
        Query(m_transaction, QStringLiteral("rollback to savepoint ") + savepoint).execute();
    } catch (const Error& error) {
        // Without the attachment nothing is pending any more; otherwise the whole transaction
        // goes, so that no half of this save can be committed later.
        if (error.isConnectionLost())
            return;
        try {
            m_transaction.rollback();
        } catch (const Error&) {
            // A failed rollback has marked a lost attachment itself; there is nothing left to undo.
        }
    }
}

} // namespace db
