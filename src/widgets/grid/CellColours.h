#pragma once

#include <QColor>
#include <QHash>

// Fill colours of a list's cells, kept by grid position (rows and columns counted from 1)
// rather than by record, so they stay where they were set until set again, also when the
// rows are reloaded. Whole-row and alternating fills are one entry each, not one per cell:
// colouring a list of 100,000 rows costs no memory per row, and rows fetched later are
// coloured like the rest.
class CellColours {
public:
    // The colour last set for the cell; invalid when none was set.
    QColor at(int row, int column) const;

    void setCell(int row, int column, const QColor& colour);
    // Every column of the row.
    void setRow(int row, const QColor& colour);
    // Every column of every even (or odd) row.
    void setParity(bool even, const QColor& colour);
    // Drops the whole-row fills; those rows show their cell and alternating fills again.
    void clearRows();
    void clear();

private:
    struct Fill {
        QColor colour;
        quint64 stamp = 0; // the newest fill covering a cell wins
    };
    static quint64 cellKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    static int rowOf(quint64 key) { return int(key >> 32); }

    Fill m_parity[2]; // [0] even rows, [1] odd rows
    QHash<int, Fill> m_rows;
    QHash<quint64, Fill> m_cells;
    quint64 m_stamp = 0;
};
