#pragma once

#include "PlannerItem.h"
#include "PlannerLayout.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QList>

// A day, week or month planner: a header line, a sidebar of hours or days, and the
// appointments drawn at their times. Items are fixed: they are shown, selected and opened,
// never dragged, moved or resized. The window above sets the title and loads the items.
class PlannerView : public QAbstractScrollArea {
    Q_OBJECT

public:
    using Mode = planner::Mode;

    struct Placement {
        int item = -1;
        QDate day;
        QRect rect; // in viewport coordinates, as scrolled now
    };

    // Working time, 05:00 to 22:00: rows from the first up to, not including, the end.
    static constexpr int firstWorkingSlot = 10;
    static constexpr int endWorkingSlot = 44;
    static constexpr int minimumRowHeight = 5;
    static constexpr int maximumRowHeight = 150;

    explicit PlannerView(QWidget* parent = nullptr);

    void showDay(const QDate& day);
    void showWeek(const QDate& anyDayOfTheWeek); // Monday to Sunday
    void showMonth(const QDate& anyDayOfTheMonth);
    Mode mode() const { return m_mode; }
    QDate firstDay() const { return m_firstDay; }
    QDate lastDay() const { return m_firstDay.addDays(dayCount() - 1); }
    int rowCount() const;

    void setItems(const QList<PlannerItem>& items);
    const QList<PlannerItem>& items() const { return m_items; }

    // Takes effect at once; held within 5 to 150 pixels.
    void setRowHeight(int pixels);
    int rowHeight() const { return m_rowHeight; }

    // Every drawn part of every item, also those scrolled out of sight.
    QList<Placement> placements() const;
    // The item drawn at a viewport point, or -1.
    int itemAt(const QPoint& point) const;
    // Where an item's category picture sits within its rectangle.
    static QRect pictureRect(const QRect& itemRect);
    int selectedItem() const { return m_selected; }
    // A row's rectangle across all day columns, in viewport coordinates.
    QRect rowRect(int row) const;
    void scrollToRow(int row);
    // Brings the topmost item into sight, or without items the start of the working time
    // (the first day of a month), so a day opens on what it holds rather than on the night.
    void scrollToFirstItem();

signals:
    void itemDoubleClicked(const PlannerItem& item);
    // The item as now shown, with its advanced picture; nothing is stored.
    void itemPictureClicked(const PlannerItem& item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int dayCount() const;
    int headerHeight() const;
    int sidebarWidth() const;
    QPoint contentOrigin() const; // viewport position of the first row's left edge, as scrolled
    void relayout();
    void showRange(Mode mode, const QDate& firstDay);
    void select(int item);

    void paintRows(QPainter& painter, const QRect& exposed) const;
    void paintHeader(QPainter& painter) const;
    void paintSidebar(QPainter& painter) const;
    void paintItem(QPainter& painter, int index, const QRect& rect) const;
    QPixmap itemFrame(const QSize& size, int captionHeight, bool selected) const;
    bool isWorking(const QDate& day, int row) const;

    Mode m_mode = Mode::Day;
    QDate m_firstDay;
    int m_rowHeight = 30;
    QList<PlannerItem> m_items;
    QList<planner::Placement> m_placements; // in content coordinates
    int m_selected = -1;
};
