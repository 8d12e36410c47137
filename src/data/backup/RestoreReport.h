#pragma once

#include <QMap>
#include <QString>

namespace db::backup {

// What a verbose restore says it restored: every table it created and the rows it wrote
// into each (a table without rows gets no data lines at all).
class RestoreReport {
public:
    void addLine(const QString& line);
    const QMap<QString, qint64>& rowsPerTable() const { return m_rows; }
    // The restore reached its last step. A backup file cut short can end the restore early
    // without any error status, so only this line tells a whole restore from a partial one.
    bool isComplete() const { return m_complete; }

private:
    QMap<QString, qint64> m_rows;
    QString m_dataTable;
    bool m_complete = false;
};

} // namespace db::backup
