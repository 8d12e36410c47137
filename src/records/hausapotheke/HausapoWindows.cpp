/*
 * Builds the home pharmacy editor and list. The editor puts two buttons beside the medication list
 * ComboBox1: one captures a new medication in the medication editor on arzneiContext(), the other
 * shows details. The list adds a bar button that loads only the packages still at hand.
 * registerHausapoWindows registers both windows under "Hausapotheke".
 */
#include "HausapoWindows.h"

#include "core/types/ArzneiType.h"
#include "evaluation/kurzinfo/DetailsButton.h"
#include "families/ListButtons.h"
#include "families/RecordCommands.h"
#include "medical/arznei/ArzneiWindows.h"
#include "widgets/Modal.h"

#include <QPushButton>
#include <QToolButton>

THausapoNeuForm::THausapoNeuForm(QWidget* parent)
    : EditorWindow(hausapoType(), parent)
{
    setObjectName(QStringLiteral("HausapoNeuForm"));
    QToolButton* newMedication =
        listbuttons::addNew(*this, QStringLiteral("ComboBox1"), "SpeedButton2", QStringLiteral("Neue Arznei erfassen"),
                            listbuttons::newRecord<TArzneiNeuForm>(this, arzneiContext()));
    addDetailsButton(*this, QStringLiteral("ComboBox1"), "SpeedButton3", KurzinfoKind::Arznei);
    finishCreation();
    // In mode 2 the new-medication button is both hidden and disabled.
    newMedication->setVisible(modus() != 2);
    newMedication->setEnabled(modus() != 2);
}

THausapoForm::THausapoForm(QWidget* parent)
    : PlainOverview(parent)
{
    auto* atHand = new QPushButton(QStringLiteral("Vorhandene\nMedikamente"), this);
    atHand->setObjectName(QStringLiteral("BitBtn3"));
    atHand->setToolTip(QStringLiteral("Vorhandene Medikamente anzeigen"));
    atHand->setAutoDefault(false);
    addBarButton(atHand);
    connect(atHand, &QPushButton::clicked, this, &THausapoForm::showAtHand);
}

void THausapoForm::showAtHand()
{
    SearchCondition notDisposed;
    // Matches only rows whose H.ENTSORGT equals "N". Any other value fails the equality test, and
    // so does SQL NULL.
    notDisposed.add(QStringLiteral("H.ENTSORGT = ?"), { QStringLiteral("N") });
    loadWhere(notDisposed);
}

void registerHausapoWindows(CommandTable& table)
{
    registerPlainRecord<THausapoForm, THausapoNeuForm>(table, QStringLiteral("Hausapotheke"), hausapoContext());
}
