#include "ArztWindows.h"

#include "ArztType.h"
#include "families/RecordCommands.h"

#include <QLineEdit>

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

void TArztNeuForm::compose(const QString& control, const QString& composed, QString& lastComposed)
{
    // Only a field the user has not written into himself is filled in, and only with
    // what fits into it whole.
    const QString current = text(control);
    if (!current.isEmpty() && current != lastComposed)
        return;
    const auto* edit = qobject_cast<const QLineEdit*>(this->control(control));
    if (edit && composed.size() > edit->maxLength())
        return;
    setText(control, composed);
    lastComposed = composed;
}

void TArztNeuForm::fieldLeft(const QString& control)
{
    EditorWindow::fieldLeft(control);
    if (modus() > 1)
        return;
    const QString street = text(QStringLiteral("Edit3"));
    const QString postcode = text(QStringLiteral("Edit15"));
    const QString town = text(QStringLiteral("Edit16"));
    const QString praxis = QStringLiteral("Edit14");
    const QString privat = QStringLiteral("Memo1");
    if (control == QLatin1String("Edit3")) {
        compose(praxis, street, m_composedPraxis);
    } else if (control == QLatin1String("Edit15") && !postcode.isEmpty()) {
        compose(praxis, postcode + QStringLiteral(", ") + street, m_composedPraxis);
        compose(privat, postcode, m_composedPrivat);
    } else if (control == QLatin1String("Edit16") && !town.isEmpty()) {
        compose(praxis, postcode + QLatin1Char(' ') + town + QStringLiteral(", ") + street, m_composedPraxis);
        compose(privat, postcode + QLatin1Char(' ') + town + QStringLiteral(", "), m_composedPrivat);
    }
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
