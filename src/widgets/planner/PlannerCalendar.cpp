/*
 * Configures a QCalendarWidget for the planner: locale, week layout, weekend and today formats,
 * then reaching into Qt's own navigation bar by its internal object names to set tooltips and add
 * year buttons. The year buttons go in before the first width fit, because fitNavigation measures
 * the bar with them in place. A NavigationFitter owned by the calendar repeats that fit later.
 * Where Qt's internal names are not found, the steps needing them do nothing.
 */
#include "PlannerCalendar.h"

#include "widgets/Clock.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// Qt's bar pages by month only; a button on either side pages by year.
void addYearButton(QCalendarWidget* calendar, const char* name, const QString& text, const QString& hint, bool before)
{
    // Without the bar or its horizontal layout no button is made.
    QWidget* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* row = bar ? qobject_cast<QHBoxLayout*>(bar->layout()) : nullptr;
    if (!row)
        return;
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setText(text);
    button->setToolTip(hint);
    QObject::connect(button, &QToolButton::clicked, calendar,
                     before ? &QCalendarWidget::showPreviousYear : &QCalendarWidget::showNextYear);
    // Index 0 puts the back button before the previous-month arrow; addWidget puts the forward
    // button after everything already in the row.
    if (before)
        row->insertWidget(0, button);
    else
        row->addWidget(button);
}

// The bar holds two more buttons than Qt reckons with, and the month button's text changes
// while paging: the calendar is kept wide enough for the longest month name.
void fitNavigation(QCalendarWidget* calendar)
{
    QWidget* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!bar || !month)
        return;
    // Each month name is set in turn to measure the button, so the current text is kept and
    // restored.
    const QString shown = month->text();
    int widest = 0;
    for (int number = 1; number <= 12; ++number) {
        month->setText(calendar->locale().standaloneMonthName(number));
        widest = qMax(widest, month->sizeHint().width());
    }
    month->setText(shown);
    month->setMinimumWidth(widest);
    // The calendar's own hint leaves out the added buttons, so the bar's hint wins when larger.
    calendar->setMinimumWidth(qMax(calendar->minimumSizeHint().width(), bar->sizeHint().width()));
}

// Measured again whenever the font changes and once shown, after a window scaled its fonts
// and its controls' sizes to the screen.
class NavigationFitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::FontChange)
            fitNavigation(static_cast<QCalendarWidget*>(watched));
        // Returning false lets the calendar handle the event as usual.
        return false;
    }
};

void setHint(QCalendarWidget* calendar, const char* name, const QString& hint)
{
    if (auto* button = calendar->findChild<QToolButton*>(QString::fromLatin1(name)))
        button->setToolTip(hint);
}

} // namespace

void configurePlannerCalendar(QCalendarWidget* calendar)
{
    calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setGridVisible(false);

    // Saturday's existing format is the base; the same red format then goes to Sunday too.
    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QColor(200, 0, 0));
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);

    // Only the date current at this call is marked.
    const QDate today = Clock::today();
    QTextCharFormat todayMark = calendar->dateTextFormat(today);
    todayMark.setFontWeight(QFont::Bold);
    todayMark.setFontUnderline(true);
    todayMark.setBackground(QColor(255, 235, 160));
    calendar->setDateTextFormat(today, todayMark);

    setHint(calendar, "qt_calendar_prevmonth", QStringLiteral("Voheriger Monat"));
    setHint(calendar, "qt_calendar_nextmonth", QStringLiteral("Nächster Monat"));
    addYearButton(calendar, "VorigesJahr", QStringLiteral("«"), QStringLiteral("Voheriges Jahr"), true);
    addYearButton(calendar, "NaechstesJahr", QStringLiteral("»"), QStringLiteral("Nächstes Jahr"), false);
    fitNavigation(calendar);
    // Parented to the calendar, the filter is deleted with it.
    calendar->installEventFilter(new NavigationFitter(calendar));
}
