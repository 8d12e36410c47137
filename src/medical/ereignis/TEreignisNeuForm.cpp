/*
 * Builds the event editor and wires its side buttons. The constructor adds details and "new"
 * buttons beside each list, file pickers and a picture viewer beside the two path fields, and
 * buttons for the follow-up numbers in Edit2, then runs finishCreation. Afterwards every button
 * collected in m_editingButtons is disabled when modus() is 2. The medication search swaps the
 * medication list's rows for a LIKE query built from the search dialog's text. Edit2 holds
 * comma-separated event numbers that pickFollowedEvent appends to and showMarkedEvent reads.
 * completeInput refuses a save without a patient and fills in a missing begin date.
 */
#include "TEreignisNeuForm.h"

#include "EreignisListe.h"
#include "TSuMArzneilisteForm.h"
#include "core/SearchConditions.h"
#include "core/StoredText.h"
#include "core/types/PatientType.h"
#include "core/types/TherapieType.h"
#include "evaluation/kurzinfo/DetailsButton.h"
#include "families/FieldControls.h"
#include "families/ListButtons.h"
#include "families/binder/FieldKinds.h"
#include "medical/arznei/ArzneiWindows.h"
#include "medical/therapie/TherapieWindows.h"
#include "medical/viewers/TBildAnsehenForm.h"
#include "records/arzt/ArztWindows.h"
#include "records/lookups/LookupTables.h"
#include "records/lookups/LookupWindows.h"
#include "records/patient/PatientWindows.h"
#include "records/therapeut/TherapeutWindows.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Object names of the controls that more than one method refers to.
const QString patientList = QStringLiteral("ComboBox12");
const QString medicationList = QStringLiteral("ComboBox6");
const QString followUpField = QStringLiteral("Edit2");

// The medication editor for a new one, as a home remedy when asked.
std::function<void()> newMedication(QWidget* parent, bool homeRemedy)
{
    // Each click resets modus and id of the medication context to 0, so the editor never starts
    // from whatever record the context last held.
    return [parent, homeRemedy] {
        arzneiContext().modus = 0;
        arzneiContext().id = 0;
        TArzneiNeuForm editor(parent);
        // The home-remedy flag is set only when the editor has CheckBox1; otherwise the editor
        // opens with its own default.
        if (auto* box = editor.findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
            box->setChecked(homeRemedy);
        modal::exec(editor);
    };
}

} // namespace

TEreignisNeuForm::TEreignisNeuForm(QWidget* parent)
    : EditorWindow(ereignisType(), parent)
{
    setObjectName(QStringLiteral("EreignisNeuForm"));
    // These three calls must come before the loop below, because they are what fills
    // m_editingButtons.
    addListButtons();
    addFileButtons();
    addFollowUpButtons();
    // The wait cursor covers only finishCreation and is restored right after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    finishCreation();
    QApplication::restoreOverrideCursor();
    // Only collected buttons are switched. The details buttons, "Bild ansehen" and the
    // marked-event details button are not collected, so they stay usable in every mode.
    for (QWidget* button : m_editingButtons)
        button->setEnabled(modus() != 2);
    showCaptureDateReadOnly();
}

void TEreignisNeuForm::showCaptureDateReadOnly()
{
    // The event's capture date is shown read-only on yellow, not greyed out like the other
    // editors' capture dates.
    auto* date = qobject_cast<QLineEdit*>(control(QStringLiteral("MaskEdit1")));
    date->setEnabled(true);
    date->setReadOnly(true);
    QPalette yellow = date->palette();
    // QPalette::Base is the background role of a line edit.
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    date->setPalette(yellow);
}

// nullopt leaves the event names unrestricted; otherwise they are limited to the context's patient
// number.
std::optional<QString> TEreignisNeuForm::listPatient() const
{
    // Without the right the event names used before are only the patient's own.
    if (ereignisContext().listeAlle)
        return std::nullopt;
    return ereignisContext().patientPIDNR;
}

QString TEreignisNeuForm::chosenPatient() const
{
    // This key scopes the event list for both pickFollowedEvent and showMarkedEvent.
    return fieldcontrols::chosenKey(*qobject_cast<QComboBox*>(control(patientList)));
}

void TEreignisNeuForm::addListButtons()
{
    // One tooltip text is shared by all details buttons.
    const QString details = QStringLiteral("Anzeigen von Details für diesen Eintrag");
    addDetailsButton(*this, patientList, "SpeedButton1", KurzinfoKind::Patient, details);
    addDetailsButton(*this, QStringLiteral("ComboBox8"), "SpeedButton3", KurzinfoKind::Arzt, details);
    addDetailsButton(*this, QStringLiteral("ComboBox9"), "SpeedButton5", KurzinfoKind::Diagnose, details);
    addDetailsButton(*this, QStringLiteral("ComboBox5"), "SpeedButton7", KurzinfoKind::Therapie, details);
    addDetailsButton(*this, QStringLiteral("ComboBox10"), "SpeedButton9", KurzinfoKind::Therapeut, details);
    // Only the medication details button gets the extra text for the case where no medication is
    // chosen.
    addDetailsButton(*this, medicationList, "SpeedButton11", KurzinfoKind::Arznei, details,
                     QStringLiteral("Zum Anzeigen der Daten muss eine Arznei ausgewählt sein!"));
    // The home-remedy list also uses the medication details kind; its new button opens the
    // medication editor with the home-remedy flag set.
    addDetailsButton(*this, QStringLiteral("ComboBox7"), "SpeedButton14", KurzinfoKind::Arznei, details);

    // The right is checked at click time, so it is read fresh on each click.
    const auto newPatient = [this] {
        // Capturing a patient needs the right, here as on every other way.
        if (!ereignisInputs().mayCreatePatients) {
            dialogs::message(this, QStringLiteral("Sie haben keine Rechte, Patienten anzulegen - Abbruch!"));
            return;
        }
        // newRecord returns a callable, which is invoked at once here.
        listbuttons::newRecord<TPatientNeuForm>(this, patientContext())();
    };
    // Only the new buttons are collected here; the search, file and pick buttons are appended
    // later.
    m_editingButtons = {
        listbuttons::addNew(*this, patientList, "SpeedButton2", QStringLiteral("Neuen Patienten erfassen"), newPatient),
        listbuttons::addNew(*this, QStringLiteral("ComboBox8"), "SpeedButton4", QStringLiteral("Neuen Arzt erfassen"),
                            listbuttons::newRecord<TArztNeuForm>(this, arztContext())),
        listbuttons::addNew(*this, QStringLiteral("ComboBox9"), "SpeedButton6", QStringLiteral("Neue Diagnose erfassen"),
                            listbuttons::newLookupValue<TDiagnoseForm>(this, lookups::diagnose())),
        listbuttons::addNew(*this, QStringLiteral("ComboBox5"), "SpeedButton8", QStringLiteral("Neue Therapie erfassen"),
                            listbuttons::newRecord<TTherapieNeuForm>(this, therapieContext())),
        listbuttons::addNew(*this, QStringLiteral("ComboBox10"), "SpeedButton10",
                            QStringLiteral("Neuen Therapeuten erfassen"),
                            listbuttons::newRecord<TTherapeutNeuForm>(this, therapeutContext())),
        listbuttons::addNew(*this, medicationList, "SpeedButton12", QStringLiteral("Neue Arznei erfassen"),
                            newMedication(this, false)),
        listbuttons::addNew(*this, QStringLiteral("ComboBox7"), "SpeedButton15",
                            QStringLiteral("Neues Hausmittel erfassen"), newMedication(this, true)),
        listbuttons::addNew(*this, QStringLiteral("ComboBox13"), "SpeedButton16",
                            QStringLiteral("Neue Anwendung erfassen"),
                            listbuttons::newLookupValue<TAnwendungForm>(this, lookups::anwendung())),
    };
    // In a view the search would choose another medication than the stored one.
    QToolButton* search = listbuttons::addBeside(*this, medicationList, "SpeedButton13",
                                                 QStringLiteral("In der Arzneiliste suchen"),
                                                 QStyle::SP_FileDialogContentsView);
    connect(search, &QToolButton::clicked, this, &TEreignisNeuForm::searchMedication);
    m_editingButtons.push_back(search);
    QToolButton* clearEnd = listbuttons::addBeside(*this, QStringLiteral("MaskEdit3"), "SpeedButton17",
                                                   QStringLiteral("Ereignis Endedatum leeren"),
                                                   QStyle::SP_LineEditClearButton);
    // Clearing sets the end-date field to an empty string.
    connect(clearEnd, &QToolButton::clicked, this, [this] { setText(QStringLiteral("MaskEdit3"), QString()); });
}

void TEreignisNeuForm::addFileButtons()
{
    QToolButton* findingsFile = listbuttons::addBeside(*this, QStringLiteral("Edit1"), "SpeedButton18",
                                                       QStringLiteral("Pfad  und Datei suchen"), QStyle::SP_DirOpenIcon);
    connect(findingsFile, &QToolButton::clicked, this,
            [this] { chooseFile(QStringLiteral("Edit1"), QStringLiteral("Befund-Datei"), QString()); });
    QToolButton* picture = listbuttons::addBeside(*this, QStringLiteral("Edit3"), "SpeedButton19",
                                                  QStringLiteral("Pfad und Datei suchen"), QStyle::SP_DirOpenIcon);
    connect(picture, &QToolButton::clicked, this, [this] {
        chooseFile(QStringLiteral("Edit3"), QStringLiteral("Befund-Bild"),
                   QStringLiteral("Bildateien (*.BMP *.JPG *.TIF *.bmp *.jpg *.tif)"));
    });
    m_editingButtons.push_back(findingsFile);
    m_editingButtons.push_back(picture);
    // This button is not added to m_editingButtons, so pictures can be viewed in modus 2. With
    // setAutoDefault(false), Enter does not trigger the button when it has focus.
    auto* show = new QPushButton(QStringLiteral("Bild ansehen"), this);
    show->setObjectName(QStringLiteral("BitBtn1"));
    show->setAutoDefault(false);
    addBeside(QStringLiteral("Edit3"), show);
    connect(show, &QPushButton::clicked, this, &TEreignisNeuForm::showPicture);
}

void TEreignisNeuForm::addFollowUpButtons()
{
    auto* pick = new QPushButton(QStringLiteral("Ereignis auswählen"), this);
    pick->setObjectName(QStringLiteral("BitBtn2"));
    pick->setAutoDefault(false);
    addBeside(followUpField, pick);
    connect(pick, &QPushButton::clicked, this, &TEreignisNeuForm::pickFollowedEvent);
    m_editingButtons.push_back(pick);
    QToolButton* marked = listbuttons::addBeside(*this, followUpField, "SpeedButton20",
                                                 QStringLiteral("Anzeigen von Details für den selektierten Eintrag"),
                                                 QStyle::SP_FileDialogInfoView);
    connect(marked, &QToolButton::clicked, this, &TEreignisNeuForm::showMarkedEvent);
}

void TEreignisNeuForm::chooseFile(const QString& field, const QString& caption, const QString& filter)
{
    // An empty result, as on cancel, leaves the field unchanged.
    const QString chosen = dialogs::openFileName(this, caption, filter);
    if (!chosen.isEmpty())
        setText(field, chosen);
}

void TEreignisNeuForm::showPicture()
{
    // The path comes from Edit3; the viewer caption is built from the text of ComboBox1.
    TBildAnsehenForm viewer(text(QStringLiteral("Edit3")),
                            QStringLiteral("Befund-Bild zu: ") + text(QStringLiteral("ComboBox1")), this);
    modal::exec(viewer);
}

void TEreignisNeuForm::searchMedication()
{
    // The dialog lives in its own block, so it is destroyed before the list is refilled; suchtext
    // is copied out first.
    QString suchtext;
    {
        TSuMArzneilisteForm search(this);
        modal::exec(search);
        suchtext = search.suchtext();
    }
    auto* list = qobject_cast<QComboBox*>(control(medicationList));
    auto* bound = static_cast<LookupBinding*>(binding(medicationList));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Empty text restores the list's normal rows with no selection.
    if (suchtext.isEmpty()) {
        bound->refill();
        list->setCurrentIndex(-1);
        QApplication::restoreOverrideCursor();
        return;
    }
    // The bound field's list source is copied, and only sql and values are replaced, so the
    // binding's own source is left untouched.
    ListSource found = bound->field().list;
    // Only non-home-remedy, non-deleted medications match. Only NAME is upper-cased, so the
    // comparison relies on the search text already being in capitals.
    found.sql = QStringLiteral("select NAME, ANIDNR from ARZNEI where (EIGENARZNEI='N' and GELOESCHT='N' "
                               "and UPPER(NAME) LIKE CAST(? AS VARCHAR(32765)) ESCAPE '\\') order by NAME");
    // The text is wrapped for a contains match, with a backslash as the LIKE escape character. For
    // example, "ASPI" becomes "%ASPI%".
    found.values = { QLatin1Char('%') + escapeLike(suchtext) + QLatin1Char('%') };
    // A false return means the fill failed; the source's fillFailure text is shown once the cursor
    // is restored.
    const bool filled = fieldcontrols::fill(list, found, FieldKind::Link, type().blankEntry);
    // The first row of the new list is selected.
    list->setCurrentIndex(0);
    // The cursor is restored before any message, so a message box never shows under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!filled)
        dialogs::message(this, found.fillFailure);
}

void TEreignisNeuForm::pickFollowedEvent()
{
    // The pick is scoped to the chosen patient; an empty result means nothing was picked.
    const QString picked = ereignisliste::pick(this, chosenPatient());
    if (picked.isEmpty())
        return;
    const QString current = text(followUpField);
    // For example, with "12" already present, picking "15" gives "12, 15".
    setText(followUpField, current.isEmpty() ? picked : current + QStringLiteral(", ") + picked);
}

void TEreignisNeuForm::showMarkedEvent()
{
    // Selected text is trimmed: marking " 15 " yields "15". Marking "12, 15" contains a comma and
    // is refused below.
    const QString marked = qobject_cast<QLineEdit*>(control(followUpField))->selectedText().trimmed();
    if (marked.isEmpty()) {
        dialogs::message(this, QStringLiteral("Bitte EINE Ereignis-Nummer markieren!"));
        return;
    }
    if (marked.contains(QLatin1Char(','))) {
        dialogs::message(this, QStringLiteral("Bitte NUR die Ereignis-Nummer markieren! - Sie haben ") + marked
                                   + QStringLiteral(" markiert!"));
        return;
    }
    ereignisliste::showMarked(this, chosenPatient(), marked);
}

void TEreignisNeuForm::completeInput(StoredValues& input) const
{
    // The loop visits every input pair. A missing patient throws and stops the completion with
    // that message.
    for (auto& [column, value] : input) {
        if (column == QLatin1String("PIDNR") && value.isNull())
            throw fieldcontrols::InputError { QStringLiteral("Bitte wählen Sie den Patienten, zu dem das Ereignis "
                                                             "gehört.") };
        // An event without a begin began the day it was captured.
        if (column == QLatin1String("BEGINNDATUM") && value.isNull())
            value = db::Value(Clock::today());
    }
}
