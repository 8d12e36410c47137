#pragma once

#include "core/types/HausapoType.h"
#include "families/EditorWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neue Arznei in der Hausapotheke erfassen" / "'Arznei' in der Hausapotheke bearbeiten" /
// "Einzelübersicht einer Arznei in der Hausapotheke"; a medication missing from the list
// can be captured on the way.
class THausapoNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit THausapoNeuForm(QWidget* parent = nullptr);
};

// "Hausapotheke-Suche"
class TSuMHApoFrm : public PlainSearch<TSuMHApoFrm, hausapoType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Hausapotheke-Übersicht": the printed list of packages.
using TPRN_HausapoUebsFrm = PlainPrintList<hausapoType>;

// "Hausapotheke-Datenbank", which can also show only the packages still at hand.
class THausapoForm : public PlainOverview<THausapoForm, hausapoType, THausapoNeuForm, TSuMHApoFrm> {
    Q_OBJECT
public:
    explicit THausapoForm(QWidget* parent = nullptr);

    // "Vorhandene Medikamente": the packages not disposed of.
    void showAtHand();
};

void registerHausapoWindows(CommandTable& table);
