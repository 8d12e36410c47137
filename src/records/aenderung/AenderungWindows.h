#pragma once

#include "families/OverviewWindow.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Änderungsprotokoll": who inserted, changed or deleted which record when, newest first.
// Only to read: it offers no new entry, change or deletion. A double-click shows an
// entry's changes whole.
class TAenderungForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TAenderungForm(QWidget* parent = nullptr);

    void openEditorAt(int row, int column) override;

protected:
    QDialog* createEditor() override { return nullptr; } // never asked: a double-click shows the entry
    QDialog* createSearch() override;
};

// "Änderungsprotokoll-Suche": period, user, table and record key.
class TSuMAenderungFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMAenderungFrm(QWidget* parent = nullptr);
};

// "Übersicht" and "Bearbeiten" ▸ "Hilfsdaten" ▸ "Änderungsprotokoll" both open the list to read.
void registerAenderungWindows(CommandTable& table);
