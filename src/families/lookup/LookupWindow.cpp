/*
 * A window that lists one lookup table's rows in a grid, with buttons to add, change, delete and
 * export them, and in edit mode with editing right in the cells. Rows added or changed come either
 * from the table's entry dialog, through the exchange's save callback, or from the grid's row-edit
 * handler. Both paths end in write(), which checks every value with lookupRefusal and then runs an
 * insert, or an update located by the row's stored key. Every statement runs on the table's own
 * transaction inside a WriteUnit committed on success, and closing the window commits that
 * transaction.
 */
#include "LookupWindow.h"

#include "LookupEntry.h"

#include "core/KurzinfoExchange.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/UserMessages.h"
#include "families/ListExportButton.h"
#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/grid/DataGrid.h"
#include "widgets/grid/DbNavigator.h"
#include "widgets/Look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <memory>

LookupWindow::LookupWindow(const LookupTable& table, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_table(table)
    , m_mode(table.modus ? listModeOf(*table.modus) : ListMode::Edit)
    , m_columns(table.columns)
{
    setWindowTitle(table.caption);
    bool keyShown = false;
    for (const GridColumn& column : m_columns)
        keyShown = keyShown || column.field == table.key;
    // The key column is added when the table's columns lack it, so every row can be found by its
    // key for an update or delete.
    if (!keyShown)
        m_columns.push_back(GridColumn { table.key, {}, 0 });
    buildWindow();

    const bool review = m_mode == ListMode::Review;
    look::paintBackground(m_panel, review ? look::reviewMode() : look::editMode());
    m_insert->setVisible(!review && table.navigatorInsert);
    m_delete->setVisible(!review);
    if (table.buttonsOnlyInEditMode) {
        m_new->setVisible(!review);
        m_change->setVisible(!review);
    }
    // With the server away the window still opens, says so, and reads its rows once it is back.
    try {
        // A failure is only reported here. reload() then tries again and shows its own message.
        transactionOf(DataModules::current(), table.transaction).ensureActive();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
    if (table.inPlaceEditing && !review)
        m_grid->setRowEditHandler(
            [this](int row, const std::map<int, QString>& cells) { return storeRow(row, cells); });
    reload();
    openMaximised(this);
}

void LookupWindow::buildWindow()
{
    const ListFrame frame(this, m_columns);
    m_panel = frame.panel;
    m_grid = frame.grid;
    m_navigator = frame.navigator;
    QHBoxLayout* bar = frame.bar;
    QToolButton* close = frame.close;
    m_insert = makeToolButton("Insert", QStringLiteral("Datensatz einfügen"), QStyle::SP_FileDialogNewFolder, m_panel);
    m_delete = makeToolButton("Delete", QStringLiteral("Datensatz löschen"), QStyle::SP_TrashIcon, m_panel);
    bar->addWidget(m_insert);
    bar->addWidget(m_delete);
    bar->addSpacing(12);
    m_new = new QPushButton(QStringLiteral("Neu"), m_panel);
    m_new->setObjectName(QStringLiteral("BitBtn1"));
    m_new->setToolTip(QStringLiteral("Neuen Datensatz hinzufügen"));
    m_change = new QPushButton(QStringLiteral("Ändern"), m_panel);
    m_change->setObjectName(QStringLiteral("BitBtn4"));
    m_change->setToolTip(QStringLiteral("Ändert einen ausgewählten Datensatz"));
    for (QPushButton* button : { m_new, m_change }) {
        button->setAutoDefault(false);
        button->setMinimumHeight(40);
        bar->addWidget(button);
    }
    bar->addWidget(makeExportButton(m_panel, this, [this] {
        // The export runs the same query and columns as the grid, the added key column included.
        return ListExport { &transactionOf(DataModules::current(), m_table.transaction), { listSql(), {} }, m_columns,
                            windowTitle().trimmed() };
    }));
    bar->addStretch();

    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_new, &QPushButton::clicked, this, &LookupWindow::newEntry);
    connect(m_insert, &QToolButton::clicked, this, &LookupWindow::newEntry);
    connect(m_change, &QPushButton::clicked, this, &LookupWindow::changeEntry);
    connect(m_delete, &QToolButton::clicked, this, &LookupWindow::deleteCurrent);
    connect(m_grid, &DataGrid::focusEntered, m_grid, &DataGrid::colourAllRows);
    connect(m_grid, &DataGrid::cellClicked, this, &LookupWindow::cellClicked);
}

void LookupWindow::reload()
{
    try {
        auto query = std::make_unique<db::Query>(transactionOf(DataModules::current(), m_table.transaction), listSql());
        query->execute();
        m_grid->setQuery(std::move(query));
    } catch (const db::Error& error) {
        // The grid is emptied so that no rows from an earlier read remain on failure.
        m_grid->clear();
        dialogs::message(this, databaseFailureMessage(error));
    }
    m_grid->colourAllRows();
}

QString LookupWindow::listSql() const
{
    QStringList fields;
    for (const GridColumn& column : m_columns)
        fields << column.field;
    // Table and column names go into the text directly: columns NAME and NR of ABTEILUNG ordered
    // by NAME give "select NAME, NR from ABTEILUNG order by NAME".
    return QStringLiteral("select %1 from %2 order by %3").arg(fields.join(QStringLiteral(", ")), m_table.table, m_table.orderBy);
}

int LookupWindow::keyColumn() const
{
    // Grid columns are 1-based, so m_columns[i] is grid column i+1. The result is 0 when the key
    // is absent.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field == m_table.key)
            return int(i) + 1;
    return 0;
}

QString LookupWindow::currentValue(const QString& field) const
{
    const int row = m_grid->currentRow();
    // Grid rows are 1-based; a value below 1 means no current row.
    if (row < 1)
        return {};
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field == field)
            return m_grid->cellText(row, int(i) + 1);
    return {};
}

void LookupWindow::cellClicked(int row, int)
{
    m_grid->colourAllRows();
    // Row colours are reset, then every cell of the clicked row turns yellow.
    for (int column = 1; column <= m_grid->columnCount(); ++column)
        m_grid->setCellColor(row, column, QColor(Qt::yellow));
}

void LookupWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The even rows are recoloured each time the window becomes active again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_grid->colourEvenRows();
}

bool LookupWindow::acceptable(const QString& column, const QString& text)
{
    const QString refusal = lookupRefusal(m_table, column, text);
    if (!refusal.isEmpty())
        dialogs::message(this, refusal);
    return refusal.isEmpty();
}

bool LookupWindow::store(const std::array<QString, 7>& values, bool insert)
{
    Cells cells;
    // The dialog's values are matched to the table's values by position, using at most the seven
    // the array holds.
    for (size_t i = 0; i < m_table.values.size(); ++i)
        cells.emplace_back(m_table.values[i].column, values[i]);
    if (insert)
        return write(cells, std::nullopt);
    // An update finds its row by the key column's stored text for the current row.
    return write(cells, m_grid->storedText(m_grid->currentRow(), keyColumn()));
}

bool LookupWindow::storeRow(int row, const std::map<int, QString>& changed)
{
    Cells cells;
    for (const auto& [column, text] : changed)
        cells.emplace_back(m_columns[size_t(column - 1)].field, text);
    return write(cells, m_grid->storedText(row, keyColumn()));
}

bool LookupWindow::write(const Cells& cells, const std::optional<QString>& key)
{
    QStringList columns;
    QStringList parameters;
    QStringList assignments;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The first value refused ends the write with its message before any SQL runs.
        if (!acceptable(cells[i].first, cells[i].second))
            return false;
        columns << cells[i].first;
        parameters << QStringLiteral(":V%1").arg(i);
        // Parameters are numbered by position: cells NAME and PLZ give "NAME = :V0, PLZ = :V1" for
        // an update, or "(NAME, PLZ) values (:V0, :V1)" for an insert.
        assignments << QStringLiteral("%1 = :V%2").arg(cells[i].first).arg(i);
    }
    const QString sql = key ? QStringLiteral("update %1 set %2 where %3 = :OLDKEY")
                                  .arg(m_table.table, assignments.join(QStringLiteral(", ")), m_table.key)
                            : QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(m_table.table, columns.join(QStringLiteral(", ")),
                                       parameters.join(QStringLiteral(", ")));
    db::Transaction& transaction = transactionOf(DataModules::current(), m_table.transaction);
    try {
        db::WriteUnit unit(transaction);
        db::Query statement(transaction, sql);
        for (size_t i = 0; i < cells.size(); ++i)
            statement.bind(QStringLiteral("V%1").arg(i), cells[i].second);
        if (key)
            statement.bind(QStringLiteral("OLDKEY"), *key);
        statement.execute();
        // No row matched the old key, so the method returns before commit().
        if (statement.rowsAffected() == 0) {
            dialogs::message(this, QStringLiteral("Der Eintrag ist nicht mehr vorhanden, er wurde inzwischen "
                                                  "gelöscht oder geändert. Die Änderung wurde nicht gespeichert."));
            return false;
        }
        unit.commit();
        return true;
    } catch (const db::Error& error) {
        // Database errors name the field by its caption in the entry dialog.
        const auto captionOf = [this](const QString& column) { return lookupFieldName(m_table, column); };
        dialogs::message(this, saveFailureMessage(error, captionOf));
        return false;
    }
}

bool LookupWindow::openEntry(KurzinfoExchange& exchange, bool insert)
{
    // Stored while the dialog is open, so input that is refused or fails stays in it. An
    // empty first field stores nothing.
    bool stored = false;
    exchange.save = [this, insert, &stored](const std::array<QString, 7>& values) {
        // An empty first value reports success to the dialog without writing; stored stays false,
        // so no reload follows.
        if (values[0].isEmpty())
            return true;
        stored = store(values, insert);
        return stored;
    };
    m_table.entryDialog(exchange, this);
    return stored;
}

void LookupWindow::newEntry()
{
    // Any change still pending in the grid is written first, and a failure stops the new entry.
    if (!m_grid->writePendingRow())
        return;
    KurzinfoExchange exchange;
    exchange.typ = int(m_table.kurzinfo);
    exchange.id = QStringLiteral("1");
    if (openEntry(exchange, true))
        reload();
}

void LookupWindow::changeEntry()
{
    if (m_grid->currentRow() < 1 || !m_grid->writePendingRow())
        return; // nothing marked, nothing to change; or a change in the list is not stored yet
    KurzinfoExchange exchange;
    exchange.typ = int(m_table.kurzinfo);
    // Only a marker, never the key: a row stored with an empty key must open to be given one.
    exchange.id = QStringLiteral("1");
    for (size_t i = 0; i < m_table.values.size(); ++i)
        exchange.werte[i] = currentValue(m_table.values[i].column);
    if (openEntry(exchange, false))
        reload();
}

void LookupWindow::deleteCurrent()
{
    // Only a row the user chose since the list was loaded.
    const int row = m_grid->chosenRow();
    if (row < 1 || !m_grid->writePendingRow())
        return;
    // The key is taken before confirmation, from the row chosen by the user.
    const QString key = m_grid->storedText(row, keyColumn());
    if (!dialogs::confirm(this, QStringLiteral("Datensatz löschen?")))
        return;
    db::Transaction& transaction = transactionOf(DataModules::current(), m_table.transaction);
    try {
        db::WriteUnit unit(transaction);
        db::Query remove(transaction, QStringLiteral("delete from %1 where %2 = :KEY").arg(m_table.table, m_table.key));
        // The single parameter :KEY is bound by position.
        remove.bind(0, key);
        remove.execute();
        unit.commit();
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return;
    }
    // The list is read again only after a successful delete.
    reload();
}

void LookupWindow::done(int result)
{
    // A change made in the list is written as the window closes; one that cannot be keeps
    // the window open with it.
    if (!m_grid->writePendingRow())
        return;
    // The list's cursor must be gone before a full commit ends its transaction.
    m_grid->clear();
    db::Transaction& transaction = transactionOf(DataModules::current(), m_table.transaction);
    try {
        // A failure to commit is reported, yet the window still closes.
        if (m_table.closing == LookupTable::Closing::FullCommit)
            transaction.commit();
        else
            transaction.commitRetaining();
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
    }
    QDialog::done(result);
}
