#pragma once

#include "core/types/ArztType.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neuen Arzt erfassen" / "'Arzt' bearbeiten" / "Einzelübersicht eines Arztes"
class TArztNeuForm : public PlainEditor<TArztNeuForm, arztType> {
    Q_OBJECT
public:
    using PlainEditor::PlainEditor;
};

// "Arzt-Suche"
class TSuMArztForm : public PlainSearch<TSuMArztForm, arztType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Arzt-Datenbank"
class TArztForm : public PlainOverview<TArztForm, arztType, TArztNeuForm, TSuMArztForm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;
};

// "Arzt-Übersicht": the printed doctor list.
using TPRN_ArztUebsForm = PlainPrintList<arztType>;

void registerArztWindows(CommandTable& table);
