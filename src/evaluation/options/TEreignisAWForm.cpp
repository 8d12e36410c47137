/*
 * Collects the options of the health-event report: the patient and either a date range or one
 * event name, and turns them into a Gesundheitsreport on Weiter. Users with RechtEreignis may
 * choose any patient and see every event name; others are tied to their own BenutzerPIDNR for both
 * lists. Choosing an event in the list switches the radio choice to the event search. Weiter
 * accepts even when no report could be built, leaving m_report empty.
 */
#include "TEreignisAWForm.h"

#include "core/types/EreignisType.h"
#include "families/FieldControls.h"
#include "widgets/Named.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/fields/DateField.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Default start shown in the von field.
const QDate firstVon(1990, 1, 1);
// Start used when the von field is left empty.
const QDate emptyVon(1900, 1, 1);

} // namespace

TEreignisAWForm::TEreignisAWForm(const SignedInUser& user, QWidget* parent)
    : QDialog(parent)
    , m_ownPatient(user.BenutzerPIDNR)
    , m_patientWahl(user.RechtEreignis)
{
    setObjectName(QStringLiteral("EreignisAWForm"));
    setWindowTitle(QStringLiteral("Auswahloptionen der Gesundheitsereignisse"));

    auto* group = named<QGroupBox>(this, "GroupBox1");
    auto* grid = new QGridLayout(group);
    m_zeitraum = named<QRadioButton>(group, "RadioButton1");
    m_zeitraum->setText(QStringLiteral("Zeitraum auswählen:"));
    m_von = named<DateField>(group, "MaskEdit1");
    m_bis = named<DateField>(group, "MaskEdit2");
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("von:"), group));
    range->addWidget(m_von);
    range->addSpacing(12);
    range->addWidget(new QLabel(QStringLiteral("bis:"), group));
    range->addWidget(m_bis);
    range->addStretch();
    m_gleiche = named<QRadioButton>(group, "RadioButton2");
    m_gleiche->setText(QStringLiteral("Gleiche Gesundheitsereignisse suchen:"));
    m_ereignisse = named<QComboBox>(group, "ComboBox1");
    m_ereignisse->setMinimumContentsLength(30);
    m_ereignisse->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(m_zeitraum, 0, 0, 1, 2);
    grid->addLayout(range, 1, 1);
    grid->addWidget(m_gleiche, 2, 0, 1, 2);
    grid->addWidget(m_ereignisse, 3, 1);
    grid->setColumnMinimumWidth(0, 20);
    // Groups the two choices into one exclusive pair.
    auto* choice = new QButtonGroup(this);
    choice->addButton(m_zeitraum);
    choice->addButton(m_gleiche);

    m_patienten = named<QComboBox>(this, "ComboBox2");
    m_patienten->setMinimumContentsLength(30);
    m_patienten->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* patientRow = new QHBoxLayout;
    patientRow->addWidget(new QLabel(QStringLiteral("Patient:"), this));
    patientRow->addWidget(m_patienten, 1);

    auto* weiter = named<QPushButton>(this, "Button1");
    weiter->setText(QStringLiteral("&Weiter"));
    weiter->setDefault(true);
    auto* beenden = named<QPushButton>(this, "Button2");
    beenden->setText(QStringLiteral("Be&enden"));
    beenden->setToolTip(QStringLiteral("Fenster schliessen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(weiter);
    buttons->addWidget(beenden);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(patientRow);
    layout->addWidget(group);
    layout->addLayout(buttons);
    look::paintBackground(this, look::editMode());

    connect(weiter, &QPushButton::clicked, this, &TEreignisAWForm::Button1Click);
    connect(beenden, &QPushButton::clicked, this, &TEreignisAWForm::Button2Click);

    // Defaults are set before fillLists and before the change signal is connected, so filling the
    // event list does not switch to the event search.
    m_zeitraum->setChecked(true);
    m_von->setDate(firstVon);
    m_bis->setDate(Clock::today());
    fillLists(user);
    connect(m_ereignisse, &QComboBox::currentIndexChanged, this, &TEreignisAWForm::ComboBox1Change);
    look::scaleToScreen(this);
}

void TEreignisAWForm::fillLists(const SignedInUser& user)
{
    const ListSource names = eventNames();
    // Without the right, the event names are limited to the user's own patient.
    const std::optional<QString> onlyPatient = user.RechtEreignis ? std::nullopt : std::optional(m_ownPatient);
    if (!fieldcontrols::fill(m_ereignisse, names, FieldKind::Lookup, QString(), onlyPatient))
        dialogs::message(this, names.fillFailure);
    // No event is preselected.
    m_ereignisse->setCurrentIndex(-1);

    fieldcontrols::fillPatients(m_patienten, QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT order by NAME"));
    const int own = fieldcontrols::lastEntryWithKey(*m_patienten, m_ownPatient);
    // The user's own patient is preselected; a negative result falls back to the first entry, and
    // an empty list selects nothing.
    m_patienten->setCurrentIndex(m_patienten->count() > 0 ? qMax(own, 0) : -1);
    // Without the right the list only shows the user's own patient.
    m_patienten->setEnabled(m_patientWahl);
}

void TEreignisAWForm::ComboBox1Change()
{
    m_gleiche->setChecked(true);
}

std::optional<qint64> TEreignisAWForm::patient() const
{
    // Without the right the report is always the user's own patient's.
    const QString key = m_patientWahl ? fieldcontrols::chosenKey(*m_patienten) : m_ownPatient;
    bool number = false;
    // A key that is not a number, such as an empty one, gives no patient.
    const qint64 pidnr = key.toLongLong(&number);
    return number ? std::optional(pidnr) : std::nullopt;
}

std::optional<QDate> TEreignisAWForm::dateOf(DateField* field, const QDate& whenEmpty)
{
    // Both the empty mask text and a blank field count as empty.
    if (field->text() == DateField::emptyText || field->text().trimmed().isEmpty())
        return whenEmpty;
    if (field->date().isValid())
        return field->date();
    // An invalid date keeps the dialog open with focus on the field.
    dialogs::message(this, QStringLiteral("Bitte ein gültiges Datum eingeben (TT.MM.JJJJ)."));
    field->setFocus();
    return std::nullopt;
}

void TEreignisAWForm::Button1Click()
{
    // Cleared first so an earlier report never survives a new click.
    m_report.reset();
    const std::optional<qint64> pidnr = patient();
    if (m_zeitraum->isChecked()) {
        const std::optional<QDate> von = dateOf(m_von, emptyVon);
        if (!von)
            return;
        const std::optional<QDate> bis = dateOf(m_bis, Clock::today());
        if (!bis)
            return;
        // Without a patient the dialog still accepts, with no report.
        if (pidnr)
            m_report = Gesundheitsreport::zeitraum(*pidnr, *von, *bis);
    } else {
        const QString name = m_ereignisse->currentText();
        // An empty event name also leaves the report empty.
        if (pidnr && !name.isEmpty())
            m_report = Gesundheitsreport::ereignis(*pidnr, name);
    }
    accept();
}

void TEreignisAWForm::Button2Click()
{
    m_report.reset();
    reject();
}
