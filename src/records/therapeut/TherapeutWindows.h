#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Therapeut-Datenbank"
class TTherapeutForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TTherapeutForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    void showPrintList() override;
};

// "Neuen Therapeuten erfassen" / "Therapeuten bearbeiten" / "Therapeuten-Einzelübersicht"
class TTherapeutNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TTherapeutNeuForm(QWidget* parent = nullptr);
};

// "  Therapeut-Suche"
class TSuMTherapFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMTherapFrm(QWidget* parent = nullptr);
};

// "Therapeut-Übersicht": the printed therapist list.
class TPRN_TherapUebsFrm : public PrintList {
public:
    TPRN_TherapUebsFrm();
};

void registerTherapeutWindows(CommandTable& table);
