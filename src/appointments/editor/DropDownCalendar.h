#pragma once

#include <QToolButton>

class DateField;
class QCalendarWidget;
class QMenu;

// The drop-down calendar beside a date field: a picked day is written into the field as
// "dd.MM.yyyy", and a date typed into the field is shown selected in the calendar.
class DropDownCalendar : public QToolButton {
    Q_OBJECT

public:
    DropDownCalendar(DateField* field, const QString& name, QWidget* parent);

    // Named after the button with "Kalender" appended, so tests find it.
    QCalendarWidget* calendar() const { return m_calendar; }

private:
    void follow();

    DateField* m_field;
    QMenu* m_popup;
    QCalendarWidget* m_calendar;
};
