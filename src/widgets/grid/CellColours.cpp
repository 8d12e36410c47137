/*
 * Gives each list cell a fill from three layers: one fill per row parity, whole-row fills and
 * single-cell fills. Every set takes the next stamp, and at returns the fill with the highest
 * stamp covering the cell. setRow and setParity delete the narrower entries they now cover.
 */
#include "CellColours.h"

namespace {

bool isEven(int n)
{
    return n % 2 == 0;
}

} // namespace

QColor CellColours::at(int row, int column) const
{
    // Parity is the starting point. For example, even rows set to grey (stamp 1), then cell 2/3
    // set to red (stamp 2), shows red at 2/3. Setting row 2 to blue afterwards (stamp 3) shows
    // blue.
    const Fill* newest = &m_parity[isEven(row) ? 0 : 1];
    const auto rowFill = m_rows.constFind(row);
    if (rowFill != m_rows.cend() && rowFill->stamp > newest->stamp)
        newest = &*rowFill;
    const auto cellFill = m_cells.constFind(cellKey(row, column));
    if (cellFill != m_cells.cend() && cellFill->stamp > newest->stamp)
        newest = &*cellFill;
    return newest->colour;
}

void CellColours::setCell(int row, int column, const QColor& colour)
{
    m_cells.insert(cellKey(row, column), { colour, ++m_stamp });
}

void CellColours::setRow(int row, const QColor& colour)
{
    // Older cell fills of the row are covered for good; dropping them keeps the maps small.
    m_cells.removeIf([row](const auto& entry) { return rowOf(entry.key()) == row; });
    m_rows.insert(row, { colour, ++m_stamp });
}

void CellColours::setParity(bool even, const QColor& colour)
{
    const auto covered = [even](int row) { return isEven(row) == even; };
    // Drops every cell and row fill on rows of the given parity, as the new parity fill is newer
    // than all of them.
    m_cells.removeIf([&](const auto& entry) { return covered(rowOf(entry.key())); });
    m_rows.removeIf([&](const auto& entry) { return covered(entry.key()); });
    m_parity[even ? 0 : 1] = { colour, ++m_stamp };
}

void CellColours::clearRows()
{
    m_rows.clear();
}

void CellColours::clear()
{
    // A default Fill has an invalid colour and stamp 0, so with no other fill at returns an
    // invalid colour.
    m_parity[0] = m_parity[1] = {};
    m_rows.clear();
    m_cells.clear();
}
