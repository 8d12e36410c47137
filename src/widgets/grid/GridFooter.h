#pragma once

#include <QHeaderView>

class DataGrid;

// The footer row under a data grid: the grid's footer values (sums), each under its column,
// in the column's format and alignment. It follows the grid's column widths, hidden
// columns and horizontal scrolling, and shows only while the grid has a footer. Lies
// beside the grid in the window's layout, directly below it.
class GridFooter : public QHeaderView {
    Q_OBJECT

public:
    GridFooter(DataGrid* grid, QWidget* parent);

    // What the footer shows under a grid column (from 1).
    QString text(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followGrid();
    void showOrHide();

    DataGrid* m_grid;
};
