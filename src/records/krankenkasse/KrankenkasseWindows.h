#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// The insurer list; its caption is the editor's for new insurers. A click on a remark or
// note cell shows that text of the insurer.
class TKrankenkasseForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TKrankenkasseForm(QWidget* parent = nullptr);

    void cellClicked(int row, int column) override;

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    std::unique_ptr<PrintList> printList() const override;
};

// "Neue Krankenkasse erfassen" / "'Krankenkasse' bearbeiten" / "Einzelübersicht einer Krankenkasse".
// Other editors open it for a new insurer (kkContext() mode 0, id 0) and learn its key from storedId().
class TKKNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TKKNeuForm(QWidget* parent = nullptr);
};

// "Krankenkasse-Suche"
class TSuMKKFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMKKFrm(QWidget* parent = nullptr);
};

// "Krankenkasse-Übersicht": the printed insurer list.
class TPRN_KKUebsFrm : public PrintList {
public:
    TPRN_KKUebsFrm();
};

void registerKrankenkasseWindows(CommandTable& table);
