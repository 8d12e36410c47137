#pragma once

#include "core/RecordType.h"

#include "widgets/report/ListReport.h"
#include "widgets/report/RowSource.h"

class QWidget;

namespace db {
class Transaction;
}

// The rows of a select with its bound values, run afresh for every rendering.
report::QueryRowSource statementRows(db::Transaction& transaction, const ListStatement& statement);

// The printed list of an overview: exactly the rows, order and restriction it shows,
// read afresh from the database for every rendering.
class PrintList {
public:
    explicit PrintList(const RecordType& type);
    virtual ~PrintList() = default;

    virtual report::ReportModel model() const;
    void preview(const ListStatement& statement, QWidget* parent) const;
    // False when the file cannot be written.
    bool saveAsPdf(const ListStatement& statement, const QString& path) const;

protected:
    // The type's list: title, subject and footer, and one line of its print columns per row.
    report::ListReport listReport() const;

private:
    const RecordType& m_type;
};
