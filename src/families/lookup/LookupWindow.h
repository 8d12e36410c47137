#pragma once

#include "LookupTable.h"

#include "core/WindowModes.h"

#include <QDialog>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class DataGrid;
struct KurzinfoExchange;
class DbNavigator;
class QPushButton;
class QToolButton;
class QWidget;

// The window of one lookup table: new and changed entries through the short information
// dialog, physical delete, alternating row colours. Opened maximised and modal.
class LookupWindow : public QDialog {
    Q_OBJECT

public:
    LookupWindow(const LookupTable& table, QWidget* parent);

    DataGrid* grid() const { return m_grid; }

    void newEntry();
    void changeEntry();
    // The navigator's delete button: asks, then removes the current row.
    void deleteCurrent();

protected:
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    // A click on a cell; the diagnosis window opens the explanation from here.
    virtual void cellClicked(int row, int column);

    const LookupTable& table() const { return m_table; }
    QString currentValue(const QString& field) const;

private:
    void buildWindow();
    void reload();
    // Every entry, in the table's order.
    QString listSql() const;
    // Shows the entry dialog, which stores through store(); true when something was stored.
    bool openEntry(KurzinfoExchange& exchange, bool insert);
    bool store(const std::array<QString, 7>& values, bool insert);
    // Writes the cells changed in place in one row (grid column → text).
    bool storeRow(int row, const std::map<int, QString>& changed);
    // Column and text of each value written.
    using Cells = std::vector<std::pair<QString, QString>>;
    // Inserts a row, or updates the one with the key, and commits; says why when nothing
    // was written.
    bool write(const Cells& cells, const std::optional<QString>& key);
    // Says why when the text cannot be stored in the column.
    bool acceptable(const QString& column, const QString& text);
    int keyColumn() const;

    const LookupTable& m_table;
    ListMode m_mode;
    std::vector<GridColumn> m_columns;
    QWidget* m_panel;
    DataGrid* m_grid;
    DbNavigator* m_navigator;
    QToolButton* m_insert;
    QToolButton* m_delete;
    QPushButton* m_new;
    QPushButton* m_change;
};
