#pragma once

#include "core/RecordType.h"

#include "widgets/report/ReportModel.h"

class QWidget;

// The printed list of an overview: exactly the rows, order and restriction it shows,
// read afresh from the database for every rendering.
class PrintList {
public:
    explicit PrintList(const RecordType& type);

    report::ReportModel model() const;
    void preview(const ListStatement& statement, QWidget* parent) const;
    // False when the file cannot be written.
    bool saveAsPdf(const ListStatement& statement, const QString& path) const;

private:
    const RecordType& m_type;
};
