/*
 * Implements the appointment planner window, with a calendar, a PlannerView and a toolbar for the
 * day, week and month views. setUser stores the signed-in user and restarts the window through
 * FormCreate on today's day view. Each Showpl method sets the title, the view, the print range in
 * m_druck and m_TerminAnsicht (1, 2 or 3), then loads the items through Datenabfrage.
 * m_movingCalendar marks calendar moves made by the code, so they are not taken for clicks. Paging
 * the calendar only notes a month for the next month view. The editor is opened for a new
 * appointment or a double-clicked one, and the view reloads only after something was stored or
 * deleted.
 */
#include "TTerminForm.h"

#include "PlannerQueries.h"
#include "PlannerTitles.h"
#include "TPRN_TerminUebsFrm.h"
#include "appointments/editor/TTerminNeuFrm.h"
#include "core/MonthBounds.h"
#include "data/DataModules.h"
#include "data/LinkEntry.h"
#include "data/UserMessages.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "families/CommandTable.h"
#include "families/FieldControls.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"
#include "widgets/planner/PlannerCalendar.h"
#include "widgets/planner/PlannerView.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These are the row heights offered to the user; FormCreate selects 30 on every opening.
const int rowHeights[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125, 150};

// Every query of the planner runs on this one transaction.
db::Transaction& plannerTransaction() { return DataModules::current().module1().IBTransaction1; }

// The toolbar buttons are auto-raised, so they show a frame only when hovered.
QToolButton* speedButton(const char* name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The key copied into each item is what a double-click hands back to openEditor.
QList<PlannerItem> plannerItems(const std::vector<appointments::Appointment>& rows)
{
    QList<PlannerItem> items;
    items.reserve(qsizetype(rows.size()));
    for (const appointments::Appointment& row : rows)
        items.append({row.key, row.begin, row.end, row.subject, row.description, row.picture});
    return items;
}

} // namespace

TTerminForm::TTerminForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TerminForm"));
    setWindowTitle(QStringLiteral("Terminplanung"));

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    look::paintBackground(top, look::editMode());
    // Two rows, so the window keeps to a screen of 1024 pixels in width.
    auto* rows = new QVBoxLayout(top);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(2);
    auto* bar = new QHBoxLayout;
    auto* choices = new QHBoxLayout;
    rows->addLayout(bar);
    rows->addLayout(choices);
    QToolButton* schliessen = speedButton("SpeedButton1", QStringLiteral("Fenster schliessen"),
                                          QStyle::SP_DialogCloseButton, top);
    QToolButton* vorschau = speedButton("SpeedButton2", QStringLiteral("Druckvorschau"),
                                        QStyle::SP_FileDialogContentsView, top);
    QToolButton* tag = speedButton("SpeedButton3", QStringLiteral("Tagesansicht"), QStyle::SP_FileDialogDetailedView, top);
    QToolButton* woche = speedButton("SpeedButton4", QStringLiteral("Wochenansicht"), QStyle::SP_FileDialogListView, top);
    QToolButton* monat = speedButton("SpeedButton5", QStringLiteral("Monatsansicht"), QStyle::SP_FileDialogInfoView, top);
    m_new = new QPushButton(QStringLiteral("Neuer Termin"), top);
    m_new->setObjectName(QStringLiteral("Button1"));
    m_new->setToolTip(QStringLiteral("Neuen Termin eintragen"));

    m_patients = new QComboBox(top);
    m_patients->setObjectName(QStringLiteral("ComboBox2"));
    m_patients->setMinimumContentsLength(24);
    m_patients->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_rowHeights = new QComboBox(top);
    m_rowHeights->setObjectName(QStringLiteral("ComboBox1"));
    m_rowHeights->setToolTip(QStringLiteral("Ändert die Zeilenhöhe sofort nach Auswahl"));
    // Each entry stores the height as item data, and the currentIndexChanged handler reads it from
    // there.
    for (int height : rowHeights)
        m_rowHeights->addItem(QString::number(height), height);

    for (QWidget* widget : std::initializer_list<QWidget*>{schliessen, vorschau})
        bar->addWidget(widget);
    bar->addSpacing(12);
    for (QWidget* widget : std::initializer_list<QWidget*>{tag, woche, monat})
        bar->addWidget(widget);
    bar->addSpacing(12);
    bar->addWidget(m_new);
    bar->addStretch();
    choices->addWidget(caption(QStringLiteral("Patient:"), top));
    choices->addWidget(m_patients);
    choices->addSpacing(12);
    choices->addWidget(caption(QStringLiteral("Zeilenhöhe:"), top));
    choices->addWidget(m_rowHeights);
    choices->addStretch();

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("DBPlannerCalendar1"));
    configurePlannerCalendar(m_calendar);
    m_calendar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PlannerTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    m_title->setContentsMargins(0, 4, 0, 4);
    look::paintBackground(m_title, look::editMode());
    m_planner = new PlannerView(this);
    m_planner->setObjectName(QStringLiteral("DBPlanner1"));

    auto* side = new QVBoxLayout;
    side->addWidget(m_calendar);
    side->addStretch();
    auto* plannerColumn = new QVBoxLayout;
    plannerColumn->setSpacing(0);
    plannerColumn->addWidget(m_title);
    plannerColumn->addWidget(m_planner, 1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    body->addLayout(side);
    body->addLayout(plannerColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(body, 1);
    resize(1000, 700);

    connect(schliessen, &QToolButton::clicked, this, &QWidget::close);
    connect(vorschau, &QToolButton::clicked, this, &TTerminForm::SpeedButtonDruckClick);
    // Clearing the flag makes ShowplDay use m_TerminDatum and move the calendar to it, instead of
    // taking the date selected in the calendar.
    connect(tag, &QToolButton::clicked, this, [this] {
        m_KalenderTagGewaehlt = false;
        ShowplDay();
    });
    // An empty key means the editor starts a new appointment.
    connect(m_new, &QPushButton::clicked, this, [this] { openEditor({}); });
    connect(m_planner, &PlannerView::itemDoubleClicked, this, [this](const PlannerItem& item) { openEditor(item.key); });
    connect(woche, &QToolButton::clicked, this, &TTerminForm::ShowplWeek);
    connect(monat, &QToolButton::clicked, this, &TTerminForm::ShowplMonth);
    // This also fires when FormCreate sets the index, so each opening applies the height of 30 to
    // the view.
    connect(m_rowHeights, &QComboBox::currentIndexChanged, this,
            [this] { m_planner->setRowHeight(m_rowHeights->currentData().toInt()); });
    // Selections made by showInCalendar are skipped; without this check, a move made by the code
    // would run ShowplDay again.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_movingCalendar)
            DBPlannerCalendar1Clicked(m_calendar->selectedDate());
    });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &TTerminForm::DBPlannerCalendar1PageChanged);
    look::scaleToScreen(this);
}

void TTerminForm::setUser(const SignedInUser& user)
{
    // If the window is still open for the same user with the same patient and right, it keeps its
    // view. A window that was closed has m_opened false and always starts again on today.
    if (m_opened && user.AnmeldeName == m_user.AnmeldeName && user.BenutzerPIDNR == m_user.BenutzerPIDNR
        && user.RechtPlanung == m_user.RechtPlanung)
        return;
    m_user = user;
    m_TerminPIDNR = user.BenutzerPIDNR;
    m_TerminPatientWahl = user.RechtPlanung;
    FormCreate();
}

void TTerminForm::closeEvent(QCloseEvent* event)
{
    // Kept, not deleted: a modal editor opened from here may still be on the stack. The next
    // opening starts again on today, as a new window would.
    m_opened = false;
    // Clearing the items leaves no stale appointments behind for the next opening.
    m_planner->setItems({});
    QWidget::closeEvent(event);
}

void TTerminForm::FormCreate()
{
    m_opened = true;
    // findText("30") gives index 5 in rowHeights.
    m_rowHeights->setCurrentIndex(m_rowHeights->findText(QStringLiteral("30")));
    fillPatients();
    m_TerminDatum = Clock::today();
    m_TerminMonatDatum = m_TerminDatum;
    m_KalenderTagGewaehlt = false;
    m_KalenderMonatGewaehlt = false;
    showInCalendar(m_TerminDatum);
    ShowplDay();
}

void TTerminForm::fillPatients()
{
    // Signals are blocked while the list is refilled, so clearing and setting the index do not
    // trigger ComboBox2Change and a reload before a view is chosen. Qt::UniqueConnection keeps
    // repeated FormCreate calls to a single connection.
    m_patients->blockSignals(true);
    m_patients->clear();
    if (m_TerminPatientWahl)
        fieldcontrols::fillPatients(m_patients); // a failing read leaves the list as far as it came
    else
        fillOwnPatient();
    const int own = fieldcontrols::lastEntryWithKey(*m_patients, m_TerminPIDNR);
    // Example: if the user's patient is found, that entry is chosen. With the right and no match,
    // the first entry is chosen. Without the right and no match, the index is -1 and m_TerminPIDNR
    // is kept.
    m_patients->setCurrentIndex(own >= 0 ? own : (m_TerminPatientWahl && m_patients->count() > 0 ? 0 : -1));
    if (m_patients->currentIndex() >= 0)
        m_TerminPIDNR = fieldcontrols::chosenKey(*m_patients);
    m_patients->setEnabled(m_TerminPatientWahl);
    // A new appointment needs a patient to belong to.
    m_new->setEnabled(hasPatient());
    m_patients->blockSignals(false);
    connect(m_patients, &QComboBox::currentIndexChanged, this, &TTerminForm::ComboBox2Change, Qt::UniqueConnection);
}

void TTerminForm::fillOwnPatient()
{
    // Without the right the planner offers the user's own patient and no other.
    try {
        db::Query own(plannerTransaction(), QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT "
                                                           "where GELOESCHT='N' and PIDNR = :PIDNR"));
        // toLongLong gives 0 for a key that is not a number.
        own.bind(QStringLiteral("PIDNR"), m_TerminPIDNR.toLongLong());
        own.execute();
        if (own.next())
            fieldcontrols::addLinkEntry(m_patients, patientDisplay(own.text("NAME"), own.text("VORNAME")),
                                        own.text("PIDNR"));
    } catch (const db::Error&) {
        // As with the full list, a failing read leaves the list empty without a message.
    }
}

void TTerminForm::ComboBox2Change()
{
    const QString chosen = fieldcontrols::chosenKey(*m_patients);
    // An empty key is ignored and the view stays as it is.
    if (chosen.isEmpty())
        return;
    m_TerminPIDNR = chosen;
    showCurrentView();
}

void TTerminForm::showCurrentView()
{
    // 2 is the week view and 3 the month view; 1 or any other value shows the day.
    switch (m_TerminAnsicht) {
    case 2: ShowplWeek(); break;
    case 3: ShowplMonth(); break;
    default: ShowplDay(); break;
    }
}

void TTerminForm::showInCalendar(const QDate& day)
{
    // The flag is raised around both calls, because each of them can emit a calendar signal.
    m_movingCalendar = true;
    m_calendar->setSelectedDate(day);
    m_calendar->setCurrentPage(day.year(), day.month());
    m_movingCalendar = false;
}

void TTerminForm::ShowplDay()
{
    // After a calendar click the selected date becomes the day. Otherwise the calendar is moved to
    // m_TerminDatum.
    if (m_KalenderTagGewaehlt)
        m_TerminDatum = m_calendar->selectedDate();
    else
        showInCalendar(m_TerminDatum);
    m_title->setText(plannertitles::day(m_TerminDatum));
    m_planner->showDay(m_TerminDatum);
    m_TerminAnsicht = 1;
    // The flag is reset so that later calls, such as a patient change or a reload after the
    // editor, show m_TerminDatum.
    m_KalenderTagGewaehlt = false;
    m_druck.TerminDruckVon = m_TerminDatum;
    m_druck.TerminDruckBis = m_TerminDatum;
    m_druck.TerminDruckPIDNR = m_TerminPIDNR;
    Datenabfrage(m_TerminDatum, m_TerminDatum);
}

void TTerminForm::ShowplWeek()
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday (3) moves back 2 days, and a
    // Sunday (7) moves back 6.
    const QDate monday = m_TerminDatum.addDays(1 - m_TerminDatum.dayOfWeek());
    m_title->setText(plannertitles::week(monday));
    m_planner->showWeek(monday);
    // Only the page turns to Monday's month; the selected date stays as it was.
    m_movingCalendar = true;
    m_calendar->setCurrentPage(monday.year(), monday.month());
    m_movingCalendar = false;
    m_TerminAnsicht = 2;
    m_druck.TerminDruckVon = monday;
    m_druck.TerminDruckBis = monday.addDays(6);
    m_druck.TerminDruckPIDNR = m_TerminPIDNR;
    Datenabfrage(monday, monday.addDays(6));
}

void TTerminForm::ShowplMonth()
{
    // A month the user paged to takes priority, but only once, because the flag is cleared below.
    // Otherwise the month is that of the current day, and the calendar is moved back to that day.
    const QDate month = m_KalenderMonatGewaehlt ? m_TerminMonatDatum : m_TerminDatum;
    if (!m_KalenderMonatGewaehlt)
        showInCalendar(m_TerminDatum);
    m_title->setText(plannertitles::month(month));
    m_planner->showMonth(month);
    m_TerminAnsicht = 3;
    m_KalenderMonatGewaehlt = false;
    m_druck.TerminDruckVon = Monatsanfang(month);
    m_druck.TerminDruckBis = Monatsende(month);
    m_druck.TerminDruckPIDNR = m_TerminPIDNR;
    Datenabfrage(m_druck.TerminDruckVon, m_druck.TerminDruckBis);
}

void TTerminForm::Datenabfrage(const QDate& first, const QDate& last)
{
    try {
        db::Transaction& transaction = plannerTransaction();
        // The transaction is made active before the read, so the query has a transaction to run
        // in.
        transaction.ensureActive();
        m_planner->setItems(plannerItems(plannerqueries::DatenabfrageWeek(transaction, first, last, m_TerminPIDNR)));
        // After loading, the view scrolls to the first item; openEditor restores the user's own
        // scroll position afterwards.
        m_planner->scrollToFirstItem();
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void TTerminForm::DBPlannerCalendar1Clicked(const QDate& day)
{
    // An invalid date is ignored and leaves the current view as it is.
    if (!day.isValid())
        return;
    m_TerminDatum = day;
    m_KalenderTagGewaehlt = true;
    ShowplDay();
}

void TTerminForm::DBPlannerCalendar1PageChanged(int year, int month)
{
    if (m_movingCalendar)
        return;
    // Paging only notes the month; the next month view shows it.
    m_TerminMonatDatum = QDate(year, month, 1);
    m_KalenderMonatGewaehlt = true;
}

// Gives true only when the key parses as a whole number; an empty or non-numeric key gives false.
bool TTerminForm::hasPatient() const
{
    bool number = false;
    m_TerminPIDNR.toLongLong(&number);
    return number;
}

void TTerminForm::openEditor(const QString& key)
{
    // A new appointment needs a patient, while a stored one is opened by its key alone.
    if (key.isEmpty() && !hasPatient())
        return;
    // modal::exec returns when the editor closes, and outcome() is read after that.
    TTerminNeuFrm editor(m_TerminPIDNR.toLongLong(), key, this);
    modal::exec(editor);
    // Shown again only after a write that landed: the editor reports nothing else. The view
    // stays where the user had scrolled it.
    if (editor.outcome() != TTerminNeuFrm::Outcome::Nothing) {
        // The scroll value is saved before the reload and set again afterwards, because
        // Datenabfrage scrolls to the first item.
        const int scrolled = m_planner->verticalScrollBar()->value();
        showCurrentView();
        m_planner->verticalScrollBar()->setValue(scrolled);
    }
}

void TTerminForm::SpeedButtonDruckClick()
{
    // The print range comes from the last Showpl call; only the patient and the view are brought
    // up to date here.
    m_druck.TerminDruckPIDNR = m_TerminPIDNR;
    m_druck.TerminDruckAnsicht = m_TerminAnsicht;
    // The check looks at the items on screen. TPRN_TerminUebsFrm then reads the appointments again
    // for the same range.
    if (m_planner->items().isEmpty()) {
        dialogs::message(this, QStringLiteral("Es sind keine Termineinträge vorhanden."));
        return;
    }
    try {
        db::Transaction& transaction = plannerTransaction();
        db::Query patient(transaction, QStringLiteral("select NAME, VORNAME from PATIENT where PIDNR = :PIDNR"));
        patient.bind(QStringLiteral("PIDNR"), m_TerminPIDNR.toLongLong());
        patient.execute();
        QString name;
        if (patient.next())
            name = patient.text("NAME") + QStringLiteral(", ") + patient.text("VORNAME");
        // The patient query is closed before the print runs its own read on the same transaction.
        patient.close();
        TPRN_TerminUebsFrm print(m_druck);
        print.setPatient(name);
        print.preview(this);
    } catch (const db::Error& error) {
        dialogs::message(this, databaseFailureMessage(error));
    }
}

void registerAppointmentPlanner(CommandTable& table)
{
    // The first entry creates the window, and the second passes it the signed-in user, which is
    // where the window fills itself. The cast holds because the window comes from the first entry.
    table.addShellWindow(QStringLiteral("Terminplanung"),
                         { [](QWidget* parent, const CommandTable&) -> QWidget* { return new TTerminForm(parent); },
                           [](QWidget* window, const SignedInUser& user) {
                               static_cast<TTerminForm*>(window)->setUser(user);
                           } });
}
