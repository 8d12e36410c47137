/*
 * Four tool buttons move a DataGrid's current row to the first, previous, next or last row,
 * keeping its current column. setGrid drops the connections to the previous grid and connects to
 * the new grid's selection and model changes. Each of those changes re-runs updateButtons, so the
 * buttons reflect the position and whether more rows can still be read. press is the path for both
 * clicks and code: it moves the row and then emits clicked.
 */
#include "DbNavigator.h"

#include "DataGrid.h"
#include "RecordModel.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

DbNavigator::DbNavigator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QStyle* s = style();
    addButton(Button::First, QStringLiteral("First"), QStringLiteral("Erster Datensatz"),
              s->standardIcon(QStyle::SP_MediaSkipBackward));
    addButton(Button::Prior, QStringLiteral("Prior"), QStringLiteral("Vorheriger Datensatz"),
              s->standardIcon(QStyle::SP_MediaSeekBackward));
    addButton(Button::Next, QStringLiteral("Next"), QStringLiteral("Nächster Datensatz"),
              s->standardIcon(QStyle::SP_MediaSeekForward));
    addButton(Button::Last, QStringLiteral("Last"), QStringLiteral("Letzter Datensatz"),
              s->standardIcon(QStyle::SP_MediaSkipForward));
    updateButtons();
}

QToolButton* DbNavigator::addButton(Button button, const QString& name, const QString& tip, const QIcon& icon)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(icon);
    b->setAutoRaise(false);
    layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, button] { press(button); });
    // The buttons are stored by their enum value, which updateButtons uses to look them up.
    m_buttons[int(button)] = b;
    return b;
}

void DbNavigator::setGrid(DataGrid* grid)
{
    // A new grid must not leave the old grid's signals driving these buttons.
    for (auto& connection : m_gridConnections)
        disconnect(connection);
    m_grid = grid;
    if (grid) {
        const auto update = [this] { updateButtons(); };
        RecordModel* model = grid->recordModel();
        m_gridConnections[0] = connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, update);
        // Reloads, newly read batches and failed reads all change whether more rows exist, so each
        // of them recomputes the buttons.
        m_gridConnections[1] = connect(model, &QAbstractItemModel::modelReset, this, update);
        m_gridConnections[2] = connect(model, &QAbstractItemModel::rowsInserted, this, update);
        m_gridConnections[3] = connect(model, &RecordModel::fetchFailed, this, update);
    }
    updateButtons();
}

void DbNavigator::press(Button button)
{
    if (!m_grid)
        return;
    move(button);
    emit clicked(button);
}

void DbNavigator::move(Button button)
{
    DataGrid& grid = *m_grid;
    // The column is kept; with no current cell, the first visible column is used.
    const int column = grid.currentColumn() > 0 ? grid.currentColumn() : grid.firstVisibleColumn();
    const int row = grid.currentRow();
    switch (button) {
    case Button::First:
        grid.setCurrentCell(1, column);
        break;
    case Button::Prior:
        // At row 1 the row stays 1. With no current row (0), Prior also goes to row 1.
        grid.setCurrentCell(qMax(1, row - 1), column);
        break;
    case Button::Next:
        // setCurrentCell reads the next batch when the row is not read yet.
        grid.setCurrentCell(row + 1 <= grid.rowCount() || grid.hasMoreRows() ? row + 1 : row, column);
        break;
    case Button::Last:
        // Last has to read every row first, because rowCount counts only the rows read so far.
        grid.fetchAll();
        grid.setCurrentCell(grid.rowCount(), column);
        break;
    }
}

void DbNavigator::updateButtons()
{
    const bool rows = m_grid && m_grid->rowCount() > 0;
    // With rows but no current row, row is 0, so First and Prior remain enabled.
    const int row = rows ? m_grid->currentRow() : 0;
    const bool atFirst = row == 1;
    // The last row read is not the end while more can be read; there Next and Last stay enabled.
    const bool atLast = rows && row == m_grid->rowCount() && !m_grid->hasMoreRows();
    m_buttons[int(Button::First)]->setEnabled(rows && !atFirst);
    m_buttons[int(Button::Prior)]->setEnabled(rows && !atFirst);
    m_buttons[int(Button::Next)]->setEnabled(rows && !atLast);
    m_buttons[int(Button::Last)]->setEnabled(rows && !atLast);
}
