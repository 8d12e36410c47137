#pragma once

#include "core/types/ArzneiType.h"
#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PlainRecordWindows.h"

class CommandTable;

// "Neue Arznei erfassen" / "'Arznei' bearbeiten" / "Einzelübersicht einer Arznei", with
// the buttons that capture a manufacturer, supplier or lookup value on the way.
class TArzneiNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TArzneiNeuForm(QWidget* parent = nullptr);

protected:
    void fieldLeft(const QString& control) override;
};

// "Arznei-Suche"
class TSuMArzneiFrm : public PlainSearch<TSuMArzneiFrm, arzneiType> {
    Q_OBJECT
public:
    using PlainSearch::PlainSearch;
};

// "Arznei-Übersicht": the printed medication list.
using TPRN_ArzneiUebsFrm = PlainPrintList<arzneiType>;

// "Arznei-Datenbank": a click on the application, a warning or the side effects shows that
// text; a click on the picture column shows the stored file.
class TArzneiForm : public PlainOverview<TArzneiForm, arzneiType, TArzneiNeuForm, TSuMArzneiFrm> {
    Q_OBJECT
public:
    using PlainOverview::PlainOverview;

    void cellClicked(int row, int column) override;
};

void registerArzneiWindows(CommandTable& table);
