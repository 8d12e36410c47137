#pragma once

#include "core/RecordType.h"

#include "core/WindowModes.h"

#include "families/PrintList.h"

#include <QDialog>
#include <memory>

class DataGrid;
class DbNavigator;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The list window of a record type: sort, reload, search, print, soft delete, and the
// editor on a double-click. Opened maximised and modal with the type's mode set.
class OverviewWindow : public QDialog {
    Q_OBJECT

public:
    OverviewWindow(const RecordType& type, QWidget* parent);

    const RecordType& type() const { return m_type; }
    DataGrid* grid() const { return m_grid; }
    // The statement the list shows now; the print list prints exactly these rows.
    const ListStatement& currentStatement() const { return m_statement; }

    void applyChosenSort();
    void patientChosen();
    void showAll();
    void openSearch();
    void deleteChosen();
    void explainChanging();
    void printCurrentList();
    // A double-click on a data row: opens the editor on its record.
    virtual void openEditorAt(int row, int column);
    // A click on a data cell colours the rows; members whose cells open a viewer add that.
    virtual void cellClicked(int row, int column);

protected:
    // The members' own windows; a list without search or print list offers neither.
    virtual QDialog* createEditor() = 0;
    virtual QDialog* createSearch() { return nullptr; }
    // The list's print list, none when it has none; previewed by showPrintList and used
    // for the export as PDF.
    virtual std::unique_ptr<PrintList> printList() const { return nullptr; }
    // Lists that first check their rows add that.
    virtual void showPrintList();
    // The grid column (from 1) that shows the field; -1 when none does.
    int gridColumnOf(const QString& field) const;
    // The key of the record in the grid's row.
    qint32 keyAt(int row) const;
    // The message that refuses deleting to the signed-in user; empty when he may delete.
    virtual QString deleteRefusal() const { return {}; }
    // The change button: most lists explain that a double-click changes a record.
    virtual void changePressed() { explainChanging(); }
    // Whether the user, asked, wants the chosen record deleted; most lists do not ask.
    virtual bool deleteConfirmed() { return true; }
    // Fills the list when the window opens: in the first sort choice's order.
    virtual void showFirstList();
    // The editor opened from the list has closed.
    virtual void editorClosed() { }
    // Whether review mode hides the change and delete buttons, as most lists do.
    virtual bool reviewHidesChanges() const { return true; }
    // Whose records the list shows now.
    PatientScope scope() const;
    // The list shows only the rows it was given: no reload, search, sort, change or delete.
    void keepShownRows();

    // Loads the statement into the grid; on failure the list is emptied and the type's
    // error message shown. True when loaded.
    bool load(const ListStatement& statement);
    // The list in the type's default order, narrowed by the condition.
    bool loadWhere(const SearchCondition& condition);
    // Adds a button to the top bar, before the print button.
    void addBarButton(QPushButton* button);
    void finishCreation();
    // A window shown before its creation was finished finishes it first, so none is ever
    // seen half built.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;


private:
    void buildWindow();
    void fillPatients();
    void colourForActivation();

    const RecordType& m_type;
    RecordContext& m_context;
    ListMode m_mode;
    ListStatement m_statement;
    QWidget* m_panel;
    DataGrid* m_grid;
    DbNavigator* m_navigator;
    QComboBox* m_sort;
    QComboBox* m_patients = nullptr;
    QLabel* m_sortLabel;
    QPushButton* m_reload;
    QPushButton* m_search;
    QPushButton* m_delete;
    QPushButton* m_change;
    QToolButton* m_print;
    QHBoxLayout* m_bar = nullptr;
    bool m_created = false;
};
