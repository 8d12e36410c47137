/*
 * Declares the therapist windows as instantiations of the plain record templates, each passing its
 * own class and therapeutType and inheriting the template constructors. The overview template also
 * receives the editor and search classes. The print list is only an alias.
 */
#pragma once

#include "core/types/TherapeutType.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neuen Therapeuten erfassen" / "Therapeuten bearbeiten" / "Therapeuten-Einzelübersicht"
class TTherapeutNeuForm : public PlainEditor<TTherapeutNeuForm, therapeutType> {
    Q_OBJECT
public:
    using PlainEditor::PlainEditor;
};

// "  Therapeut-Suche"
class TSuMTherapFrm : public PlainSearch<TSuMTherapFrm, therapeutType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Therapeut-Datenbank"
class TTherapeutForm : public PlainOverview<TTherapeutForm, therapeutType, TTherapeutNeuForm, TSuMTherapFrm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;
};

// "Therapeut-Übersicht": the printed therapist list.
using TPRN_TherapUebsFrm = PlainPrintList<therapeutType>;

void registerTherapeutWindows(CommandTable& table);
