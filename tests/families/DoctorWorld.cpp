/*
 * Test support that builds a per-test world on an embedded database and drives the doctor windows.
 * DoctorWorld's constructor opens the data modules on the test database and resets the doctor
 * context. Its insert, execute, row and count functions all run on one shared transaction and
 * commit retaining, so the windows see each write at once. The free grid helpers turn 1-based row
 * and column numbers into mouse clicks on a cell, its header or its indicator. The other helpers
 * open, activate and fill windows the way a user would.
 */
#include "DoctorWorld.h"

#include "core/types/ArztType.h"
#include "data/firebird/Query.h"
#include "records/arzt/ArztWindows.h"
#include "widgets/grid/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

namespace {

// Every statement the world runs shares this one transaction of the open data modules.
db::Transaction& scratch()
{
    return DataModules::current().module3().IBTransaction1;
}

void bindAll(db::Query& query, const DoctorWorld::Columns& bindings)
{
    for (const auto& [name, value] : bindings)
        query.bind(name, value);
}

} // namespace

// m_database is declared before m_modules, so it already exists when its parameters are passed
// here. The defaulted destructor closes the modules before the database.
DoctorWorld::DoctorWorld()
    : m_modules(std::make_unique<DataModules>(m_database.params()))
{
    resetContext(arztContext(), 1);
}

DoctorWorld::~DoctorWorld() = default;

void DoctorWorld::execute(const QString& sql, const Columns& bindings)
{
    db::Query query(scratch(), sql);
    bindAll(query, bindings);
    query.execute();
    // Committing retaining keeps the transaction open while making the write visible to the
    // windows' own queries.
    scratch().commitRetaining();
}

int DoctorWorld::insert(const QString& table, const QString& key, const Columns& columns)
{
    QStringList names;
    QStringList parameters;
    for (const auto& column : columns) {
        names << column.first;
        // Each column becomes a named parameter, for example ":PIDNR", which bindAll fills from
        // the same list.
        parameters << QLatin1Char(':') + column.first;
    }
    execute(QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(table, names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))),
            columns);
    // The new row's key is read back as the table's largest key, which is the new row only while
    // keys grow with each insert.
    return count(QStringLiteral("select max(%1) from %2").arg(key, table));
}

int DoctorWorld::insertDoctor(const Columns& columns)
{
    return insert(QStringLiteral("ARZT"), QStringLiteral("AIDNR"), columns);
}

int DoctorWorld::insertPatient(const char* name, const char* vorname)
{
    return insert(QStringLiteral("PATIENT"), QStringLiteral("PIDNR"),
                  { { "NAME", QString::fromUtf8(name) }, { "VORNAME", QString::fromUtf8(vorname) }, { "GELOESCHT", "N" } });
}

QHash<QString, QString> DoctorWorld::row(const QString& table, const QString& key, int id)
{
    db::Query query(scratch(), QStringLiteral("select * from %1 where %2 = :ID").arg(table, key));
    query.bind(QStringLiteral("ID"), id);
    query.execute();
    QHash<QString, QString> values;
    // An id with no row gives an empty hash.
    if (!query.next())
        return values;
    for (int i = 0; i < query.columnCount(); ++i)
        values.insert(query.columnName(i), query.isNull(i) ? QString() : query.text(i));
    query.close();
    return values;
}

int DoctorWorld::count(const QString& sql, const Columns& bindings)
{
    db::Query query(scratch(), sql);
    bindAll(query, bindings);
    query.execute();
    // When the query yields no row the result is -1, so a caller can tell this apart from a count
    // of 0.
    const int result = query.next() ? int(query.integer(0)) : -1;
    query.close();
    return result;
}

int gridColumnOf(const DataGrid& grid, const QString& field)
{
    const auto& columns = grid.columns();
    // Columns are numbered from 1 for callers, so index i is returned as i + 1. An unknown field
    // throws.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return int(i) + 1;
    throw std::runtime_error(QStringLiteral("the grid has no field %1").arg(field).toStdString());
}

QStringList gridTexts(DataGrid& grid, const QString& field)
{
    // Fetches every row first, so rows that are not yet loaded are included.
    grid.fetchAll();
    const int column = gridColumnOf(grid, field);
    QStringList texts;
    for (int row = 1; row <= grid.rowCount(); ++row)
        texts << grid.cellText(row, column);
    return texts;
}

namespace {

std::pair<QWidget*, QPoint> spotOf(DataGrid& grid, int row, int column, GridSpot spot)
{
    // Rows and columns come in from 1, and the model counts from 0.
    const QModelIndex cell = grid.model()->index(row - 1, column - 1);
    // The cell is scrolled into view first, so its visualRect lies inside the viewport that is
    // clicked.
    grid.scrollTo(cell);
    const QPoint centre = grid.visualRect(cell).center();
    switch (spot) {
    case GridSpot::TitleRow: {
        // On the header the cell's x is kept and the click lands halfway down the title row.
        QWidget* titles = grid.horizontalHeader()->viewport();
        return { titles, QPoint(centre.x(), titles->height() / 2) };
    }
    case GridSpot::Indicator: {
        // On the row indicator the cell's y is kept and the click lands halfway across the
        // indicator column.
        QWidget* indicator = grid.verticalHeader()->viewport();
        return { indicator, QPoint(indicator->width() / 2, centre.y()) };
    }
    case GridSpot::Cell:
        break;
    }
    return { grid.viewport(), centre };
}

} // namespace

void clickGrid(DataGrid& grid, int row, int column, GridSpot spot)
{
    const auto [widget, at] = spotOf(grid, row, column, spot);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void doubleClickGrid(DataGrid& grid, int row, int column, GridSpot spot)
{
    const auto [widget, at] = spotOf(grid, row, column, spot);
    // A single click comes first, because a real double-click delivers a press and release before
    // the double-click event.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // Returns false when the window does not become active within QTest's wait.
    return QTest::qWaitForWindowActive(&window);
}

void searchFrom(testsupport::ScriptedModal::Guard& modal, TArztForm& overview,
                const std::function<void(QDialog&)>& fill)
{
    // The step is queued before the button is pressed, because the search window opens modally and
    // the press does not return until the step closes it.
    modal->then(fill);
    press(overview, QStringLiteral("BitBtn2"));
}

void typeInto(QDialog& window, const QString& edit, const QString& text)
{
    auto* field = find<QLineEdit>(window, edit);
    for (const QChar c : text) {
        // keyClicks knows ASCII only; an umlaut is typed as its key with its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
}

void doubleClickButton(QWidget& window, const QString& button)
{
    QAbstractButton* target = find<QAbstractButton>(window, button);
    QWidget* top = target->window();
    // The event goes to the top-level window's handle at the button's centre mapped into it, so it
    // passes through the window system as a real double-click would.
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

void openedBy(RecordContext& context, int pidnr, bool right)
{
    // The list and the patient choice get the same patient and the same right.
    context.listePIDNR = QString::number(pidnr);
    context.listeAlle = right;
    context.patientPIDNR = QString::number(pidnr);
    context.patientWahl = right;
}
