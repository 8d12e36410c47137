#pragma once

#include "core/types/PlanungType.h"
#include "families/OverviewWindow.h"
#include "families/PlainRecordWindows.h"

// The plain table windows over every patient's appointments. No menu command opens them:
// the navigation panels keep their "Planung" buttons hidden.

// "Planung-Suche": opens on the grouping "gebucht".
class TSuMPlanFrm : public PlainSearch<TSuMPlanFrm, planungType> {
    Q_OBJECT
public:
    explicit TSuMPlanFrm(QWidget* parent = nullptr);
};

// "Planung-Übersicht": the printed table.
using TPRN_PlanUebsFrm = PlainPrintList<planungType>;

// "  Planungs-Datenbank": every patient's appointments. Its rows are keyed by a GUID text,
// which a double-click hands to the table editor as PlanungID; its delete button deletes
// nothing yet.
class TPlanForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TPlanForm(QWidget* parent = nullptr);

    void openEditorAt(int row, int column) override;

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override { return new TSuMPlanFrm(this); }
    void showPrintList() override { TPRN_PlanUebsFrm().preview(currentStatement(), this); }
    QString deleteRefusal() const override { return QStringLiteral("Zur Zeit noch nicht aktiv"); }
    bool reviewHidesChanges() const override { return false; }
};
