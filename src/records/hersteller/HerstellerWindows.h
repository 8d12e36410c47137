/*
 * Declares the manufacturer windows purely as instances of the plain record templates. The editor,
 * search, list and printed list all take their fields from herstellerType and inherit the template
 * constructors. The templates alone supply their behaviour.
 */
#pragma once

#include "core/types/HerstellerType.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neuen Hersteller erfassen" / "'Hersteller' bearbeiten" / "Einzelübersicht eines Herstellers"
class THerstellerNeuForm : public PlainEditor<THerstellerNeuForm, herstellerType> {
    Q_OBJECT
public:
    using PlainEditor::PlainEditor;
};

// "Hersteller-Suche"
class TSuMHerstFrm : public PlainSearch<TSuMHerstFrm, herstellerType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Hersteller-Datenbank"
class THerstellerForm : public PlainOverview<THerstellerForm, herstellerType, THerstellerNeuForm, TSuMHerstFrm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;
};

// "Hersteller-Übersicht": the printed manufacturer list.
using TPRN_HerstUebsFrm = PlainPrintList<herstellerType>;

void registerHerstellerWindows(CommandTable& table);
