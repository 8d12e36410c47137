#pragma once

#include <QPointer>
#include <QWidget>

class DataGrid;
class QToolButton;

// The record navigator beside a list: first, prior, next and last row of a DataGrid.
// The buttons are named "First", "Prior", "Next" and "Last".
class DbNavigator : public QWidget {
    Q_OBJECT

public:
    enum class Button { First, Prior, Next, Last };
    Q_ENUM(Button)

    explicit DbNavigator(QWidget* parent = nullptr);

    void setGrid(DataGrid* grid);
    DataGrid* grid() const { return m_grid; }

    // Moves the grid's current row as the button does, then emits clicked().
    void press(Button button);

signals:
    // After the current row was moved.
    void clicked(DbNavigator::Button button);

private:
    QToolButton* addButton(Button button, const QString& name, const QString& tip, const QIcon& icon);
    void move(Button button);
    void updateButtons();

    QPointer<DataGrid> m_grid;
    QToolButton* m_buttons[4] {};
    QMetaObject::Connection m_gridConnections[4];
};
