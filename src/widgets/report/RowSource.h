#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class Query;
}

namespace report {

// The rows a report runs through, first to last. Every rendering starts with reset(),
// so a preview and the print that follows each read the rows afresh.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Back before the first row.
    virtual void reset() = 0;
    virtual bool next() = 0;
    // The current row's value of a field; field names are matched case-insensitively.
    virtual QString text(const QString& field) const = 0;
};

// Rows of a select. The factory returns a freshly executed query, so each rendering
// runs the statement again and prints what the database holds at that moment.
class QueryRowSource final : public RowSource {
public:
    using Factory = std::function<std::unique_ptr<db::Query>()>;

    explicit QueryRowSource(Factory factory);
    ~QueryRowSource() override;

    void reset() override;
    bool next() override;
    // A field the select does not return is an error (db::Error).
    QString text(const QString& field) const override;

private:
    Factory m_factory;
    std::unique_ptr<db::Query> m_query;
    mutable QHash<QString, int> m_columns;
};

// Rows built in code. A field missing from a row prints empty.
class TableRowSource final : public RowSource {
public:
    TableRowSource() = default;
    // Each row holds one value per column, in the columns' order.
    TableRowSource(const QStringList& columns, const QList<QStringList>& rows);
    explicit TableRowSource(const QList<QHash<QString, QString>>& rows);

    void appendRow(const QHash<QString, QString>& row);

    void reset() override { m_current = -1; }
    bool next() override;
    QString text(const QString& field) const override;

private:
    QList<QHash<QString, QString>> m_rows;
    int m_current = -1;
};

} // namespace report
