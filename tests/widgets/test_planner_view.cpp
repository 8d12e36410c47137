/*
 * Exercises PlannerView, which places calendar items as rectangles in a day, week or month layout,
 * and the calendar widget set up by configurePlannerCalendar. Each test opens a fresh 760 by 620
 * view with a chosen row height. A test then picks the shown range with showDay, showWeek or
 * showMonth and passes items with setItems, in either order, and reads back placements, each
 * naming an item index, a day and a rectangle. Day and week views have 48 half-hour rows, and the
 * month view has one row per day. Mouse tests click at placement centres to check selection,
 * picture cycling and the signals PlannerView emits.
 */
#include "data/firebird/WallClock.h"
#include "widgets/Clock.h"
#include "widgets/planner/PlannerCalendar.h"
#include "widgets/planner/PlannerView.h"

#include <QCalendarWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCharFormat>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0)
{
    return db::wallClock(QDate(year, month, day), QTime(hour, minute, second));
}

PlannerItem item(const QString& key, const QDateTime& begin, const QDateTime& end, int picture = 0)
{
    // Builds a PlannerItem from the key, the two times, a subject made from the key, a fixed note
    // and a picture index, 0 by default.
    return {key, begin, end, QStringLiteral("Betreff ") + key, QStringLiteral("Notiz"), picture};
}

// The days an item is drawn on, in the order drawn.
QList<QDate> daysOf(const PlannerView& view, const QString& key)
{
    QList<QDate> days;
    // placements holds one entry per item and day drawn, and placement.item indexes items().
    for (const PlannerView::Placement& placement : view.placements())
        if (view.items()[placement.item].key == key)
            days << placement.day;
    return days;
}

QRect rectOf(const PlannerView& view, const QString& key, const QDate& day)
{
    for (const PlannerView::Placement& placement : view.placements())
        if (view.items()[placement.item].key == key && placement.day == day)
            return placement.rect;
    // An empty QRect when the item is not drawn on that day.
    return {};
}

} // namespace

class TestPlannerView : public QObject {
    Q_OBJECT

    std::unique_ptr<PlannerView> view;

    // Small rows, so a whole day fits and every item can be clicked.
    void open(int rowHeight = 10)
    {
        // Replaces any view made by init, so a test can reopen with another row height.
        view = std::make_unique<PlannerView>();
        view->resize(760, 620);
        view->setRowHeight(rowHeight);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

private slots:
    void init() { open(); }
    void cleanup() { view.reset(); }

    void dayViewPlacesItemsAtTheirHalfHours()
    {
        const QDate day(2024, 3, 5);
        view->showDay(day);
        view->setItems({item("a", at(2024, 3, 5, 9, 0), at(2024, 3, 5, 10, 0)),
                        item("b", at(2024, 3, 5, 9, 30), at(2024, 3, 5, 11, 15)),
                        item("c", at(2024, 3, 5, 14, 0), at(2024, 3, 5, 14, 10)),
                        item("other day", at(2024, 3, 6, 9, 0), at(2024, 3, 6, 10, 0))});
        // A day has 48 rows of half an hour each.
        QCOMPARE(view->rowCount(), 48);
        const QRect a = rectOf(*view, "a", day);
        const QRect b = rectOf(*view, "b", day);
        const QRect c = rectOf(*view, "c", day);
        // 09:00 is row 18 (9 * 2), and an hour spans two rows of 10 pixels.
        QCOMPARE(a.top(), view->rowRect(18).top());
        QCOMPARE(a.height(), 2 * 10);
        // 09:30 to 11:15 touches the rows up to 11:30.
        QCOMPARE(b.top(), view->rowRect(19).top());
        // Row 19 holds 09:30 and row 22 holds 11:00 to 11:30; the end at 11:15 falls inside row
        // 22, so that row is included.
        QCOMPARE(b.bottom(), view->rowRect(22).bottom());
        // Overlapping items share the column side by side; a later one has it whole.
        QVERIFY(a.right() < b.left());
        QCOMPARE(a.width() + b.width(), c.width());
        QCOMPARE(c.left(), a.left());
        QCOMPARE(c.height(), 10); // ten minutes still fill a row
        QVERIFY(daysOf(*view, "other day").isEmpty());
        // itemAt returns the index in items(), or -1 where no item is drawn; row 30 is 15:00,
        // where nothing is.
        QCOMPARE(view->itemAt(a.center()), 0);
        QCOMPARE(view->itemAt(b.center()), 1);
        QCOMPARE(view->itemAt(view->rowRect(30).center()), -1);
    }

    void itemsAcrossMidnightAreDrawnOnEveryDayTheyOverlap_data()
    {
        QTest::addColumn<int>("view");        // 0 day, 1 week, 2 month
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<int>("firstRow");    // of the day view's first part; -1 when not checked
        QTest::addColumn<int>("rows");

        const QDate sat(2024, 3, 9), sun(2024, 3, 10), mon(2024, 3, 11);
        // 23:30 is row 47, the last of the day, so the part on Saturday covers just that row.
        QTest::newRow("day before midnight") << 0 << sat << "late" << QList<QDate>{sat} << 47 << 1;
        QTest::newRow("day after midnight") << 0 << sun << "late" << QList<QDate>{sun} << 0 << 1;
        // An item starting exactly at midnight is not drawn on the day before; it fills rows 0 and
        // 1 of Sunday.
        QTest::newRow("day of a start at 00:00:00") << 0 << sun << "midnight" << QList<QDate>{sun} << 0 << 2;
        // The end is exclusive: an item ending at 00:00 does not reach Sunday, so it has no
        // placement there.
        QTest::newRow("ending at 00:00 is not on the next day") << 0 << sun << "until midnight" << QList<QDate>{} << -1 << 0;
        // Saturday 12:00 to Monday 08:00 covers the whole of Sunday, all 48 rows.
        QTest::newRow("day of an item over three days") << 0 << sun << "long" << QList<QDate>{sun} << 0 << 48;
        QTest::newRow("week holds both days") << 1 << sat << "late" << QList<QDate>{sat, sun} << -1 << 0;
        // showWeek(mon) shows 11 to 17 March, so only Monday's part of the item is drawn.
        QTest::newRow("next week holds the end") << 1 << mon << "Sunday night" << QList<QDate>{mon} << -1 << 0;
        // The week shown ends on Sunday 10 March, so the long item's Monday part lies outside it.
        QTest::newRow("week of a long item") << 1 << sun << "long" << QList<QDate>{sat, sun} << -1 << 0;
        QTest::newRow("month holds both days") << 2 << sat << "late" << QList<QDate>{sat, sun} << -1 << 0;
        QTest::newRow("month of a start at 00:00:00") << 2 << sun << "midnight" << QList<QDate>{sun} << -1 << 0;
        QTest::newRow("month holds the long item") << 2 << sat << "long" << QList<QDate>{sat, sun, mon} << -1 << 0;
    }

    void itemsAcrossMidnightAreDrawnOnEveryDayTheyOverlap()
    {
        QFETCH(int, view);
        QFETCH(QDate, shown);
        QFETCH(QString, key);
        QFETCH(QList<QDate>, days);
        QFETCH(int, firstRow);
        QFETCH(int, rows);
        // this-> is needed because the fetched int named view hides the member.
        this->view->setItems({item("late", at(2024, 3, 9, 23, 30), at(2024, 3, 10, 0, 30)),
                              item("midnight", at(2024, 3, 10, 0, 0), at(2024, 3, 10, 1, 0)),
                              item("until midnight", at(2024, 3, 9, 23, 0), at(2024, 3, 10, 0, 0)),
                              item("Sunday night", at(2024, 3, 10, 23, 0), at(2024, 3, 11, 1, 0)),
                              item("long", at(2024, 3, 9, 12, 0), at(2024, 3, 11, 8, 0))});
        if (view == 0)
            this->view->showDay(shown);
        else if (view == 1)
            this->view->showWeek(shown);
        else
            this->view->showMonth(shown);
        QCOMPARE(daysOf(*this->view, key), days);
        if (firstRow >= 0) {
            const QRect rect = rectOf(*this->view, key, days.first());
            QCOMPARE(rect.top(), this->view->rowRect(firstRow).top());
            QCOMPARE(rect.height(), rows * this->view->rowHeight());
        }
    }

    void weekRunsFromMondayToSundayWithADayPerColumn()
    {
        view->showWeek(QDate(2024, 3, 10)); // a Sunday
        // A Sunday belongs to the week that began on the Monday before it.
        QCOMPARE(view->firstDay(), QDate(2024, 3, 4));
        QCOMPARE(view->lastDay(), QDate(2024, 3, 10));
        view->setItems({item("Mon", at(2024, 3, 4, 8, 0), at(2024, 3, 4, 9, 0)),
                        item("Sun", at(2024, 3, 10, 8, 0), at(2024, 3, 10, 9, 0))});
        const QRect monday = rectOf(*view, "Mon", QDate(2024, 3, 4));
        const QRect sunday = rectOf(*view, "Sun", QDate(2024, 3, 10));
        QCOMPARE(monday.top(), sunday.top());
        QVERIFY(monday.right() < sunday.left());
        // Sunday's column reaches the viewport's right edge, within two pixels.
        QVERIFY(sunday.right() >= view->viewport()->width() - 2);
        // Each column is narrower than a sixth of the viewport, so all seven days share its width.
        QVERIFY(monday.width() < view->viewport()->width() / 6);
    }

    void monthHasARowForEveryDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("rows");
        QTest::newRow("February 2024") << QDate(2024, 2, 10) << 29;
        QTest::newRow("February 2023") << QDate(2023, 2, 10) << 28;
        QTest::newRow("April") << QDate(2024, 4, 30) << 30;
        QTest::newRow("December") << QDate(2024, 12, 1) << 31;
    }

    void monthHasARowForEveryDay()
    {
        QFETCH(QDate, day);
        QFETCH(int, rows);
        view->showMonth(day);
        // One row per day: 29 in February 2024, a leap year, and 28 in 2023.
        QCOMPARE(view->rowCount(), rows);
        QCOMPARE(view->firstDay(), QDate(day.year(), day.month(), 1));
        QCOMPARE(view->lastDay(), QDate(day.year(), day.month(), rows));
    }

    void monthListsTheItemsOfADayInItsRow()
    {
        view->showMonth(QDate(2024, 2, 1));
        view->setItems({item("leap", at(2024, 2, 29, 10, 0), at(2024, 2, 29, 11, 0)),
                        item("leap evening", at(2024, 2, 29, 18, 0), at(2024, 2, 29, 19, 0)),
                        item("into March", at(2024, 2, 29, 23, 30), at(2024, 3, 1, 0, 30)),
                        item("March", at(2024, 3, 1, 10, 0), at(2024, 3, 1, 11, 0))});
        const QDate leapDay(2024, 2, 29);
        const QRect morning = rectOf(*view, "leap", leapDay);
        const QRect evening = rectOf(*view, "leap evening", leapDay);
        // Row 28 holds the 29th, since the first day of the month is row 0.
        QCOMPARE(morning.top(), view->rowRect(28).top());
        QCOMPARE(evening.top(), morning.top());
        QVERIFY(morning.right() < evening.left()); // in order of their begin
        QCOMPARE(daysOf(*view, "into March"), QList<QDate>{leapDay});
        // 1 March is outside the month shown, so neither item gets a placement on that day.
        QVERIFY(daysOf(*view, "March").isEmpty());
    }

    void rowHeightChangesThePlacesAtOnce()
    {
        view->showDay(QDate(2024, 3, 5));
        view->setItems({item("a", at(2024, 3, 5, 1, 0), at(2024, 3, 5, 2, 0))});
        // 01:00 to 02:00 is two rows: 20 pixels at 10 per row, and 50 at 25.
        QCOMPARE(rectOf(*view, "a", QDate(2024, 3, 5)).height(), 20);
        // setRowHeight updates the placements without another call to setItems.
        view->setRowHeight(25);
        QCOMPARE(view->rowHeight(), 25);
        QCOMPARE(rectOf(*view, "a", QDate(2024, 3, 5)).height(), 50);
        QCOMPARE(rectOf(*view, "a", QDate(2024, 3, 5)).top(), view->rowRect(2).top());
        // 48 rows of 25 pixels no longer fit: the view scrolls.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // Heights out of range are clamped to the class's limits.
        view->setRowHeight(1);
        QCOMPARE(view->rowHeight(), PlannerView::minimumRowHeight);
        view->setRowHeight(1000);
        QCOMPARE(view->rowHeight(), PlannerView::maximumRowHeight);
    }

    void opensOnTheFirstItemOrTheWorkingTime()
    {
        open(30); // 48 rows of 30 pixels do not fit
        view->showDay(QDate(2024, 3, 5));
        // Items are passed out of time order, so the scroll must follow the earliest begin, not
        // the first item in the list.
        view->setItems({item("later", at(2024, 3, 5, 11, 0), at(2024, 3, 5, 12, 0)),
                        item("morning", at(2024, 3, 5, 9, 30), at(2024, 3, 5, 10, 0))});
        view->scrollToFirstItem();
        // rowRect(0) moves up by the scroll value, so adding that value back gives the content's
        // top whatever the scroll position; this keeps the result valid after the later scroll.
        const int contentTop = view->rowRect(0).top() + view->verticalScrollBar()->value();
        QCOMPARE(rectOf(*view, "morning", QDate(2024, 3, 5)).top(), contentTop);
        view->setItems({});
        view->scrollToFirstItem();
        QCOMPARE(view->rowRect(PlannerView::firstWorkingSlot).top(), contentTop);
    }

    void clickingThePictureShowsTheNextOne()
    {
        view->showDay(QDate(2024, 3, 5));
        view->setItems({item("a", at(2024, 3, 5, 8, 0), at(2024, 3, 5, 10, 0), 0),
                        item("none", at(2024, 3, 5, 12, 0), at(2024, 3, 5, 14, 0), 40)});
        QSignalSpy clicked(view.get(), &PlannerView::itemPictureClicked);
        const QPoint picture = PlannerView::pictureRect(rectOf(*view, "a", QDate(2024, 3, 5))).center();
        // Each click on the picture moves to the next category index, wrapping from 3 back to 0.
        for (int expected : {1, 2, 3, 0, 1}) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, picture);
            QCOMPARE(view->items()[0].picture, expected);
            // The signal carries the item with its new picture index.
            QCOMPARE(clicked.last().at(0).value<PlannerItem>().picture, expected);
        }
        QCOMPARE(clicked.size(), 5);
        // Clicking an item elsewhere selects it and leaves its picture.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rectOf(*view, "a", QDate(2024, 3, 5)).center());
        QCOMPARE(view->items()[0].picture, 1);
        QCOMPARE(view->selectedItem(), 0);
        // An item without a category has no picture to click.
        const QPoint nonePicture = PlannerView::pictureRect(rectOf(*view, "none", QDate(2024, 3, 5))).center();
        // Picture index 40 has no picture, so this click only selects the item and emits nothing.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, nonePicture);
        QCOMPARE(view->items()[1].picture, 40);
        QCOMPARE(view->selectedItem(), 1);
        QCOMPARE(clicked.size(), 5);
        // A click beside the items clears the selection.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->rowRect(40).center());
        QCOMPARE(view->selectedItem(), -1);
    }

    void doubleClickOpensTheItem()
    {
        view->showWeek(QDate(2024, 3, 5));
        view->setItems({item("first", at(2024, 3, 4, 8, 0), at(2024, 3, 4, 9, 0)),
                        item("second", at(2024, 3, 7, 8, 0), at(2024, 3, 7, 9, 0))});
        QSignalSpy opened(view.get(), &PlannerView::itemDoubleClicked);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rectOf(*view, "second", QDate(2024, 3, 7)).center());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).value<PlannerItem>().key, QStringLiteral("second"));
        // Row 30 is empty, so this double-click opens nothing.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->rowRect(30).center());
        QCOMPARE(opened.size(), 1);
    }

    void workingTimeAndWeekendsAreShadedApart()
    {
        view->showWeek(QDate(2024, 3, 4));
        view->setItems({});
        const QImage screen = view->viewport()->grab().toImage();
        // rowRect spans all seven columns, so its width divided by seven gives one column.
        const int columnWidth = view->rowRect(0).width() / 7;
        auto colour = [&](int column, int row) {
            const QRect cell = view->rowRect(row);
            return screen.pixelColor(cell.left() + column * columnWidth + columnWidth / 2, cell.center().y());
        };
        // Rows 20, 4 and 45 are Monday at 10:00, 02:00 and 22:30.
        const QColor mondayWork = colour(0, 20), mondayNight = colour(0, 4), mondayLate = colour(0, 45);
        QVERIFY(mondayWork != mondayNight);
        QCOMPARE(mondayLate, mondayNight);
        QCOMPARE(colour(4, 43), mondayWork); // Friday 21:30
        QVERIFY(colour(5, 20) != mondayWork); // Saturday
        QVERIFY(colour(6, 20) != mondayWork); // Sunday
    }

    void calendarStartsOnMondayWithWeekNumbersAndGermanHints()
    {
        // The fixed clock makes 14 February 2024 today while the calendar is configured, so the
        // date expected in bold is known; the system clock is restored right after.
        Clock::setFixed(at(2024, 2, 14, 10, 0));
        QCalendarWidget calendar;
        configurePlannerCalendar(&calendar);
        Clock::useSystem();
        QCOMPARE(calendar.firstDayOfWeek(), Qt::Monday);
        QCOMPARE(calendar.verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        QCOMPARE(calendar.locale().language(), QLocale::German);
        QCOMPARE(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(200, 0, 0));
        QCOMPARE(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(200, 0, 0));
        QVERIFY(calendar.weekdayTextFormat(Qt::Friday).foreground().color() != QColor(200, 0, 0));
        QCOMPARE(calendar.dateTextFormat(QDate(2024, 2, 14)).fontWeight(), int(QFont::Bold));
        QVERIFY(calendar.dateTextFormat(QDate(2024, 2, 15)).fontWeight() != int(QFont::Bold));
        const QList<std::pair<QString, QString>> hints{{"qt_calendar_prevmonth", "Voheriger Monat"},
                                                      {"qt_calendar_nextmonth", "Nächster Monat"},
                                                      {"VorigesJahr", "Voheriges Jahr"},
                                                      {"NaechstesJahr", "Nächstes Jahr"}};
        for (const auto& [name, hint] : hints) {
            // Each button is found by its object name, and a missing one fails the test with that
            // name.
            auto* button = calendar.findChild<QToolButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->toolTip(), hint);
        }
        calendar.setSelectedDate(QDate(2024, 2, 14));
        // The year buttons change the year and keep the shown month, February.
        calendar.findChild<QToolButton*>("NaechstesJahr")->click();
        QCOMPARE(calendar.yearShown(), 2025);
        QCOMPARE(calendar.monthShown(), 2);
        calendar.findChild<QToolButton*>("VorigesJahr")->click();
        // Two steps back from 2025 land on 2023.
        calendar.findChild<QToolButton*>("VorigesJahr")->click();
        QCOMPARE(calendar.yearShown(), 2023);
    }
};

QTEST_MAIN(TestPlannerView)
#include "test_planner_view.moc"
