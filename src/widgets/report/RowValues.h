#pragma once

#include "ReportModel.h"

#include <QHash>
#include <vector>

namespace report {

class RowSource;

// The values a report prints, captured row by row while it runs through its source,
// so the pages can be drawn after the page breaks are known.
class RowValues {
public:
    // Keeps the fields that the model's bands print.
    explicit RowValues(const ReportModel& model);

    // Appends the source's current row; returns its index.
    int capture(const RowSource& source);
    int count() const { return m_count; }

    // The field as printed in the given row; empty for row -1 (no row).
    QString text(int row, const Field& field) const;

private:
    QHash<QString, int> m_index;
    QStringList m_fields;
    std::vector<QString> m_values; // row after row, one value per field
    int m_count = 0;
};

} // namespace report
