#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Arzt-Datenbank"
class TArztForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TArztForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    void showPrintList() override;
};

// "Neuen Arzt erfassen" / "'Arzt' bearbeiten" / "Einzelübersicht eines Arztes"
class TArztNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TArztNeuForm(QWidget* parent = nullptr);
};

// "Arzt-Suche"
class TSuMArztForm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMArztForm(QWidget* parent = nullptr);
};

// "Arzt-Übersicht": the printed doctor list.
class TPRN_ArztUebsForm : public PrintList {
public:
    TPRN_ArztUebsForm();
};

void registerArztWindows(CommandTable& table);
