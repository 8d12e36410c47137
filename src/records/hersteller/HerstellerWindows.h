#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Hersteller-Datenbank"
class THerstellerForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit THerstellerForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    void showPrintList() override;
};

// "Neuen Hersteller erfassen" / "'Hersteller' bearbeiten" / "Einzelübersicht eines Herstellers"
class THerstellerNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit THerstellerNeuForm(QWidget* parent = nullptr);
};

// "Hersteller-Suche"
class TSuMHerstFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMHerstFrm(QWidget* parent = nullptr);
};

// "Hersteller-Übersicht": the printed manufacturer list.
class TPRN_HerstUebsFrm : public PrintList {
public:
    TPRN_HerstUebsFrm();
};

void registerHerstellerWindows(CommandTable& table);
