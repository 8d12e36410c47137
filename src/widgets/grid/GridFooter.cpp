/*
 * Shows a strip of footer values as a header that shares the grid's model, so its sections line up
 * with the grid's columns. followGrid copies the grid's section widths, hidden columns, horizontal
 * offset and viewport margins. It runs on header changes and on the grid viewport's resize or
 * move. showOrHide follows footerChanged. paintSection draws each section with the footer text and
 * the alignment of its column.
 */
#include "GridFooter.h"

#include "DataGrid.h"
#include "RecordModel.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

GridFooter::GridFooter(DataGrid* grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_grid(grid)
{
    setModel(grid->recordModel());
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    // A yellow row under the list, its sums bold like the titles above it.
    setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #ffff00; color: black; font-weight: bold;"
                                 " border: 0px; border-right: 1px solid gray; border-top: 1px solid gray;"
                                 " padding: 0px 2px; }"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QHeaderView* titles = grid->horizontalHeader();
    connect(titles, &QHeaderView::sectionResized, this, &GridFooter::followGrid);
    connect(titles, &QHeaderView::sectionCountChanged, this, &GridFooter::followGrid);
    connect(titles, &QHeaderView::geometriesChanged, this, &GridFooter::followGrid);
    // Keeps the sums under their columns while the grid scrolls sideways.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { setOffset(m_grid->horizontalHeader()->offset()); });
    connect(grid->recordModel(), &RecordModel::footerChanged, this, &GridFooter::showOrHide);
    // The indicator column and the scroll bar change where the cells begin and end.
    grid->viewport()->installEventFilter(this);
    followGrid();
    showOrHide();
}

QString GridFooter::text(int column) const
{
    return m_grid->footerText(column);
}

void GridFooter::showOrHide()
{
    setVisible(m_grid->recordModel()->hasFooter());
    viewport()->update();
}

void GridFooter::followGrid()
{
    const QHeaderView* titles = m_grid->horizontalHeader();
    // The two headers can differ in section count for a moment, so only positions present in both
    // are synced.
    for (int c = 0; c < count() && c < titles->count(); ++c) {
        setSectionHidden(c, titles->isSectionHidden(c));
        if (!titles->isSectionHidden(c))
            resizeSection(c, titles->sectionSize(c));
    }
    setFixedHeight(m_grid->verticalHeader()->defaultSectionSize()); // one row of the grid
    const QRect cells = m_grid->viewport()->geometry();
    // If the viewport spans x 21 to 480 in a 500-pixel grid, the margins are 21 on the left and 19
    // on the right.
    setViewportMargins(cells.left(), 0, m_grid->width() - cells.right() - 1, 0);
    setOffset(titles->offset());
}

bool GridFooter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        followGrid();
    return QHeaderView::eventFilter(watched, event);
}

void GridFooter::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // Sections are 0-based while footerText takes grid columns from 1.
    option.text = text(logicalIndex + 1);
    const auto& columns = m_grid->columns();
    // A section without a column keeps the default alignment.
    if (logicalIndex >= 0 && logicalIndex < int(columns.size()))
        option.textAlignment = columns[size_t(logicalIndex)].align | Qt::AlignVCenter;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}
