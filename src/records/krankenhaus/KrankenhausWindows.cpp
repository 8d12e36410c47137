#include "KrankenhausWindows.h"

#include "core/types/KrankenhausType.h"
#include "families/RecordCommands.h"
#include "widgets/fields/KeyFilter.h"
#include "widgets/fields/UpperCaseInput.h"

#include <QLineEdit>

TKrankenhausForm::TKrankenhausForm(QWidget* parent)
    : OverviewWindow(khType(), parent)
{
    setObjectName(QStringLiteral("KrankenhausForm"));
    finishCreation();
}

QDialog* TKrankenhausForm::createEditor()
{
    return new TKHNeuForm(this);
}

QDialog* TKrankenhausForm::createSearch()
{
    return new TSuMKHFrm(this);
}

std::unique_ptr<PrintList> TKrankenhausForm::printList() const
{
    return std::make_unique<TPRN_KHUebsFrm>();
}

TKHNeuForm::TKHNeuForm(QWidget* parent)
    : EditorWindow(khType(), parent)
{
    setObjectName(QStringLiteral("KHNeuForm"));
    // The central number takes digits, "(", "-" and "/" only, and says so as a digit field does.
    KeyFilter::install(control(QStringLiteral("Edit6")), QStringLiteral("(-/0123456789"), KeyFilter::digitsMessage);
    finishCreation();
}

TSuMKHFrm::TSuMKHFrm(QWidget* parent)
    : SearchWindow(khType(), parent)
{
    setObjectName(QStringLiteral("SuMKHFrm"));
    // The postcode is typed in upper case like the town and the street.
    UpperCaseInput::install(findChild<QLineEdit*>(QStringLiteral("Edit1")));
}

TPRN_KHUebsFrm::TPRN_KHUebsFrm()
    : PrintList(khType())
{
}

void registerKrankenhausWindows(CommandTable& table)
{
    registerPlainRecord<TKrankenhausForm, TKHNeuForm>(table, QStringLiteral("Krankenhaus"), khContext());
}
