#pragma once

#include <QItemSelectionModel>
#include <functional>

class RecordModel;

// The grid's selection. Before another row becomes current, the changes made in place in
// the current row are written; when they cannot be, the row stays current and selected
// and keeps showing them.
class RowWritingSelection : public QItemSelectionModel {
public:
    RowWritingSelection(RecordModel* model, std::function<bool()> writeRow, QObject* parent);
    // From here on rows are left without writing (the grid is going away).
    void stopWriting() { m_writeRow = nullptr; }

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    void clearCurrentIndex() override;

private:
    bool mayMoveTo(int row);

    RecordModel* m_model;
    std::function<bool()> m_writeRow;
};
