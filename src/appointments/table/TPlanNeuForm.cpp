/*
 * A dialog that creates, edits or shows one appointment, as chosen by planungContext().modus at
 * construction. Mode 1 and mode 2 load the row under planungID() into the fields and keep it in
 * m_loaded, and mode 2 makes every field read-only. Saving is refused for any mode above 1. A save
 * asks for confirmation, collectInput checks and merges the fields onto the loaded row, and the
 * result is inserted when nothing was loaded or updated under its read version otherwise.
 */
#include "TPlanNeuForm.h"

#include "appointments/editor/AppointmentEntry.h"
#include "core/types/PlanungType.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/WallClock.h"
#include "data/UserMessages.h"
#include "families/EditorFrame.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/fields/DateField.h"
#include "widgets/fields/TimeField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The first line of both failure messages in Button1Click.
const QString notSaved = QStringLiteral("Die Daten konnten nicht gespeichert werden.");
// Sets both the entries of the picture list and the range WriteData accepts from the row.
constexpr int pictureCount = 11; // the entries "0" to "10"

// Gives saveFailureMessage a field caption for a column; any other column gives an empty string.
QString captionOf(const QString& column)
{
    if (column == QLatin1String("ITEMSUBJ"))
        return QStringLiteral("Betreff");
    if (column == QLatin1String("ITEMDESC"))
        return QStringLiteral("Beschreibung");
    return {};
}

template <typename Field>
Field* named(const char* name, QWidget* parent)
{
    auto* field = new Field(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

TPlanNeuForm::TPlanNeuForm(QWidget* parent)
    : QDialog(parent)
    , m_modus(planungContext().modus)
{
    setObjectName(QStringLiteral("PlanNeuForm"));
    setWindowTitle(QStringLiteral("  Neue Planung erfassen"));
    m_subject = named<QLineEdit>("Edit1", this);
    m_description = named<QPlainTextEdit>("Memo1", this);
    m_description->setFixedHeight(90);
    m_beginDate = named<DateField>("MaskEdit3", this);
    m_beginTime = named<TimeField>("MaskEdit1", this);
    m_endDate = named<DateField>("MaskEdit4", this);
    m_endTime = named<TimeField>("MaskEdit2", this);
    m_grouping = named<QComboBox>("ComboBox2", this);
    m_grouping->addItems(planungGroupings());
    m_picture = named<QComboBox>("ComboBox3", this);
    for (int number = 0; number < pictureCount; ++number)
        m_picture->addItem(QString::number(number));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Betreff:"), m_subject);
    form->addRow(QStringLiteral("Beschreibung:"), m_description);
    form->addRow(QStringLiteral("Beginnt am:"), m_beginDate);
    form->addRow(QStringLiteral("Um:"), m_beginTime);
    form->addRow(QStringLiteral("Endet am:"), m_endDate);
    form->addRow(QStringLiteral("Um:"), m_endTime);
    form->addRow(QStringLiteral("Eingruppierung:"), m_grouping);
    form->addRow(QStringLiteral("Bild:"), m_picture);
    const EditorFrame frame(this, form, QStringLiteral("&Daten speichern"), false, true, QStringLiteral("Beenden"));
    frame.end->setToolTip(QStringLiteral("Abbrechen"));
    m_save = frame.save;
    m_clear = frame.clear;
    connect(m_save, &QPushButton::clicked, this, &TPlanNeuForm::Button1Click);
    connect(frame.end, &QPushButton::clicked, this, &TPlanNeuForm::Button2Click);
    connect(m_clear, &QPushButton::clicked, this, &TPlanNeuForm::Button3Click);
    look::paintBackground(frame.panel, m_modus == 2 ? look::reviewMode() : look::editMode());

    // The dialog starts with subject and description cleared and with today's date and the
    // proposed times, which a load then overwrites.
    Button3Click();
    const appointmententry::Times proposed = appointmententry::proposal(Clock::now().time());
    m_beginTime->setText(proposed.begin);
    m_endTime->setText(proposed.end);
    m_beginDate->setDate(Clock::today());
    m_endDate->setDate(Clock::today());
    m_grouping->setCurrentIndex(0);
    m_picture->setCurrentIndex(0);
    // Up to mode 2 the title is the type's editor caption at the mode's index; other modes keep
    // the "Neue Planung" title.
    if (m_modus <= 2)
        setWindowTitle(planungType().editorCaptions[m_modus]);
    // If the load fails, m_loaded stays empty and the fields keep the proposals, so a save from
    // mode 1 inserts a new row.
    if (m_modus == 1 || m_modus == 2)
        WriteData();
    if (m_modus == 2) {
        // Save and clear are disabled as well as hidden.
        for (QPushButton* button : { m_save, m_clear }) {
            button->hide();
            button->setEnabled(false);
        }
        m_grouping->setEnabled(false);
        m_picture->setEnabled(false);
        m_subject->setReadOnly(true);
        m_description->setReadOnly(true);
        for (QLineEdit* field : std::initializer_list<QLineEdit*> { m_beginDate, m_beginTime, m_endDate, m_endTime })
            field->setReadOnly(true);
    }
    // The size is fixed only after all rows and the read-only state are in place.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void TPlanNeuForm::WriteData()
{
    try {
        // byKey also returns rows marked deleted, so those load like any other row.
        m_loaded = appointments::byKey(DataModules::current().module1().IBTransaction1, planungID());
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
        return;
    }
    if (!m_loaded) {
        dialogs::message(this, QStringLiteral("Die Daten konnten nicht aus der Datenbank geholt werden."));
        return;
    }
    m_subject->setText(m_loaded->subject);
    m_description->setPlainText(m_loaded->description);
    m_beginDate->setDate(m_loaded->begin.date());
    m_beginTime->setTime(m_loaded->begin.time());
    m_endDate->setDate(m_loaded->end.date());
    m_endTime->setTime(m_loaded->end.time());
    // A code or number the lists do not offer shows no entry and is kept when saving.
    const int grouping = m_loaded->color.value_or(0);
    // Color 3 selects the third entry (index 2); no color becomes 0 and selects nothing, as does a
    // color beyond the list.
    m_grouping->setCurrentIndex(grouping >= 1 && grouping <= m_grouping->count() ? grouping - 1 : -1);
    // The default picture 40 lies outside 0 to 10, so no entry shows and collectInput keeps 40.
    m_picture->setCurrentIndex(m_loaded->picture >= 0 && m_loaded->picture < pictureCount ? m_loaded->picture : -1);
}

void TPlanNeuForm::Button3Click()
{
    m_subject->clear();
    m_description->clear();
}

void TPlanNeuForm::Button2Click()
{
    reject();
}

std::optional<appointments::Appointment> TPlanNeuForm::collectInput()
{
    // Fields are checked in this order, and the first failing one gets the focus. A date must pass
    // both the text check and a validity check.
    const std::array<std::pair<QWidget*, bool>, 4> checks { {
        { m_beginDate, appointmententry::isDateEntry(m_beginDate->text()) && m_beginDate->date().isValid() },
        { m_beginTime, appointmententry::isTimeEntry(m_beginTime->text()) },
        { m_endDate, appointmententry::isDateEntry(m_endDate->text()) && m_endDate->date().isValid() },
        { m_endTime, appointmententry::isTimeEntry(m_endTime->text()) },
    } };
    for (const auto& [field, valid] : checks)
        if (!valid) {
            dialogs::message(this, appointmententry::invalidEntryMessage);
            field->setFocus();
            return std::nullopt;
        }
    // Starting from the loaded row keeps its key, version, patient and deleted flag, and keeps any
    // grouping or picture the lists did not show. update needs the key and the version.
    appointments::Appointment appointment = m_loaded.value_or(appointments::Appointment {});
    if (!m_loaded) {
        // Text that is not a number converts to 0, which the check below rejects.
        appointment.patient = planungContext().patientPIDNR.toLongLong();
        if (appointment.patient <= 0) {
            dialogs::message(this, QStringLiteral("Es ist kein Patient ausgewählt."));
            return std::nullopt;
        }
    }
    appointment.subject = m_subject->text();
    appointment.description = m_description->toPlainText();
    appointment.begin = db::wallClock(m_beginDate->date(), m_beginTime->time());
    appointment.end = db::wallClock(m_endDate->date(), m_endTime->time());
    // With no entry selected, the color stays as loaded, or empty for a new row.
    if (m_grouping->currentIndex() >= 0)
        appointment.color = m_grouping->currentIndex() + 1;
    if (m_picture->currentIndex() >= 0)
        appointment.picture = m_picture->currentIndex();
    return appointment;
}

void TPlanNeuForm::Button1Click()
{
    // Mode 2 hides the button; this also stops every mode above 1.
    if (m_modus > 1)
        return;
    // The confirmation comes before the input check, so a bad entry is reported only after the
    // user agreed to save.
    if (!dialogs::meldungsfenster(this, QStringLiteral("Wollen Sie die Daten tatsächlich speichern?"))) {
        dialogs::message(this, QStringLiteral("Die Daten wurden NICHT gespeichert!"));
        return;
    }
    const std::optional<appointments::Appointment> input = collectInput();
    if (!input)
        return;
    db::Transaction& transaction = DataModules::current().module1().IBTransaction1;
    try {
        // The returned key is not kept, because the dialog closes on success.
        if (!m_loaded) {
            appointments::insert(transaction, *input);
        } else if (!appointments::update(transaction, *input)) {
            dialogs::message(this, notSaved + QStringLiteral("\n\nDer Termin wurde inzwischen von einem anderen "
                                                             "Benutzer geändert oder gelöscht."));
            return;
        }
    } catch (const db::Error& error) {
        dialogs::message(this, notSaved + QStringLiteral("\n\n") + saveFailureMessage(error, captionOf));
        return;
    }
    dialogs::message(this, QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));
    // Every failure path returns before this, leaving the dialog open with its input.
    accept();
}
