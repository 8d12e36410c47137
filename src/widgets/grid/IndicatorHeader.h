#pragma once

#include <QHeaderView>

class QAbstractItemView;

// The fixed indicator column of a list: no numbers, a small marker beside the current row.
class IndicatorHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit IndicatorHeader(QAbstractItemView* view);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QAbstractItemView* m_view;
};
