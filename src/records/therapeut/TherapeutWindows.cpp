#include "TherapeutWindows.h"

#include "core/types/TherapeutType.h"
#include "families/RecordCommands.h"

TTherapeutForm::TTherapeutForm(QWidget* parent)
    : OverviewWindow(therapeutType(), parent)
{
    setObjectName(QStringLiteral("TherapeutForm"));
    FormCreate();
}

QDialog* TTherapeutForm::createEditor()
{
    return new TTherapeutNeuForm(this);
}

QDialog* TTherapeutForm::createSearch()
{
    return new TSuMTherapFrm(this);
}

void TTherapeutForm::showPrintList()
{
    TPRN_TherapUebsFrm().preview(currentStatement(), this);
}

TTherapeutNeuForm::TTherapeutNeuForm(QWidget* parent)
    : EditorWindow(therapeutType(), parent)
{
    setObjectName(QStringLiteral("TherapeutNeuForm"));
    FormCreate();
}

TSuMTherapFrm::TSuMTherapFrm(QWidget* parent)
    : SearchWindow(therapeutType(), parent)
{
    setObjectName(QStringLiteral("SuMTherapFrm"));
}

TPRN_TherapUebsFrm::TPRN_TherapUebsFrm()
    : PrintList(therapeutType())
{
}

void registerTherapeutWindows(CommandTable& table)
{
    registerPlainRecord<TTherapeutForm, TTherapeutNeuForm>(table, QStringLiteral("Therapeut"), therapeutContext());
}
