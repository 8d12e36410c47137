#include "GeraeteWindows.h"

#include "core/KurzinfoTypes.h"
#include "core/types/LieferantType.h"
#include "evaluation/kurzinfo/TKurzinfoForm.h"
#include "families/FieldControls.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "records/lieferant/LieferantWindows.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QToolButton>
#include <map>

namespace {

const QString supplier = QStringLiteral("ComboBox2");

// The long texts of the list and the text window's key for each.
const std::map<QString, QString>& textKeys()
{
    static const std::map<QString, QString> keys {
        { QStringLiteral("VERWENDUNG"), QStringLiteral("Geraete4") },
        { QStringLiteral("WIRKUNG"), QStringLiteral("Geraete5") },
        { QStringLiteral("TECHNISCHEDATEN"), QStringLiteral("Geraete6") },
    };
    return keys;
}

} // namespace

TGeraeteNeuForm::TGeraeteNeuForm(QWidget* parent)
    : EditorWindow(geraeteType(), parent)
{
    setObjectName(QStringLiteral("GeraeteNeuForm"));
    auto* details = addToolButton(supplier, "SpeedButton2", QStringLiteral("Details für diesen Eintrag anzeigen"),
                                  QStyle::SP_FileDialogInfoView);
    connect(details, &QToolButton::clicked, this, &TGeraeteNeuForm::SpeedButton2Click);
    auto* newSupplier = addToolButton(supplier, "SpeedButton3", QStringLiteral("Neuen Lieferanten erfassen"),
                                      QStyle::SP_FileDialogNewFolder);
    connect(newSupplier, &QToolButton::clicked, this, &TGeraeteNeuForm::SpeedButton3Click);
    finishCreation();
    newSupplier->setVisible(modus() <= 1);
}

void TGeraeteNeuForm::SpeedButton2Click()
{
    KurzinfoExchange exchange;
    exchange.typ = int(KurzinfoKind::Lieferant);
    exchange.id = fieldcontrols::chosenKey(*qobject_cast<QComboBox*>(control(supplier)));
    showKurzinfo(exchange, this);
}

void TGeraeteNeuForm::SpeedButton3Click()
{
    const qint32 created = captureNew<TLieferantNeuForm>(lieferantContext());
    if (!refillList(supplier, created > 0 ? QString::number(created) : QString()))
        dialogs::message(this, QStringLiteral("Die Lieferantauswahlbox konnte nicht gefüllt werden!"));
}

TGeraeteForm::TGeraeteForm(QWidget* parent)
    : OverviewWindow(geraeteType(), parent)
{
    setObjectName(QStringLiteral("GeraeteForm"));
    finishCreation();
}

QDialog* TGeraeteForm::createEditor()
{
    return new TGeraeteNeuForm(this);
}

void TGeraeteForm::cellClicked(int row, int column)
{
    OverviewWindow::cellClicked(row, column);
    if (row < 1)
        return;
    for (const auto& [field, key] : textKeys()) {
        if (column != gridColumnOf(field))
            continue;
        RecordContext& context = geraeteContext();
        context.id = keyAt(row);
        QStringList columns;
        for (const auto& [text, unused] : textKeys())
            columns << text;
        if (!recordtexts::anyText(this, QStringLiteral("GERAETE"), QStringLiteral("GIDNR"), columns, context.id))
            return;
        TMemoForm memo(this);
        memo.LoadMemoText(viewersource::Geraete, QString::number(context.id), key);
        modal::exec(memo);
        return;
    }
}

void registerGeraeteWindows(CommandTable& table)
{
    registerPlainRecord<TGeraeteForm, TGeraeteNeuForm>(table, QStringLiteral("Geräte"), geraeteContext());
}
