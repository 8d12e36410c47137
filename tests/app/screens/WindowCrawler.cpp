/*
 * Crawls an application's windows the way a user would: it checks each one's layout, records its
 * class name and readable texts, then presses its buttons, menu actions and first grid row to
 * reach further windows. run() receives each modal dialog, and visit() checks a window on every
 * tab page. Once per kind and while the depth is under 4, visit() hands the window to goThrough(),
 * which sends every press through press(). press() compares the shown top-level windows before and
 * after the press, visits each new one recursively and then hides it. m_depth, m_explored and the
 * collected sets are therefore shared across the whole crawl.
 */
#include "WindowCrawler.h"

#include "DoctorWorld.h"
#include "LayoutCheck.h"

#include "widgets/grid/DataGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// Buttons Qt's composite controls keep inside (a tab bar's scroll arrows, a calendar's
// month buttons) are theirs, not the window's.
bool isOwnButton(const QAbstractButton* button, const QWidget& window)
{
    // Walks up from the button's parent and stops at the window. Any tab bar, combo box, calendar
    // or button met on the way makes the button part of that control, so a button placed directly
    // in the window returns true.
    for (const QWidget* w = button->parentWidget(); w && w != &window; w = w->parentWidget())
        if (qobject_cast<const QTabBar*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QAbstractButton*>(w))
            return false;
    return true;
}

// Pressing these would open a popup menu of its own, which waits for the user.
bool opensMenu(const QAbstractButton* button)
{
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return tool && tool->menu();
}

// Guarded pointers let a later press notice that an earlier press deleted a button in the list.
QList<QPointer<QAbstractButton>> buttonsOf(QWidget& window)
{
    QList<QPointer<QAbstractButton>> buttons;
    // Keeps only buttons whose own window is this one, so buttons in other top-level windows are
    // left to those windows' visits. Checkable buttons are skipped as well.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->window() == &window && button->isVisible() && button->isEnabled() && !button->isCheckable()
            && isOwnButton(button, window) && !opensMenu(button))
            buttons << button;
    return buttons;
}

// Menus and tooltip labels are left out, so a popup or hint appearing during a press is not taken
// for a newly opened window.
QList<QWidget*> shownTopLevels()
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !qobject_cast<QMenu*>(widget) && !widget->inherits("QTipLabel"))
            shown << widget;
    return shown;
}

void leafActions(const QList<QAction*>& actions, QList<QAction*>& leaves)
{
    for (QAction* action : actions) {
        // A disabled or hidden submenu entry skips its whole subtree, since the recursion below is
        // never reached.
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (action->menu())
            leafActions(action->menu()->actions(), leaves);
        else
            leaves << action;
    }
}

} // namespace

// Doubled ampersands are parked in a placeholder so that only single access-key marks are removed.
// Example: "Save && &Close\nnow" becomes "Save & Close now".
QString readable(QString text)
{
    static const QString placeholder = QStringLiteral("\u0001");
    text.replace(QStringLiteral("&&"), placeholder).remove(QLatin1Char('&')).replace(placeholder, QStringLiteral("&"));
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

int WindowCrawler::run(QDialog& dialog)
{
    // If nothing accepts the dialog during the crawl, the result stays Rejected. A pressed button
    // that accepts or rejects it overwrites this value.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // An answer that returns true has already handled the dialog, so the dialog is only checked
    // and not gone through.
    if (!m_answer || !m_answer(dialog))
        visit(dialog);
    else
        check(dialog);
    dialog.hide();
    return dialog.result();
}

void WindowCrawler::visit(QWidget& window)
{
    check(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->window() != &window || !tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            check(window);
        }
        tabs->setCurrentIndex(current);
    }
    // The kind key is class, title and button count, e.g. "TFoo|Edit|5". Two windows that differ
    // in any of these are gone through separately.
    const QString kind = QString::fromLatin1(window.metaObject()->className()) + QLatin1Char('|')
        + window.windowTitle() + QLatin1Char('|') + QString::number(buttonsOf(window).size());
    // Qt's own dialogs (print preview, printer set-up) are only looked at.
    if (m_depth >= 4 || kind.startsWith(QLatin1Char('Q')) || m_explored.contains(kind))
        return;
    // The kind is recorded before goThrough(), so the same kind reopened from inside itself is
    // only visited and not gone through again.
    m_explored.insert(kind);
    ++m_depth;
    goThrough(window);
    --m_depth;
}

void WindowCrawler::check(QWidget& window)
{
    m_seen.insert(QString::fromLatin1(window.metaObject()->className()));
    // Each window is checked once per tab page and once per visit. Keeping faults in a set leaves
    // one line for each distinct fault.
    for (const QString& fault : testsupport::layoutFaults(window))
        m_faults.insert(QStringLiteral("[%1] %2 \"%3\": %4")
                            .arg(m_screen, QString::fromLatin1(window.metaObject()->className()),
                                 window.windowTitle(), fault));
    collectTexts(window);
}

void WindowCrawler::collectTexts(const QWidget& window)
{
    // Texts that are empty after readable() are dropped.
    const auto add = [this](const QString& text) {
        if (!readable(text).isEmpty())
            m_texts.insert(readable(text));
    };
    add(window.windowTitle());
    // What cannot be used does not count: a help page must not offer it.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A widget inside a disabled parent also reports itself disabled, so a disabled box hides
        // all of its captions.
        if (widget->window() != &window || !widget->isEnabled())
            continue;
        add(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(box->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(list->itemText(i));
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        add(action->text());
        add(action->toolTip());
    }
}

void WindowCrawler::goThrough(QWidget& window)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QList<QAction*> actions;
        leafActions(main->menuBar()->actions(), actions);
        for (QAction* action : actions)
            press(window, [action] { action->trigger(); });
    }
    // The buttons on every page of the window's tabs; a window that opens on its first tab
    // again after a button closed it gets its page chosen again before each press.
    QSet<QAbstractButton*> pressed;
    const auto pressShownButtons = [&](const QPointer<QTabWidget>& tabs, int page) {
        // buttonsOf() runs again on each page, so buttons shown only on that page are added.
        for (const QPointer<QAbstractButton>& button : buttonsOf(window)) {
            if (pressed.contains(button))
                continue;
            pressed.insert(button);
            // The pointers are tested inside the step because an earlier press may have deleted
            // the tab widget or the button.
            press(window, [button, tabs, page] {
                if (tabs)
                    tabs->setCurrentIndex(page);
                if (button && button->isVisible() && button->isEnabled())
                    button->click();
            });
        }
    };
    // A null tab widget means the buttons shown now are pressed without changing any page.
    pressShownButtons({}, 0);
    for (const QPointer<QTabWidget> tabs : window.findChildren<QTabWidget*>()) {
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            pressShownButtons(tabs, page);
        }
    }
    // A double-click on the first row opens it, as in every list.
    for (DataGrid* grid : window.findChildren<DataGrid*>()) {
        if (grid->window() != &window || grid->rowCount() == 0)
            continue;
        const auto& columns = grid->columns();
        // Passes row 1 and the 1-based index of the first column with a positive width. For
        // example, widths {0, 80, 120} give column 2.
        const auto shown = std::find_if(columns.begin(), columns.end(), [](const GridColumn& c) { return c.width > 0; });
        if (shown != columns.end())
            press(window, [grid, column = int(shown - columns.begin()) + 1] { doubleClickGrid(*grid, 1, column); });
    }
}

// Windows the press opens without a modal loop are visited and closed again, and a window
// the press closed is shown again for the next press.
void WindowCrawler::press(QWidget& window, const std::function<void()>& doIt)
{
    const QList<QWidget*> before = shownTopLevels();
    doIt();
    // Windows shown now but not before the press are new. Each one is visited one level deeper,
    // which bounds nested openings by the cap in visit().
    for (QWidget* opened : shownTopLevels()) {
        if (before.contains(opened))
            continue;
        ++m_depth;
        visit(*opened);
        --m_depth;
        opened->hide();
    }
    // A press that closed the window leaves it hidden, and buttonsOf() takes visible buttons only.
    // Showing it again keeps the remaining presses effective.
    if (!window.isVisible())
        window.show();
}
