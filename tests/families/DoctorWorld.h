#pragma once

#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"
#include "WindowControls.h"

#include "core/RecordContext.h"
#include "data/DataModules.h"
#include "data/firebird/Value.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>
#include <memory>
#include <stdexcept>
#include <utility>

class DataGrid;
class QDialog;
class TArztForm;

// One test's world for the doctor windows: a fresh embedded database with the data
// modules open, the doctors' inputs reset, scripted dialogs and modal windows (so nothing
// ever waits for a user), and rows written straight into the tables.
class DoctorWorld {
public:
    using Columns = std::vector<std::pair<QString, db::Value>>;

    DoctorWorld();
    ~DoctorWorld();

    testsupport::ScriptedDialogs& dialogs() { return *m_dialogs; }
    testsupport::ScriptedModal::Guard& modal() { return m_modal; }
    // Where the database lies, for a second attachment that plays another program instance.
    db::ConnectionParams params() const { return m_database.params(); }

    // Inserts one row, commits, and returns its key (the largest key of the table).
    int insert(const QString& table, const QString& key, const Columns& columns);
    // A doctor not deleted, with the given columns.
    int insertDoctor(const Columns& columns);
    // A patient who is not deleted; returns his number.
    int insertPatient(const char* name, const char* vorname);
    void execute(const QString& sql, const Columns& bindings = {});

    // Every column of the row as text (NULL as a null QString).
    QHash<QString, QString> row(const QString& table, const QString& key, int id);
    QHash<QString, QString> doctor(int id) { return row(QStringLiteral("ARZT"), QStringLiteral("AIDNR"), id); }
    int count(const QString& sql, const Columns& bindings = {});
    int doctorCount() { return count(QStringLiteral("select count(*) from ARZT")); }

private:
    testsupport::ScriptedDialogs::Guard m_dialogs;
    testsupport::ScriptedModal::Guard m_modal;
    testsupport::TestDatabase m_database;
    std::unique_ptr<DataModules> m_modules;
};

// The grid column (from 1) that shows the field.
int gridColumnOf(const DataGrid& grid, const QString& field);
// The texts of one field in every row of the grid, top to bottom.
QStringList gridTexts(DataGrid& grid, const QString& field);

// A click and a double-click on a data cell, on the title row above it or on the
// indicator beside it, as the mouse does it.
enum class GridSpot { Cell, TitleRow, Indicator };
Q_DECLARE_METATYPE(GridSpot)
void clickGrid(DataGrid& grid, int row, int column, GridSpot spot = GridSpot::Cell);
void doubleClickGrid(DataGrid& grid, int row, int column, GridSpot spot = GridSpot::Cell);

// A patient-bound area's windows as a command opens them for the user of the patient, with or
// without the area's right over the other patients' records.
void openedBy(RecordContext& context, int pidnr, bool right);

// Shows the window and makes it the active one, so focus moves as for a user.
bool showActive(QWidget& window);

// An editor of the type opened in the mode on the record, shown and active.
template <typename Editor>
std::unique_ptr<Editor> openEditor(RecordContext& context, quint8 modus, qint32 id = 0)
{
    context.modus = modus;
    context.id = id;
    auto editor = std::make_unique<Editor>();
    showActive(*editor);
    return editor;
}

// Presses the overview's search button; the search window opened then is filled by the step,
// which ends by pressing one of its buttons.
void searchFrom(testsupport::ScriptedModal::Guard& modal, TArztForm& overview,
                const std::function<void(QDialog&)>& fill);
// Types the text into the search window's edit, as the keyboard does.
void typeInto(QDialog& window, const QString& edit, const QString& text);
// A double-click on the button as the window system delivers it: two presses and releases
// in quick succession, so the button is clicked twice.
void doubleClickButton(QWidget& window, const QString& button);

using testsupport::choose;
using testsupport::enter;
using testsupport::enterAndLeave;
using testsupport::find;
using testsupport::press;
using testsupport::resetContext;
using testsupport::shown;
