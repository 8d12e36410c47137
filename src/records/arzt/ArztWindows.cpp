#include "ArztWindows.h"

#include "core/types/ArztType.h"
#include "families/RecordCommands.h"

TArztForm::TArztForm(QWidget* parent)
    : OverviewWindow(arztType(), parent)
{
    setObjectName(QStringLiteral("ArztForm"));
    FormCreate();
}

QDialog* TArztForm::createEditor()
{
    return new TArztNeuForm(this);
}

QDialog* TArztForm::createSearch()
{
    return new TSuMArztForm(this);
}

void TArztForm::showPrintList()
{
    TPRN_ArztUebsForm().preview(currentStatement(), this);
}

TArztNeuForm::TArztNeuForm(QWidget* parent)
    : EditorWindow(arztType(), parent)
{
    setObjectName(QStringLiteral("ArztNeuForm"));
    FormCreate();
}

TSuMArztForm::TSuMArztForm(QWidget* parent)
    : SearchWindow(arztType(), parent)
{
    setObjectName(QStringLiteral("SuMArztForm"));
}

TPRN_ArztUebsForm::TPRN_ArztUebsForm()
    : PrintList(arztType())
{
}

void registerArztWindows(CommandTable& table)
{
    registerPlainRecord<TArztForm, TArztNeuForm>(table, QStringLiteral("Arzt"), arztContext());
}
