/*
 * Checks a shown window for layout faults a user would see and returns one text line per fault.
 * layoutFaults first runs settleLayout, which activates every layout over three rounds of event
 * processing. It then checks the window's outline against its screen and hands the window to
 * checkChildren. checkChildren walks the visible child widgets recursively. For each child it
 * checks table column titles, check box and radio button indicators, whether the child fits in its
 * parent and is big enough, and whether it overlaps a sibling. describe and rectText format the
 * widgets and rectangles named in the messages.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

namespace testsupport {
namespace {

// Builds a name from the class name, then the object name if set, then the label or button text in
// quotes with whitespace collapsed, e.g. QPushButton save "Save file".
QString describe(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.simplified());
    return name;
}

QString rectText(const QRect& rect)
{
    // Formats as position then size, e.g. a rect at 10,20 of 300 by 40 gives "10,20 300x40".
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The smallest size a layout grants the widget (Qt's rule: explicit minimum, else the
// minimum size hint where the policy lets it shrink, else the size hint).
QSize neededSize(const QWidget* widget)
{
    const QSizePolicy policy = widget->sizePolicy();
    const QSize hint = widget->sizeHint();
    const QSize minimumHint = widget->minimumSizeHint();
    // Ignored is tested first because its policy value also carries the shrink flag. Preferred
    // with a hint of 120 and a minimum hint of 80 needs 80, while Fixed with the same hints needs
    // 120.
    const auto needed = [](QSizePolicy::Policy p, int hint, int minimumHint) {
        if (p == QSizePolicy::Ignored)
            return 0;
        return (p & QSizePolicy::ShrinkFlag) ? minimumHint : qMax(hint, minimumHint);
    };
    QSize size(needed(policy.horizontalPolicy(), hint.width(), minimumHint.width()),
               needed(policy.verticalPolicy(), hint.height(), minimumHint.height()));
    // The maximum bounds the hint-based size, but an explicit minimum set just after overrides
    // even the maximum.
    size = size.boundedTo(widget->maximumSize());
    if (widget->minimumWidth() > 0)
        size.setWidth(widget->minimumWidth());
    if (widget->minimumHeight() > 0)
        size.setHeight(widget->minimumHeight());
    // Without an explicit minimum height, the height for the widget's current width replaces the
    // hint, so a wrapping label that needs more lines at its width is caught.
    if (widget->hasHeightForWidth() && widget->minimumHeight() == 0)
        size.setHeight(widget->heightForWidth(widget->width())); // a wrapped text at the width it has
    // Clamps negative values, such as those of an invalid size hint of -1 by -1, to zero.
    return size.expandedTo(QSize(0, 0));
}

// Qt's composite controls arrange their insides themselves; only our containers are
// looked into.
bool looksInto(const QWidget* widget)
{
    // Any widget not of these classes is looked into, so plain widgets, frames and group boxes are
    // checked child by child.
    return !(qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget)
             || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
             || qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTabBar*>(widget)
             || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QMenuBar*>(widget)
             || qobject_cast<const QLabel*>(widget) || qobject_cast<const QProgressBar*>(widget));
}

// A list's column titles are read in full.
void checkColumnTitles(const QHeaderView* header, QStringList& faults)
{
    // Only horizontal headers with a model are checked; vertical headers and headers without a
    // model give no faults.
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int section = 0; section < header->count(); ++section) {
        // Hidden columns are skipped, and a column counts as cut only when it is narrower than its
        // size hint, e.g. 60 pixels wide against a hint of 75.
        if (header->isSectionHidden(section) || header->sectionSize(section) >= header->sectionSizeHint(section))
            continue;
        faults << QStringLiteral("column title \"%1\" of %2 is cut: %3 wide, needs %4")
                      .arg(header->model()->headerData(section, Qt::Horizontal).toString(),
                           describe(header->parentWidget()))
                      .arg(header->sectionSize(section))
                      .arg(header->sectionSizeHint(section));
    }
}

// The box of a check box or radio button grows with its text: on a large screen a box of the
// style's fixed size beside text scaled by 1.4 is hard to hit and to read.
void checkIndicator(const QAbstractButton* button, QStringList& faults)
{
    // Only check boxes and radio buttons are checked, and a radio button is measured with the
    // exclusive indicator metric.
    const bool radio = qobject_cast<const QRadioButton*>(button);
    if (!radio && !qobject_cast<const QCheckBox*>(button))
        return;
    const int box = button->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                 nullptr, button);
    const int text = button->fontMetrics().height();
    // Reports a box smaller than 0.8 of the text height. A 13-pixel box beside 18-pixel text gives
    // 130 < 144, a fault. The same box beside 16-pixel text gives 130 < 128, which passes.
    if (box * 10 < text * 8)
        faults << QStringLiteral("%1 has a box of %2 pixels beside text %3 pixels high")
                      .arg(describe(button))
                      .arg(box)
                      .arg(text);
}

void checkChildren(const QWidget* parent, QStringList& faults)
{
    // Collects visible, non-window widget children only; separate windows parented here are not
    // placed in the parent and are left out.
    QList<const QWidget*> shown;
    for (const QObject* object : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child && !child->isWindow() && child->isVisible())
            shown << child;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* child = shown[i];
        if (const auto* view = qobject_cast<const QTableView*>(child))
            checkColumnTitles(view->horizontalHeader(), faults);
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            checkIndicator(button, faults);
        // The child's geometry is in parent coordinates, so it is compared with the parent's rect,
        // which starts at 0,0.
        if (!parent->rect().contains(child->geometry()))
            faults << QStringLiteral("%1 at %2 reaches out of %3 (%4)")
                          .arg(describe(child), rectText(child->geometry()), describe(parent), rectText(parent->rect()));
        const QSize needed = neededSize(child);
        if (child->width() < needed.width() || child->height() < needed.height())
            faults << QStringLiteral("%1 is squeezed to %2x%3, needs %4x%5")
                          .arg(describe(child))
                          .arg(child->width())
                          .arg(child->height())
                          .arg(needed.width())
                          .arg(needed.height());
        // Each pair of siblings is compared once (j > i), so two overlapping widgets give a single
        // fault line.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (child->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(describe(child), rectText(child->geometry()), describe(shown[j]),
                                   rectText(shown[j]->geometry()));
        // Recursion follows the child's own checks, so faults inside a container come after those
        // of the container itself.
        if (looksInto(child))
            checkChildren(child, faults);
    }
}

} // namespace

void settleLayout(QWidget& window)
{
    // Activating one layout can resize widgets that other layouts depend on, and processEvents
    // delivers the resulting posted events, so several rounds let nested changes settle.
    for (int round = 0; round < 3; ++round) {
        if (window.layout())
            window.layout()->activate();
        // findChildren searches recursively, so layouts of nested containers are activated too.
        for (QLayout* layout : window.findChildren<QLayout*>())
            layout->activate();
        QApplication::processEvents();
    }
}

QStringList layoutFaults(QWidget& window)
{
    settleLayout(window);
    QStringList faults;
    // A window without a screen skips the screen check and is still checked inside.
    if (const QScreen* screen = window.screen()) {
        // A maximised window fills the screen; where its frame goes is the platform's affair.
        const QRect available = screen->availableGeometry();
        const QRect outline = window.frameGeometry();
        // A maximised window fits when neither dimension exceeds the available area. With
        // 1920x1040 available, a 1920x1050 window expands the size to 1920x1050, which differs and
        // is reported. Other windows need their whole frame inside the available area.
        const bool fits = window.isMaximized() ? available.size().expandedTo(window.size()) == available.size()
                                               : available.contains(outline);
        if (!fits)
            faults << QStringLiteral("%1 at %2 does not fit on the screen %3")
                          .arg(describe(&window), rectText(outline), rectText(available));
    }
    // Children are checked even when the window itself did not fit.
    checkChildren(&window, faults);
    return faults;
}

} // namespace testsupport
