/*
 * Reads the verbose restore output one line at a time. It remembers which table's data is being
 * restored so that the next record count is credited to that table.
 */
#include "RestoreReport.h"

#include <QRegularExpression>

namespace db::backup {
namespace {

QString tableName(const QString& text)
{
    QString name = text.trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

void RestoreReport::addLine(const QString& line)
{
    static const QRegularExpression table(QStringLiteral("^(?:gbak:)?\\s*restoring table (.+)$"));
    static const QRegularExpression data(QStringLiteral("^(?:gbak:)?\\s*restoring data for table (.+)$"));
    static const QRegularExpression rows(QStringLiteral("^(?:gbak:)?\\s*(\\d+) records restored\\s*$"));
    static const QRegularExpression finished(QStringLiteral("^(?:gbak:)?\\s*finishing, closing, and going home\\s*$"));

    // A new table line clears the current data table, so a count that follows it is not credited
    // to the previous table. Each created table starts at zero rows.
    if (const auto match = table.match(line); match.hasMatch()) {
        m_rows.insert(tableName(match.captured(1)), 0);
        m_dataTable.clear();
    } else if (const auto match = data.match(line); match.hasMatch()) {
        m_dataTable = tableName(match.captured(1));
    } else if (const auto match = rows.match(line); match.hasMatch() && !m_dataTable.isEmpty()) {
        // Example: "restoring data for table KUNDE" followed by "42 records restored" sets KUNDE
        // to 42.
        m_rows[m_dataTable] = match.captured(1).toLongLong();
    } else if (finished.match(line).hasMatch()) {
        m_complete = true;
    }
}

} // namespace db::backup
