/*
 * Puts a QCalendarWidget, wrapped in a QWidgetAction, into the instant popup menu of a tool
 * button. Clicking a day writes it into the field through DateField::setDate and closes the menu.
 * Every text change in the field calls follow, which moves the calendar's selection. Today's bold,
 * underlined mark and the tooltip are set once, from Clock::today at construction, so they stay on
 * that day for the widget's lifetime.
 */
#include "DropDownCalendar.h"

#include "widgets/Clock.h"
#include "widgets/fields/DateField.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QTextCharFormat>
#include <QWidgetAction>

DropDownCalendar::DropDownCalendar(DateField* field, const QString& name, QWidget* parent)
    : QToolButton(parent)
    , m_field(field)
    , m_popup(new QMenu(this))
    , m_calendar(new QCalendarWidget(m_popup))
{
    setObjectName(name);
    setToolTip(QStringLiteral("Wählen Sie bitte das Datum"));
    setArrowType(Qt::DownArrow);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_popup);

    m_calendar->setObjectName(name + QStringLiteral("Kalender"));
    m_calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    const QDate today = Clock::today();
    QTextCharFormat todayMark;
    todayMark.setFontWeight(QFont::Bold);
    todayMark.setFontUnderline(true);
    m_calendar->setDateTextFormat(today, todayMark);
    m_calendar->setToolTip(QStringLiteral("Heute: ") + today.toString(DateField::dateFormat));
    // Today stays selected until the field holds a valid date.
    m_calendar->setSelectedDate(today);
    auto* holder = new QWidgetAction(m_popup);
    holder->setDefaultWidget(m_calendar);
    m_popup->addAction(holder);

    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
        m_field->setDate(day);
        m_popup->hide();
    });
    // setDate from a calendar click also raises textChanged, which merely re-selects the same day.
    connect(m_field, &QLineEdit::textChanged, this, &DropDownCalendar::follow);
}

void DropDownCalendar::follow()
{
    const QDate typed = m_field->date();
    // Incomplete or impossible typed dates, such as 31.02., leave the previous selection in place.
    if (typed.isValid())
        m_calendar->setSelectedDate(typed);
}
