#pragma once

#include "CellColours.h"
#include "core/GridColumn.h"

#include "data/firebird/Value.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QFont>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db {
class Query;
}

// The rows of an executed select, or rows computed by code, as the list's columns. Rows are
// read in batches as the view asks for them, so a list of 100,000 rows opens at once. Each
// cell keeps its value as read (text, number, date, time or NULL) packed into one byte
// array per row; the column's format makes the text only when a cell is shown. Rows and
// columns here count from 0.
class RecordModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int batchSize = 256;
    // data() with this role gives the cell's value as read: QString, qint64, db::Decimal,
    // double, QDate, QTime, QDateTime, or an invalid QVariant for NULL.
    static constexpr int ValueRole = Qt::UserRole;

    explicit RecordModel(QObject* parent = nullptr);
    ~RecordModel() override;

    // Forgets the rows.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }

    // Takes over an executed select and reads its first batch. Throws db::Error when a
    // listed field is missing from the query or the first rows cannot be read; the list
    // is empty then.
    void setQuery(std::unique_ptr<db::Query> query);
    // Rows made by code instead of a query: one value per list column, missing ones NULL.
    void setRows(const std::vector<std::vector<db::Value>>& rows);
    void clear();
    // Reads every row still pending.
    void fetchAll();
    bool hasMoreRows() const { return bool(m_query); }

    // The text as read; shownText() includes a change not written yet.
    QString text(int row, int column) const;
    QString shownText(int row, int column) const;
    // The value as read; a cell written from the grid holds the text as typed.
    db::Value value(int row, int column) const;

    // The footer row under the list: one value per list column (NULL leaves a column's
    // footer empty), shown in the column's format. It belongs to the rows it was given
    // with: new rows, clear() and new columns take it away. Empty values: no footer.
    void setFooter(const std::vector<db::Value>& values);
    bool hasFooter() const { return !m_footer.isNull(); }
    QString footerText(int column) const;
    db::Value footerValue(int column) const;

    // Cells may be edited in place when a row handler is set. A changed cell waits with its
    // row, one row at a time, and shows the change meanwhile; postRow() hands the row's
    // changed cells (column → text, from 0) to the handler, which stores them and says
    // whether it did.
    using RowHandler = std::function<bool(int row, const std::map<int, QString>& cells)>;
    void setRowHandler(RowHandler handler);
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The row holding changes not written yet, or -1.
    int pendingRow() const { return m_pending.row; }
    // True when nothing waited or the handler stored it; otherwise the changes keep waiting.
    bool postRow();
    // Drops the waiting changes; the cells show what was read again.
    void discardRow();

    // Fill colours by grid position (row + 1, column + 1). Call coloursChanged() after changing them.
    CellColours& colours() { return m_colours; }
    const CellColours& colours() const { return m_colours; }
    void coloursChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // Reading further rows failed; the list keeps the rows read so far.
    void fetchFailed(const QString& message);
    void footerChanged();

private:
    using Rows = std::vector<QByteArray>;
    // Adds up to limit rows; rows read before a failure stay in `rows`.
    void read(int limit, Rows& rows);
    void append(Rows rows);
    void readMore(int limit);
    int columnsShown() const { return int(m_columns.size()); }
    bool isCell(int row, int column) const;
    void rowChanged(int row);

    struct Pending {
        int row = -1;
        std::map<int, QString> cells;
    };

    std::vector<GridColumn> m_columns;
    std::unique_ptr<db::Query> m_query; // null once every row is read
    RowHandler m_rowHandler;
    Pending m_pending;
    std::vector<int> m_queryColumns;    // query column of each list column
    // Appends the current row's value of a query column to a packed row, as its kind reads.
    using CellReader = void (*)(const db::Query& query, int column, QByteArray& row);
    std::vector<CellReader> m_readers;  // one for each list column
    Rows m_rows;
    QByteArray m_footer;                // packed like a row; null: no footer
    CellColours m_colours;
    QFont m_font;
};
