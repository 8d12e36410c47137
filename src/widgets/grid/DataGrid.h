#pragma once

#include "core/GridColumn.h"

#include "data/firebird/Value.h"

#include <QTableView>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class RecordModel;
class RowWritingSelection;

namespace db {
class Query;
}

// The data grid of the record lists. Its API counts as the windows' grid does: row 0 is
// the title row, column 0 the fixed indicator column; data rows are 1..rowCount() and
// columns 1..columnCount(), column 1 being the hidden key. Rows are read lazily, so
// rowCount() is the number of rows read so far (fetchAll() reads the rest).
class DataGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int indicatorWidth = 20;
    static constexpr int defaultRowHeight = 21;

    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Titles, widths and formats of columns 1..n; forgets the rows. A column is never
    // narrower than its title.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const;

    // Shows an executed select (see RecordModel::setQuery) with row 1 current.
    void setQuery(std::unique_ptr<db::Query> query);
    // Shows rows made by code (see RecordModel::setRows) with row 1 current.
    void setRows(const std::vector<std::vector<db::Value>>& rows);
    void clear();
    void fetchAll();
    // Lets the user edit cells in place, deliberately: a double-click or F2 opens a cell,
    // Escape drops the cell's edit and, pressed again, the row's changes. Changed cells wait
    // with their row; leaving the row hands them (grid column → text) to the handler, which
    // stores them and says whether it did. If not, the row stays current with the input.
    using RowHandler = std::function<bool(int row, const std::map<int, QString>& cells)>;
    void setRowEditHandler(RowHandler handler);
    // Writes the current row's waiting changes, an open cell editor's text included; false
    // when they could not be stored (they stay on screen then).
    bool writePendingRow();
    bool hasMoreRows() const;
    RecordModel* recordModel() const { return m_model; }

    int rowCount() const;
    int columnCount() const;
    // 0 when there is no current row or column.
    int currentRow() const;
    int currentColumn() const;
    // Reads further rows when the row is not read yet; row 0 leaves no row current.
    void setCurrentCell(int row, int column);
    // The current row once it was chosen (a click, the keys, the navigator or
    // setCurrentCell) after the rows were loaded; 0 before. The row a load makes current is
    // only where the list starts: acting on it would hit a record nobody pointed at.
    int chosenRow() const;

    // What the cell shows: row 0 gives the title, column 0 and cells outside the list an
    // empty text. storedText() leaves out a change not written yet.
    QString cellText(int row, int column) const;
    QString storedText(int row, int column) const;
    // The value as read (see RecordModel::value); NULL outside the list.
    db::Value value(int row, int column) const;

    // The footer row's values for columns 1..n (see RecordModel::setFooter); a GridFooter
    // shows them under the grid. New rows take the footer away.
    void setFooter(const std::vector<db::Value>& values);
    QString footerText(int column) const;

    // Fill colours stay with the position until set again, also across reloads.
    void setCellColor(int row, int column, const QColor& colour);
    QColor cellColor(int row, int column) const;
    // Every data row: the info colour when the row number is even, else the window colour.
    void colourAllRows();
    // Even data rows get the info colour; odd rows are left as they are.
    void colourEvenRows();
    // colourAllRows(), then the whole row money green unless row is 0.
    void colourClickedRow(int row);
    // Takes the money green off again, for when the rows were reloaded and its position
    // may show another record now.
    void forgetClickedRow();

    // The first column the user can see, for moving the current row without a column.
    int firstVisibleColumn() const;

    using QTableView::edit;

signals:
    // Only for data cells, never for the title row or the indicator column.
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    // The grid received the keyboard focus.
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void applyColumnWidths();
    bool hasRows() const;
    void startAtTop();

    RecordModel* m_model;
    RowWritingSelection* m_selection;
    bool m_chosen = false;
};
