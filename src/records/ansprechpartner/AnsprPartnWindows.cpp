/*
 * Windows for contact persons: an overview list that opens the editor and the search and prints
 * its list, an editor that labels its five kind boxes, a search window, and the registration of
 * both commands. Closing the overview commits the type's transaction retaining before the window
 * closes.
 */
#include "AnsprPartnWindows.h"

#include "core/types/AnsprPartnType.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Transaction.h"
#include "data/UserMessages.h"
#include "families/RecordCommands.h"
#include "widgets/Dialogs.h"

#include <QCheckBox>

TAnsprPartnForm::TAnsprPartnForm(QWidget* parent)
    : OverviewWindow(ansprPartnType(), parent)
{
    setObjectName(QStringLiteral("AnsprPartnForm"));
    finishCreation();
}

void TAnsprPartnForm::done(int result)
{
    // Closing commits, but retaining: other windows may still read through the same
    // transaction of data module 2, and a full commit would close their lists.
    try {
        transactionOf(DataModules::current(), type().transaction).commitRetaining();
    } catch (const db::Error& error) {
        // A failed commit is only reported; the window still closes below, after a db::Error too.
        dialogs::message(this, saveFailureMessage(error));
    }
    OverviewWindow::done(result);
}

QDialog* TAnsprPartnForm::createEditor()
{
    return new TAnsprPartnNeuFrm(this);
}

QDialog* TAnsprPartnForm::createSearch()
{
    return new TSuMAnsprPFrm(this);
}

std::unique_ptr<PrintList> TAnsprPartnForm::printList() const
{
    return std::make_unique<TPRN_AnsprPUebsFrm>();
}

TAnsprPartnNeuFrm::TAnsprPartnNeuFrm(QWidget* parent)
    : EditorWindow(ansprPartnType(), parent)
{
    setObjectName(QStringLiteral("AnsprPartnNeuFrm"));
    const std::pair<const char*, const char*> kinds[] = {
        { "CheckBox1", "Arzt" },       { "CheckBox2", "Krankenkasse" }, { "CheckBox3", "Krankenhaus" },
        { "CheckBox4", "Hersteller" }, { "CheckBox5", "Lieferant" },
    };
    // Each name must denote a QCheckBox among the editor's controls, as the static_cast takes that
    // for granted; the captions are set before finishCreation runs.
    for (const auto& [name, text] : kinds)
        static_cast<QCheckBox*>(control(QString::fromLatin1(name)))->setText(QString::fromLatin1(text));
    finishCreation();
    control(QStringLiteral("ComboBox1"))->setFocus();
}

TSuMAnsprPFrm::TSuMAnsprPFrm(QWidget* parent)
    : SearchWindow(ansprPartnType(), parent)
{
    setObjectName(QStringLiteral("SuMAnsprPFrm"));
    findChild<QWidget*>(QStringLiteral("Edit2"))->setFocus();
}

TPRN_AnsprPUebsFrm::TPRN_AnsprPUebsFrm()
    : PrintList(ansprPartnType())
{
}

void registerAnsprPartnWindows(CommandTable& table)
{
    // Registers the overview and the editor under the record name "Ansprechpartner" with the
    // contact person context.
    registerPlainRecord<TAnsprPartnForm, TAnsprPartnNeuFrm>(table, QStringLiteral("Ansprechpartner"),
                                                             ansprPartnContext());
}
