/*
 * Runs the dialog that enters a new appointment for a patient or, given a key, edits or deletes a
 * stored one; m_opened being set is what marks the edit case. The constructor builds the times,
 * text and category panels, proposes times from the clock, then loads the stored appointment, if
 * any, over them and shows the delete button. Leaving a date or time field is caught in
 * eventFilter and checked through checkField, checkBeginTime and refuse, with m_checking guarding
 * against nested checks. Saving runs collectInput and then store; deleting calls
 * appointments::remove. A successful save or delete sets m_outcome and m_storedKey, emits
 * appointmentsChanged and accepts.
 */
#include "TTerminNeuFrm.h"

#include "AppointmentEntry.h"
#include "DropDownCalendar.h"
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
#include "widgets/planner/CategoryPictures.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using appointmententry::invalidEntryMessage;

const QString notSaved = QStringLiteral("Die Daten konnten nicht gespeichert werden.");
const QString notDeleted = QStringLiteral("Die Daten konnten nicht gelöscht werden.");
// Means that no category button is chosen; it equals the button count, so real categories are 0 to
// 3.
constexpr int noKategorie = 4;

// The category buttons by category, in the order they stand from left to right.
struct CategoryButton {
    int kategorie;
    const char* name;
    const char* caption;
};
// This is the display order, not the category order: category 3 stands before 2. m_categoryButtons
// is indexed by the kategorie value, not by this position.
const std::array<CategoryButton, 4> categoryButtons { {
    { 0, "BitBtn1", "Arzt" },
    { 1, "BitBtn2", "Impfung" },
    { 3, "BitBtn4", "Finanzen" },
    { 2, "BitBtn3", "Sonstiger\nTermin" },
} };

const QColor chosenText = look::fromTColor(1791);
const QColor normalText = look::fromTColor(65793);

// Every read, insert, update and delete in this dialog goes through this one transaction of the
// current DataModules.
db::Transaction& appointmentTransaction()
{
    return DataModules::current().module1().IBTransaction1;
}

// Turns a column name into the label of its field for saveFailureMessage; any other column gives
// an empty string.
QString captionOf(const QString& column)
{
    if (column == QLatin1String("ITEMSUBJ"))
        return QStringLiteral("Betreff");
    if (column == QLatin1String("ITEMDESC"))
        return QStringLiteral("Beschreibung");
    return {};
}

// The clock face of the buttons that open the time lists.
QIcon clockIcon()
{
    // Drawn on a transparent 16x16 pixmap: a white circle with two hands from the centre.
    QPixmap face(16, 16);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    painter.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return QIcon(face);
}

QWidget* panel(const char* name, QWidget* parent)
{
    auto* made = new QWidget(parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

TTerminNeuFrm::TTerminNeuFrm(qint64 patient, const QString& key, QWidget* parent)
    : QDialog(parent)
    , m_patient(patient)
{
    setObjectName(QStringLiteral("TerminNeuFrm"));
    setWindowTitle(QStringLiteral("Neuer Termin"));
    QWidget* timesPanel = panel("Panel2", this);
    QWidget* textPanel = panel("Panel3", this);
    QWidget* categoryPanel = panel("Panel4", this);
    // The fields must exist before their event filters are installed and before proposeTimes fills
    // them.
    buildForm(timesPanel, textPanel, categoryPanel);

    auto* form = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Bitte geben Sie den Termin ein:"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    form->addWidget(heading);
    form->addWidget(timesPanel);
    form->addWidget(textPanel);
    form->addWidget(categoryPanel);
    // The frame's clear button becomes the delete button and stays hidden unless a stored
    // appointment is loaded; both close and end lead to Button2Click, which rejects.
    const EditorFrame frame(this, form, QStringLiteral("&Speichern"));
    look::paintBackground(frame.panel, look::editMode());
    m_delete = frame.clear;
    m_delete->setText(QStringLiteral("&Löschen"));
    m_delete->hide();
    connect(frame.close, &QToolButton::clicked, this, &TTerminNeuFrm::Button2Click);
    connect(frame.save, &QPushButton::clicked, this, &TTerminNeuFrm::Button1Click);
    connect(m_delete, &QPushButton::clicked, this, &TTerminNeuFrm::Button3Click);
    connect(frame.end, &QPushButton::clicked, this, &TTerminNeuFrm::Button2Click);

    // A mouse press that reaches one of these panels clears the chosen category in eventFilter.
    m_panels = { frame.panel, timesPanel, textPanel, categoryPanel };
    for (QWidget* each : m_panels)
        each->installEventFilter(this);
    for (QWidget* field : std::initializer_list<QWidget*> { m_beginDate, m_beginTime, m_endDate, m_endTime })
        field->installEventFilter(this);

    // New appointments keep these proposed times; a loaded appointment overwrites them in
    // WriteData.
    proposeTimes();
    if (!key.isEmpty()) {
        std::optional<appointments::Appointment> stored;
        try {
            stored = appointments::byKey(appointmentTransaction(), key);
        } catch (const db::Error&) {
            // Told below like a missing appointment; the window then takes a new one.
        }
        // A failed fetch, a missing key or a deleted record all leave m_opened empty, so saving
        // then inserts a new appointment with the proposed times.
        if (stored && !stored->deleted) {
            m_opened = stored;
            WriteData(*stored);
            m_delete->show();
        } else {
            dialogs::message(this, QStringLiteral("Die Daten konnten nicht aus der Datenbank geholt werden."));
        }
    }
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
}

void TTerminNeuFrm::buildForm(QWidget* timesPanel, QWidget* textPanel, QWidget* categoryPanel)
{
    m_beginDate = new DateField(timesPanel);
    m_beginDate->setObjectName(QStringLiteral("MaskEdit3"));
    m_beginTime = new TimeField(timesPanel);
    m_beginTime->setObjectName(QStringLiteral("MaskEdit1"));
    m_endDate = new DateField(timesPanel);
    m_endDate->setObjectName(QStringLiteral("MaskEdit4"));
    m_endTime = new TimeField(timesPanel);
    m_endTime->setObjectName(QStringLiteral("MaskEdit2"));
    // Both lists are children of the dialog itself, so they can drop over other widgets.
    m_beginList = timeList("ListBox1", m_beginTime);
    m_endList = timeList("ListBox2", m_endTime);

    auto* times = new QGridLayout(timesPanel);
    times->setContentsMargins(0, 4, 0, 4);
    // Each row puts the label in column 0, the date in 1, its calendar in 2, the time in 3 and the
    // clock button in 4; column 5 takes the spare width.
    const auto row = [&](int at, const QString& caption, DateField* date, const char* picker, TimeField* time,
                         const char* clock, QListWidget* list) {
        times->addWidget(new QLabel(caption, timesPanel), at, 0);
        times->addWidget(date, at, 1);
        times->addWidget(new DropDownCalendar(date, QLatin1String(picker), timesPanel), at, 2);
        times->addWidget(time, at, 3);
        times->addWidget(clockButton(clock, time, list), at, 4);
    };
    row(0, QStringLiteral("Beginnt um:"), m_beginDate, "PlannerDatePicker1", m_beginTime, "SpeedButton3", m_beginList);
    row(1, QStringLiteral("Endet um:"), m_endDate, "PlannerDatePicker2", m_endTime, "SpeedButton2", m_endList);
    times->setColumnStretch(5, 1);

    m_subject = new QLineEdit(textPanel);
    m_subject->setObjectName(QStringLiteral("Edit1"));
    m_description = new QPlainTextEdit(textPanel);
    m_description->setObjectName(QStringLiteral("Memo1"));
    m_description->setFixedHeight(90);
    auto* texts = new QGridLayout(textPanel);
    texts->setContentsMargins(0, 4, 0, 4);
    texts->addWidget(new QLabel(QStringLiteral("Betreff:"), textPanel), 0, 0);
    texts->addWidget(m_subject, 0, 1);
    texts->addWidget(new QLabel(QStringLiteral("Beschreibung:"), textPanel), 1, 0, Qt::AlignTop);
    texts->addWidget(m_description, 1, 1);

    auto* categories = new QHBoxLayout(categoryPanel);
    categories->setContentsMargins(0, 4, 0, 4);
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    for (const CategoryButton& each : categoryButtons) {
        auto* button = new QPushButton(QString::fromUtf8(each.caption), categoryPanel);
        button->setObjectName(QLatin1String(each.name));
        button->setFont(bold);
        button->setIcon(QIcon(categoryPicture(each.kategorie, 24)));
        button->setIconSize(QSize(24, 24));
        button->setMinimumHeight(48);
        button->setAutoDefault(false);
        // Copied into the lambda so each button keeps its own category after the loop.
        const int kategorie = each.kategorie;
        connect(button, &QPushButton::clicked, this, [this, kategorie] { setKategorie(kategorie); });
        m_categoryButtons[std::size_t(each.kategorie)] = button;
        categories->addWidget(button);
    }
    // Starts with every button in normal colour.
    setKategorie(noKategorie);
}

QListWidget* TTerminNeuFrm::timeList(const char* name, TimeField* field)
{
    // The list drops over the window below its field instead of taking room in the layout.
    auto* list = new QListWidget(this);
    list->setObjectName(QLatin1String(name));
    list->addItems(appointmententry::halfHours());
    list->hide();
    // Picking from either list runs checkBeginTime, so the end can move. For example, with a begin
    // of 10:00 and 09:00 picked as the end, the hours "10" > "09" and the full-hour begin make the
    // end 10:30.
    connect(list, &QListWidget::itemClicked, this, [this, list, field](QListWidgetItem* item) {
        field->setText(item->text());
        list->hide();
        checkBeginTime();
    });
    return list;
}

QToolButton* TTerminNeuFrm::clockButton(const char* name, TimeField* field, QListWidget* list)
{
    auto* button = new QToolButton(field->parentWidget());
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QStringLiteral("Wählen Sie bitte die Uhrzeit"));
    button->setIcon(clockIcon());
    connect(button, &QToolButton::clicked, this, [this, list, field] { toggleList(list, field); });
    return button;
}

void TTerminNeuFrm::toggleList(QListWidget* list, TimeField* field)
{
    if (list->isVisible()) {
        list->hide();
        return;
    }
    // Places the list just below the field, in dialog coordinates: 40 pixels wider than the field
    // and 160 high.
    const QPoint below = field->mapTo(this, QPoint(0, field->height()));
    list->setGeometry(below.x(), below.y(), field->width() + 40, 160);
    // A time that is not on a half hour matches no entry, so nothing is selected.
    const QList<QListWidgetItem*> same = list->findItems(field->text(), Qt::MatchExactly);
    list->setCurrentItem(same.isEmpty() ? nullptr : same.front());
    list->show();
    list->raise();
    list->setFocus();
}

void TTerminNeuFrm::proposeTimes()
{
    // For example, at 14:10 the proposal is 14:00 to 14:30, at 14:40 it is 14:30 to 15:00, and at
    // 23:45 it is 23:30 to 23:59.
    const QDateTime now = Clock::now();
    const appointmententry::Times proposed = appointmententry::proposal(now.time());
    m_beginTime->setText(proposed.begin);
    m_endTime->setText(proposed.end);
    m_beginDate->setDate(now.date());
    m_endDate->setDate(now.date());
}

void TTerminNeuFrm::WriteData(const appointments::Appointment& appointment)
{
    m_subject->setText(appointment.subject);
    m_description->setPlainText(appointment.description);
    m_beginDate->setDate(appointment.begin.date());
    m_beginTime->setText(appointment.begin.time().toString(TimeField::timeFormat));
    m_endDate->setDate(appointment.end.date());
    m_endTime->setText(appointment.end.time().toString(TimeField::timeFormat));
    // A picture number outside 0 to 3 shows no chosen button, but collectInput still keeps it.
    const bool category = appointment.picture >= 0 && appointment.picture < noKategorie;
    setKategorie(category ? appointment.picture : noKategorie);
}

void TTerminNeuFrm::setKategorie(int kategorie)
{
    m_kategorie = kategorie;
    // Recolours all four buttons, so passing noKategorie leaves each one in normal colour.
    for (int each = 0; each < int(m_categoryButtons.size()); ++each) {
        QPalette colours = m_categoryButtons[std::size_t(each)]->palette();
        colours.setColor(QPalette::ButtonText, each == kategorie ? chosenText : normalText);
        m_categoryButtons[std::size_t(each)]->setPalette(colours);
    }
}

bool TTerminNeuFrm::eventFilter(QObject* watched, QEvent* event)
{
    // m_checking is true while refuse moves the focus, so the focus loss that move causes is
    // ignored.
    if (event->type() == QEvent::FocusOut && !m_checking) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the window or opening the calendar's popup is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            checkField(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::MouseButtonPress
               && std::find(m_panels.begin(), m_panels.end(), watched) != m_panels.end()) {
        setKategorie(noKategorie);
    }
    // Nothing is consumed; every event still reaches its target.
    return QDialog::eventFilter(watched, event);
}

bool TTerminNeuFrm::checkField(QWidget* field)
{
    if (field == m_beginTime)
        return checkBeginTime();
    if (field == m_endTime)
        return appointmententry::isTimeEntry(m_endTime->text()) ? checkBeginTime() : refuse(m_endTime);
    if (field == m_beginDate || field == m_endDate)
        return appointmententry::isDateEntry(static_cast<DateField*>(field)->text()) || refuse(field);
    return true;
}

bool TTerminNeuFrm::checkBeginTime()
{
    if (!appointmententry::isTimeEntry(m_beginTime->text()))
        return refuse(m_beginTime);
    // The hours are compared as text. Begin 09:30 with end 09:30 gives 10:00, and begin 09:00 with
    // end 09:30 gives 09:30. Begin 08:30 with end 10:00 gives nothing, so the end stays.
    if (const std::optional<QString> end = appointmententry::endAfterBegin(m_beginTime->text(), m_endTime->text()))
        m_endTime->setText(*end);
    return true;
}

bool TTerminNeuFrm::refuse(QWidget* field)
{
    // Putting the focus back moves it out of another field, which must not be checked now.
    m_checking = true;
    // The message comes first and the focus goes back afterwards, both while m_checking is set.
    dialogs::message(this, invalidEntryMessage);
    field->setFocus(Qt::OtherFocusReason);
    m_checking = false;
    // Always false, so callers can write "valid || refuse(field)" and return the result.
    return false;
}

std::optional<appointments::Appointment> TTerminNeuFrm::collectInput()
{
    // A day that does not exist in its month passes the field check and is caught here,
    // before anything is written.
    const auto dateOf = [](const DateField* field) {
        // An entry that passes the pattern but names no real day, such as 31.02.2024, becomes an
        // invalid QDate here.
        return appointmententry::isDateEntry(field->text()) ? field->date() : QDate();
    };
    const auto timeOf = [](const TimeField* field) {
        return appointmententry::isTimeEntry(field->text()) ? field->time() : QTime();
    };
    const std::array<std::pair<QWidget*, bool>, 4> checks { {
        { m_beginDate, dateOf(m_beginDate).isValid() },
        { m_beginTime, timeOf(m_beginTime).isValid() },
        { m_endDate, dateOf(m_endDate).isValid() },
        { m_endTime, timeOf(m_endTime).isValid() },
    } };
    // Fields are tried in the order begin date, begin time, end date, end time; only the first bad
    // one is refused and shown.
    for (const auto& [field, valid] : checks)
        if (!valid) {
            refuse(field);
            return std::nullopt;
        }
    // A patient is needed only for a new appointment; an edited one keeps the patient it was
    // stored with.
    if (!m_opened && m_patient <= 0) {
        dialogs::message(this, QStringLiteral("Es ist kein Patient ausgewählt."));
        return std::nullopt;
    }

    // Starting from the loaded copy keeps its key and any column the form does not show.
    appointments::Appointment appointment = m_opened.value_or(appointments::Appointment {});
    if (!m_opened)
        appointment.patient = m_patient;
    appointment.begin = db::wallClock(m_beginDate->date(), m_beginTime->time());
    appointment.end = db::wallClock(m_endDate->date(), m_endTime->time());
    appointment.subject = m_subject->text();
    appointment.description = m_description->toPlainText();
    // A picture number the category buttons cannot show (set in the table windows) is kept
    // unless a category is chosen.
    const bool keptPicture = m_opened && (m_opened->picture < 0 || m_opened->picture >= noKategorie);
    if (m_kategorie < noKategorie)
        appointment.picture = m_kategorie;
    else if (!keptPicture)
        appointment.picture = appointments::noCategory;
    return appointment;
}

bool TTerminNeuFrm::store(const appointments::Appointment& appointment)
{
    try {
        if (!m_opened) {
            // The new key is kept in m_storedKey.
            m_storedKey = appointments::insert(appointmentTransaction(), appointment);
            return true;
        }
        // A false result means no row was updated, which the message below puts down to another
        // user.
        if (appointments::update(appointmentTransaction(), appointment)) {
            m_storedKey = appointment.key;
            return true;
        }
        dialogs::message(this, notSaved + QStringLiteral("\n\nDer Termin wurde inzwischen von einem anderen "
                                                         "Benutzer geändert oder gelöscht."));
    } catch (const db::Error& error) {
        dialogs::message(this, notSaved + QStringLiteral("\n\n") + saveFailureMessage(error, captionOf));
    }
    return false;
}

void TTerminNeuFrm::Button1Click()
{
    const std::optional<appointments::Appointment> input = collectInput();
    // Both the input errors and the database errors have already been shown, so the dialog stays
    // open for correction.
    if (!input || !store(*input))
        return;
    m_outcome = Outcome::Stored;
    dialogs::message(this, QStringLiteral("Die Daten wurden erfolgreich gespeichert!"));
    emit appointmentsChanged();
    accept();
}

void TTerminNeuFrm::Button3Click()
{
    if (!m_opened)
        return;
    if (!dialogs::confirm(this, QStringLiteral("Möchten Sie den markierten Datensatz löschen?"))) {
        // Declining the question closes the whole dialog, not just the question.
        reject();
        return;
    }
    try {
        if (!appointments::remove(appointmentTransaction(), m_opened->key)) {
            // The dialog stays open, with m_outcome unchanged.
            dialogs::message(this, notDeleted + QStringLiteral("\n\nDer Termin ist nicht mehr vorhanden."));
            return;
        }
    } catch (const db::Error& error) {
        dialogs::message(this, notDeleted + QStringLiteral("\n\n") + databaseFailureMessage(error));
        return;
    }
    m_outcome = Outcome::Deleted;
    // After a delete, the removed key is what is reported as the stored key.
    m_storedKey = m_opened->key;
    dialogs::message(this, QStringLiteral("Die Daten wurden erfolgreich gelöscht!"));
    emit appointmentsChanged();
    accept();
}

void TTerminNeuFrm::Button2Click()
{
    // Leaves m_outcome and m_storedKey as they were.
    reject();
}
