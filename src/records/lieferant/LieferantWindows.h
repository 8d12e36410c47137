#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Lieferant-Datenbank"
class TLieferantForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TLieferantForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    void showPrintList() override;
};

// "Neuen Lieferanten erfassen" / "'Lieferant' bearbeiten" / "Einzelübersicht eines Lieferanten"
class TLieferantNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TLieferantNeuForm(QWidget* parent = nullptr);
};

// "Lieferanten-Suche"
class TSuMLiefFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMLiefFrm(QWidget* parent = nullptr);
};

// "Lieferanten-Übersicht": the printed supplier list.
class TPRN_LiefUebsFrm : public PrintList {
public:
    TPRN_LiefUebsFrm();
};

void registerLieferantWindows(CommandTable& table);
