/*
 * Declares the hospital windows on the general overview, editor, search and print list classes;
 * their sources bind each one to the hospital record type. The list overrides three factories,
 * which create the editor, the search window and the printed list it opens.
 */
#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Krankenhaus-Datenbank"
class TKrankenhausForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TKrankenhausForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    std::unique_ptr<PrintList> printList() const override;
};

// "Neues Krankenhaus erfassen" / "'Krankenhaus' bearbeiten" / "Einzelübersicht eines Krankenhauses"
class TKHNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TKHNeuForm(QWidget* parent = nullptr);
};

// "Krankenhaus-Suche"
class TSuMKHFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMKHFrm(QWidget* parent = nullptr);
};

// "Krankenhaus-Übersicht": the printed hospital list.
class TPRN_KHUebsFrm : public PrintList {
public:
    TPRN_KHUebsFrm();
};

void registerKrankenhausWindows(CommandTable& table);
