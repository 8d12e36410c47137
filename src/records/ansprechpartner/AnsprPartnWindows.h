#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Ansprechpartner-Datenbank"
class TAnsprPartnForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TAnsprPartnForm(QWidget* parent = nullptr);

    void done(int result) override;

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    std::unique_ptr<PrintList> printList() const override;
    // Saving commits retaining, so the list stays valid; it is read again to show the change.
    void editorClosed() override { showAll(); }
};

// "Neuen Ansprechpartner erfassen" / "'Ansprechpartner' bearbeiten" /
// "Einzelübersicht eines Ansprechpartners"
class TAnsprPartnNeuFrm : public EditorWindow {
    Q_OBJECT
public:
    explicit TAnsprPartnNeuFrm(QWidget* parent = nullptr);
};

// "Ansprechpartner-Suche"
class TSuMAnsprPFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMAnsprPFrm(QWidget* parent = nullptr);
};

// "Ansprechpartner-Übersicht": the printed contact person list.
class TPRN_AnsprPUebsFrm : public PrintList {
public:
    TPRN_AnsprPUebsFrm();
};

void registerAnsprPartnWindows(CommandTable& table);
