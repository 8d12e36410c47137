#include "PlannerCalendar.h"

#include "widgets/Clock.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// Qt's bar pages by month only; a button on either side pages by year.
void addYearButton(QCalendarWidget* calendar, const char* name, const QString& text, const QString& hint, bool before)
{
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
    if (before)
        row->insertWidget(0, button);
    else
        row->addWidget(button);
}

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

    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QColor(200, 0, 0));
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);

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
}
