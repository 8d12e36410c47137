/*
 * Paints the selection as a flat fill in the palette's highlight colours, without the style's
 * selected state or focus frame.
 */
#include "FlatSelectionDelegate.h"

void FlatSelectionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    if (!(option->state & QStyle::State_Selected))
        return;
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = option->palette.brush(QPalette::Highlight);
    option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::HighlightedText));
}
