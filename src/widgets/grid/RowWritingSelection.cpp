#include "RowWritingSelection.h"

#include "RecordModel.h"

RowWritingSelection::RowWritingSelection(RecordModel* model, std::function<bool()> writeRow, QObject* parent)
    : QItemSelectionModel(model, parent)
    , m_model(model)
    , m_writeRow(std::move(writeRow))
{
}

bool RowWritingSelection::mayMoveTo(int row)
{
    return row == currentIndex().row() || !m_writeRow || m_writeRow();
}

void RowWritingSelection::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (mayMoveTo(index.row()))
        QItemSelectionModel::setCurrentIndex(index, command);
}

void RowWritingSelection::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // A click on another row selects after it has tried to make that row current; while the
    // current row still holds changes, that attempt failed and the selection stays.
    const int pending = m_model->pendingRow();
    if (pending >= 0) {
        bool keepsRow = false;
        for (const QItemSelectionRange& range : selection)
            keepsRow = keepsRow || (range.top() <= pending && pending <= range.bottom());
        if (!keepsRow)
            return;
    }
    QItemSelectionModel::select(selection, command);
}

void RowWritingSelection::clear()
{
    if (mayMoveTo(-1))
        QItemSelectionModel::clear();
}

void RowWritingSelection::clearCurrentIndex()
{
    if (mayMoveTo(-1))
        QItemSelectionModel::clearCurrentIndex();
}
