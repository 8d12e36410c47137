#pragma once

namespace db {

class Transaction;

// One save: the statements between construction and commit() become visible together,
// or not at all. The transactions are shared and committed with commit-retaining, so a
// statement of a failed save would otherwise stay pending and be committed by the next
// save of anyone on the same transaction; leaving the unit without commit() undoes them.
class WriteUnit {
public:
    explicit WriteUnit(Transaction& transaction);
    ~WriteUnit();
    WriteUnit(const WriteUnit&) = delete;
    WriteUnit& operator=(const WriteUnit&) = delete;

    Transaction& transaction() const { return m_transaction; }
    // Commit-retaining; when it fails, the unit's statements are still undone on leaving.
    void commit();

private:
    void undo();

    Transaction& m_transaction;
    bool m_committed = false;
};

} // namespace db
