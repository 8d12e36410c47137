/*
 * Sets up the appointment table's search and overview windows. The search opens on the first
 * grouping, and the overview stores the clicked row's key in PlanungID before the base class opens
 * the editor.
 */
#include "PlanungWindows.h"

#include "TPlanNeuForm.h"
#include "widgets/grid/DataGrid.h"

#include <QComboBox>

TSuMPlanFrm::TSuMPlanFrm(QWidget* parent)
    : PlainSearch(parent)
{
    auto* grouping = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    grouping->setCurrentIndex(grouping->findText(planungGroupings().front()));
}

TPlanForm::TPlanForm(QWidget* parent)
    : OverviewWindow(planungType(), parent)
{
    setObjectName(windowObjectName(staticMetaObject));
    finishCreation();
}

void TPlanForm::openEditorAt(int row, int column)
{
    // The key is taken from column 1 of the row only when row and column are at least 1 and no
    // new-window mode is set.
    if (row >= 1 && column >= 1 && !planungContext().neuFenster)
        planungID() = grid()->cellText(row, 1);
    OverviewWindow::openEditorAt(row, column);
}

QDialog* TPlanForm::createEditor()
{
    return new TPlanNeuForm(this);
}
