/*
 * Builds the patient overview, editor, search and print-list windows and registers them as a
 * patient-bound record. The overview creates the editor and search as its children and refuses
 * deletion without listeAlle. The editor adds insurer detail and new-record buttons beside
 * ComboBox5, a file chooser beside Edit2 and a birth-data button. The mode sets which of these
 * buttons are enabled. The birth button writes GeburtContext before opening the birth window.
 */
#include "PatientWindows.h"

#include "core/KurzinfoTypes.h"
#include "core/types/KrankenkasseType.h"
#include "core/types/PatientType.h"
#include "evaluation/kurzinfo/DetailsButton.h"
#include "families/ListButtons.h"
#include "families/RecordCommands.h"
#include "medical/births/GeburtContext.h"
#include "medical/births/TGeburtNeuForm.h"
#include "records/krankenkasse/KrankenkasseWindows.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Creates a tool button owned by parent. The parent must not be null, because its style supplies
// the standard icon.
QToolButton* sideButton(const char* name, const QString& hint, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    return button;
}

} // namespace

TPatientForm::TPatientForm(QWidget* parent)
    : OverviewWindow(patientType(), parent)
{
    // The object name is set before finishCreation runs.
    setObjectName(QStringLiteral("PatientForm"));
    finishCreation();
}

// The editor is parented to the overview, so Qt ownership ties its lifetime to this window.
QDialog* TPatientForm::createEditor()
{
    return new TPatientNeuForm(this);
}

QDialog* TPatientForm::createSearch()
{
    return new TSuMPatientFrm(this);
}

std::unique_ptr<PrintList> TPatientForm::printList() const
{
    return std::make_unique<TPRN_PatientUebsFrm>();
}

// An empty string means deletion may go ahead. Without listeAlle the refusal text is returned
// instead.
QString TPatientForm::deleteRefusal() const
{
    return patientContext().listeAlle ? QString()
                                      : QStringLiteral("Sie haben keine Rechte, Patienten zu löschen - Abbruch!");
}

bool TPatientForm::deleteConfirmed()
{
    return dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?"));
}

TPatientNeuForm::TPatientNeuForm(QWidget* parent)
    : EditorWindow(patientType(), parent)
{
    setObjectName(QStringLiteral("PatientNeuForm"));
    // The details and new-insurer buttons both attach to ComboBox5, the insurer choice box.
    addDetailsButton(*this, QStringLiteral("ComboBox5"), "SpeedButton2", KurzinfoKind::Krankenkasse,
                     QStringLiteral("Anzeigen von Details für diesen Eintrag"));
    QToolButton* newInsurer = listbuttons::addNew(
        *this, QStringLiteral("ComboBox5"), "SpeedButton3", QStringLiteral("Neue Krankenkasse erfassen"),
        listbuttons::newRecord<TKKNeuForm>(this, kkContext()),
        QStringLiteral("Die Krankenkassenauswahlbox konnte nicht gefüllt werden!"));
    auto* file = sideButton("SpeedButton4", QStringLiteral("Pfad und Datei suchen"), QStyle::SP_DirOpenIcon, this);
    addBeside(QStringLiteral("Edit2"), file);
    connect(file, &QToolButton::clicked, this, &TPatientNeuForm::SpeedButton4Click);
    auto* birth = new QPushButton(QStringLiteral("&Geburtsdaten"), this);
    birth->setObjectName(QStringLiteral("GeburtsdatenButton"));
    birth->setAutoDefault(false);
    addButton(birth);
    connect(birth, &QPushButton::clicked, this, &TPatientNeuForm::GeburtsdatenClick);
    finishCreation();
    // A new patient has no number yet, so there is nothing to attach birth data to. After
    // "Weiteres speichern" the editor goes on with a new patient and retitles itself.
    const auto storedPatientOnly = [this, birth] { birth->setEnabled(modus() == 1 || modus() == 2); };
    storedPatientOnly();
    // The state is re-checked on every title change. Passing birth as the context object ends the
    // connection together with the button.
    connect(this, &QWidget::windowTitleChanged, birth, storedPatientOnly);
    // The file and new-insurer buttons work only in modes 0 and 1. Mode 2, for example, disables
    // both while the birth button stays enabled.
    file->setEnabled(modus() <= 1);
    newInsurer->setEnabled(modus() <= 1);
}

bool TPatientNeuForm::mayCreate() const
{
    return context().listeAlle;
}

void TPatientNeuForm::GeburtsdatenClick()
{
    GeburtContext& birth = geburtContext();
    // Mode 2 is passed on as 2 and every other mode becomes 1. Mode 1 and mode 0 both give
    // GeburtModus 1.
    birth.GeburtModus = modus() == 2 ? 2 : 1;
    // The birth window is tied to the patient through the context id, which a stored patient has.
    birth.PatientID = context().id;
    TGeburtNeuForm window(this);
    modal::exec(window);
}

void TPatientNeuForm::SpeedButton4Click()
{
    const QString path = dialogs::openFileName(this, QStringLiteral("Pfad und Datei suchen"),
                                               QStringLiteral("Alle Dateien (*)"));
    // A cancelled dialog returns an empty path, which leaves Edit2 as it was.
    if (!path.isEmpty())
        setText(QStringLiteral("Edit2"), path);
}

TSuMPatientFrm::TSuMPatientFrm(QWidget* parent)
    : SearchWindow(patientType(), parent)
{
    setObjectName(QStringLiteral("SuMPatientFrm"));
}

TPRN_PatientUebsFrm::TPRN_PatientUebsFrm()
    : PrintList(patientType())
{
}

void registerPatientWindows(CommandTable& table)
{
    // Registration is bound to the patient context and guarded by the RechtPatient member of
    // SignedInUser.
    registerPatientBoundRecord<TPatientForm, TPatientNeuForm>(table, QStringLiteral("Patient"), patientContext(),
                                                             &SignedInUser::RechtPatient);
}
