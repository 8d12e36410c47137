/*
 * Declares the supplier windows purely as instances of the plain record templates. The editor,
 * search, list and printed list take their fields from lieferantType and inherit the template
 * constructors. The editor is also opened from the device editor's new-supplier button.
 */
#pragma once

#include "core/types/LieferantType.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neuen Lieferanten erfassen" / "'Lieferant' bearbeiten" / "Einzelübersicht eines Lieferanten"
class TLieferantNeuForm : public PlainEditor<TLieferantNeuForm, lieferantType> {
    Q_OBJECT
public:
    using PlainEditor::PlainEditor;
};

// "Lieferanten-Suche"
class TSuMLiefFrm : public PlainSearch<TSuMLiefFrm, lieferantType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Lieferant-Datenbank"
class TLieferantForm : public PlainOverview<TLieferantForm, lieferantType, TLieferantNeuForm, TSuMLiefFrm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;
};

// "Lieferanten-Übersicht": the printed supplier list.
using TPRN_LiefUebsFrm = PlainPrintList<lieferantType>;

void registerLieferantWindows(CommandTable& table);
