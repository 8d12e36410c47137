#include "LieferantWindows.h"

#include "core/types/LieferantType.h"
#include "families/RecordCommands.h"

TLieferantForm::TLieferantForm(QWidget* parent)
    : OverviewWindow(lieferantType(), parent)
{
    setObjectName(QStringLiteral("LieferantForm"));
    FormCreate();
}

QDialog* TLieferantForm::createEditor()
{
    return new TLieferantNeuForm(this);
}

QDialog* TLieferantForm::createSearch()
{
    return new TSuMLiefFrm(this);
}

void TLieferantForm::showPrintList()
{
    TPRN_LiefUebsFrm().preview(currentStatement(), this);
}

TLieferantNeuForm::TLieferantNeuForm(QWidget* parent)
    : EditorWindow(lieferantType(), parent)
{
    setObjectName(QStringLiteral("LieferantNeuForm"));
    FormCreate();
}

TSuMLiefFrm::TSuMLiefFrm(QWidget* parent)
    : SearchWindow(lieferantType(), parent)
{
    setObjectName(QStringLiteral("SuMLiefFrm"));
}

TPRN_LiefUebsFrm::TPRN_LiefUebsFrm()
    : PrintList(lieferantType())
{
}

void registerLieferantWindows(CommandTable& table)
{
    registerPlainRecord<TLieferantForm, TLieferantNeuForm>(table, QStringLiteral("Lieferant"), lieferantContext());
}
