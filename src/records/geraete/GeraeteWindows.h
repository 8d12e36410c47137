#pragma once

#include "core/types/GeraeteType.h"
#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"

class CommandTable;

// "Neues Gerät erfassen" / "'Gerät' bearbeiten" / "Einzelübersicht eines Gerätes", with the
// supplier's details and a new supplier beside the supplier list.
class TGeraeteNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TGeraeteNeuForm(QWidget* parent = nullptr);
};

// "Geräteübersicht": neither sort nor search nor print; review mode keeps change and delete.
// A click on a long text or on the picture flag shows it.
class TGeraeteForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TGeraeteForm(QWidget* parent = nullptr);

    void cellClicked(int row, int column) override;

protected:
    QDialog* createEditor() override;
    bool reviewHidesChanges() const override { return false; }
};

void registerGeraeteWindows(CommandTable& table);
