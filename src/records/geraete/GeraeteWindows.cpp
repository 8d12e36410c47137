/*
 * Builds the device editor and the device list. The editor adds a details button and a
 * new-supplier button beside the supplier list, and opens the edited device's stored file through
 * its file field. The list opens the stored picture, or the memo window for one of three long
 * texts, when the matching grid cell is clicked. Before opening a viewer it puts the clicked
 * device's key into geraeteContext(). registerGeraeteWindows registers both windows under
 * "Geräte".
 */
#include "GeraeteWindows.h"

#include "core/types/LieferantType.h"
#include "evaluation/kurzinfo/DetailsButton.h"
#include "families/binder/FieldKinds.h"
#include "families/ListButtons.h"
#include "families/RecordCommands.h"
#include "families/RecordTexts.h"
#include "medical/viewers/StoredFileViewers.h"
#include "medical/viewers/TMemoForm.h"
#include "medical/viewers/ViewerSources.h"
#include "records/lieferant/LieferantWindows.h"
#include "widgets/Modal.h"

#include <QToolButton>
#include <map>

namespace {

// Object name of the supplier list control. Both the details button and the new-supplier button
// are placed beside it.
const QString supplier = QStringLiteral("ComboBox2");

// The long texts of the list and the text window's key for each.
const std::map<QString, QString>& textKeys()
{
    // Maps each long-text grid column to the key the memo window loads that text under.
    // cellClicked also collects all three column names to ask whether the device has any text at
    // all.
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
    addDetailsButton(*this, supplier, "SpeedButton2", KurzinfoKind::Lieferant);
    // The button is kept so its visibility can be set once finishCreation has run.
    QToolButton* newSupplier = listbuttons::addNew(
        *this, supplier, "SpeedButton3", QStringLiteral("Neuen Lieferanten erfassen"),
        listbuttons::newRecord<TLieferantNeuForm>(this, lieferantContext()),
        QStringLiteral("Die Lieferantauswahlbox konnte nicht gefüllt werden!"));
    // Memo7 is cast to a FileBinding. Its stored file opens with the kind the binding reports and
    // the id of the record being edited.
    static_cast<FileBinding*>(binding(QStringLiteral("Memo7")))->showStoredWith([this](int kind) {
        storedfile::show(this, viewersource::GeraeteEditor, context().id, kind);
    });
    finishCreation();
    // The new-supplier button shows only in modes 0 and 1; in any higher mode it is hidden.
    newSupplier->setVisible(modus() <= 1);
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
    // Clicks on row 0 or above end here, so keyAt is only asked for rows from 1 on.
    if (row < 1)
        return;
    if (column == gridColumnOf(QStringLiteral("BILDDATA"))) {
        // The picture or text stored for the device, when it has one.
        RecordContext& context = geraeteContext();
        context.id = keyAt(row);
        const int kind = recordtexts::storedFileKind(this, QStringLiteral("GERAETE"), QStringLiteral("GIDNR"),
                                                     QStringLiteral("BILD"), QStringLiteral("BILDTYP"), context.id);
        // A negative kind means nothing is stored for the device, so no viewer opens.
        if (kind >= 0)
            storedfile::show(this, viewersource::Geraete, context.id, kind);
        return;
    }
    // Only a click on one of the three long-text columns gets past this loop; any other column
    // does nothing.
    for (const auto& [field, key] : textKeys()) {
        if (column != gridColumnOf(field))
            continue;
        RecordContext& context = geraeteContext();
        context.id = keyAt(row);
        QStringList columns;
        for (const auto& [text, unused] : textKeys())
            columns << text;
        // The memo opens when any of the three texts exists, even if the clicked one is empty.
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
