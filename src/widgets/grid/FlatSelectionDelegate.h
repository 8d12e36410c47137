#pragma once

#include <QStyledItemDelegate>

// Draws selected cells as a flat fill in the highlight colours, without the style's
// gradient or focus frame, so the selection looks the same on every platform style.
class FlatSelectionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
