/*
 * Shows one patient's appointments as read-only text in a dialog. The constructor builds the
 * controls and calls fill(), which refills the patient box, reads the period from the preferences
 * and loads the list text. Choosing a period writes it to the preferences and refills. Choosing a
 * patient refills for that patient's key, and only a user with the choice right can do this.
 * Switching the list off toggles terminVorschau and closes the dialog once the write has
 * succeeded. The print button builds its own print, and changeEvent refills whenever the user
 * returns to the dialog.
 */
#include "appointments/list/TTermin_AnsFrm.h"

#include "appointments/list/TPrn_TerminAnsForm.h"
#include "appointments/list/TerminListe.h"
#include "core/TerminZeitraeume.h"
#include "data/DataModules.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "families/CommandTable.h"
#include "families/FieldControls.h"
#include "widgets/Named.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Uses the caption as both the button text and the tooltip, and takes the icon from the parent's
// style.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon)
{
    auto* button = named<QToolButton>(parent, name);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

TTermin_AnsFrm::TTermin_AnsFrm(const QString& TerminPIDNR, bool TerminPatientWahl, const QString& programDir,
                               QWidget* parent)
    : QDialog(parent)
    , m_pidnr(TerminPIDNR)
    , m_patientWahl(TerminPatientWahl)
    , m_programDir(programDir)
{
    setObjectName(QStringLiteral("Termin_AnsFrm"));
    setWindowTitle(QStringLiteral("Termine"));
    buildControls();
    resize(640, 520);
    look::scaleToScreen(this);
    fill();
}

void TTermin_AnsFrm::buildControls()
{
    auto* top = named<QWidget>(this, "Panel1");
    look::paintBackground(top, look::editMode());
    auto* bar = new QHBoxLayout(top);
    auto* title = named<QLabel>(top, "Label1");
    title->setText(QStringLiteral("Termine"));
    QFont big = title->font();
    // The title is set at 1.6 times the inherited point size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    QToolButton* close = speedButton(top, "SpeedButton1", QStringLiteral("Fenster schließen"),
                                     QStyle::SP_DialogCloseButton);
    QToolButton* print = speedButton(top, "SpeedButton2", QStringLiteral("Druckvorschau"),
                                     QStyle::SP_FileDialogContentsView);
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(print);
    bar->addWidget(close);

    m_zeitraum = named<QComboBox>(this, "ComboBox1");
    // fill() selects an entry by the integer value of the TerminZeitraum, so the entry at index i
    // must stand for the period whose value is i.
    for (const TerminListZeitraum& period : terminListZeitraeume())
        m_zeitraum->addItem(QString::fromUtf8(period.listEntry));
    auto* patientLabel = named<QLabel>(this, "Label2");
    patientLabel->setText(QStringLiteral("Patient:"));
    m_patient = named<QComboBox>(this, "ComboBox2");
    m_patient->setMinimumContentsLength(24);
    m_patient->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    patientLabel->setBuddy(m_patient);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_zeitraum);
    choices->addSpacing(16);
    choices->addWidget(patientLabel);
    choices->addWidget(m_patient, 1);

    m_memo = named<QPlainTextEdit>(this, "Memo1");
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* hide = named<QPushButton>(this, "Button1");
    hide->setText(QStringLiteral("Termine &ausblenden"));
    hide->setToolTip(QStringLiteral("Termine ausblenden"));
    hide->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(top);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(choices);
    body->addWidget(m_memo, 1);
    body->addLayout(bottom);
    layout->addLayout(body, 1);

    // Only what the user chooses changes the settings; filling the lists does not.
    connect(m_zeitraum, &QComboBox::activated, this, &TTermin_AnsFrm::ComboBox1Change);
    connect(m_patient, &QComboBox::activated, this, &TTermin_AnsFrm::ComboBox2Change);
    connect(hide, &QPushButton::clicked, this, &TTermin_AnsFrm::Button1Click);
    connect(print, &QToolButton::clicked, this, &TTermin_AnsFrm::SpeedButton2Click);
    connect(close, &QToolButton::clicked, this, &QDialog::close);
}

void TTermin_AnsFrm::fill()
{
    m_memo->clear();
    fillPatients();
    // Without a period the box shows no selection (index -1), and readTerminListe then lists every
    // appointment.
    const std::optional<TerminZeitraum> zeitraum = terminListZeitraum(m_programDir);
    m_zeitraum->setCurrentIndex(zeitraum ? int(*zeitraum) : -1);
    try {
        // On a database error the memo stays empty, because it was cleared at the start of fill().
        const TerminListe liste = readTerminListe(DataModules::current().module1().IBTransaction1, m_pidnr,
                                                  zeitraum, Clock::today());
        m_memo->setPlainText(liste.text());
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void TTermin_AnsFrm::fillPatients()
{
    m_patient->clear();
    // A list that cannot be read stays as far as it came, without a message.
    fieldcontrols::fillPatients(m_patient, QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT order by NAME"));
    // lastEntryWithKey gives -1 when no entry carries m_pidnr.
    const int own = fieldcontrols::lastEntryWithKey(*m_patient, m_pidnr);
    // Without the right no other patient is ever taken in place of the user's own.
    const int chosen = own >= 0 || !m_patientWahl || m_patient->count() == 0 ? own : 0;
    m_patient->setCurrentIndex(chosen);
    if (chosen >= 0)
        m_pidnr = fieldcontrols::chosenKey(*m_patient);
    m_patient->setEnabled(m_patientWahl);
}

bool TTermin_AnsFrm::savePreferences(const Preferences& preferences)
{
    try {
        // Only IniFileError is caught here; any other exception from the write passes up to the
        // caller.
        GbIni(m_programDir).writePreferences(preferences);
        return true;
    } catch (const IniFileError& error) {
        dialogs::message(this, error.message());
        return false;
    }
}

void TTermin_AnsFrm::ComboBox1Change()
{
    // Reading the current preferences first means that only the period changes and every other
    // setting is written back as it was.
    Preferences preferences = GbIni(m_programDir).readPreferences();
    selectPeriod(preferences, m_zeitraum->currentIndex());
    savePreferences(preferences);
    // After a failed write the list shows again the period the file still holds.
    fill();
}

void TTermin_AnsFrm::ComboBox2Change()
{
    // Without the choice right the box is disabled, and any change is ignored here as well.
    if (!m_patientWahl)
        return;
    m_pidnr = fieldcontrols::chosenKey(*m_patient);
    fill();
}

void TTermin_AnsFrm::Button1Click()
{
    Preferences preferences = GbIni(m_programDir).readPreferences();
    // accept() is reached only after a successful write, so a failed write leaves the dialog open
    // with its message shown.
    preferences.terminVorschau = !preferences.terminVorschau;
    // Saved as the preferences window saves: of several periods the one it shows.
    selectPeriod(preferences, selectedPeriod(preferences));
    if (savePreferences(preferences))
        accept();
}

void TTermin_AnsFrm::SpeedButton2Click()
{
    try {
        // The print reads the list afresh for the current m_pidnr and for the period stored in
        // GB.INI.
        TPrn_TerminAnsForm print(m_pidnr, m_programDir);
        print.preview(this);
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void TTermin_AnsFrm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only changes of activation matter here; every other change event has already been handled by
    // the base class.
    if (event->type() != QEvent::ActivationChange)
        return;
    // Filled when created; again each time the user comes back to it.
    if (!isActiveWindow())
        m_refillOnActivation = true;
    else if (m_refillOnActivation) {
        // The flag is cleared before fill(), so each return to the dialog refills exactly once.
        // The first activation after construction does not refill, because the constructor has
        // already filled.
        m_refillOnActivation = false;
        fill();
    }
}

void registerTerminListe(CommandTable& table, const QString& programDir)
{
    // Each run builds a new dialog on the stack. It starts with the user's BenutzerPIDNR as the
    // patient and RechtPlanung as the choice right, and modal::exec returns when the dialog
    // closes.
    table.addShellCommand(QStringLiteral("Termine"), [programDir](QWidget* parent, const SignedInUser& user, CommandKind) {
        TTermin_AnsFrm window(user.BenutzerPIDNR, user.RechtPlanung, programDir, parent);
        modal::exec(window);
    });
}
