#include "HerstellerWindows.h"

#include "core/types/HerstellerType.h"
#include "families/RecordCommands.h"

THerstellerForm::THerstellerForm(QWidget* parent)
    : OverviewWindow(herstellerType(), parent)
{
    setObjectName(QStringLiteral("HerstellerForm"));
    FormCreate();
}

QDialog* THerstellerForm::createEditor()
{
    return new THerstellerNeuForm(this);
}

QDialog* THerstellerForm::createSearch()
{
    return new TSuMHerstFrm(this);
}

void THerstellerForm::showPrintList()
{
    TPRN_HerstUebsFrm().preview(currentStatement(), this);
}

THerstellerNeuForm::THerstellerNeuForm(QWidget* parent)
    : EditorWindow(herstellerType(), parent)
{
    setObjectName(QStringLiteral("HerstellerNeuForm"));
    FormCreate();
}

TSuMHerstFrm::TSuMHerstFrm(QWidget* parent)
    : SearchWindow(herstellerType(), parent)
{
    setObjectName(QStringLiteral("SuMHerstFrm"));
}

TPRN_HerstUebsFrm::TPRN_HerstUebsFrm()
    : PrintList(herstellerType())
{
}

void registerHerstellerWindows(CommandTable& table)
{
    registerPlainRecord<THerstellerForm, THerstellerNeuForm>(table, QStringLiteral("Hersteller"), herstellerContext());
}
