// Every window the program builds, opened on the screens people use, shows all its controls
// whole and apart: nothing on top of another, nothing cut off by its window or its box,
// no window larger than the screen. One run per screen, named in SALVORIA_TEST_SCREEN
// ("1366x768@120": size in pixels and dpi); CTest lists the runs. The windows are found
// from the command table and the main window's menus and buttons, so a window added later
// is checked without a change here.

#include "../shell/ShellFixture.h"
#include "DoctorWorld.h"
#include "LayoutCheck.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"

#include "app/login/TLoginSVForm.h"
#include "app/mainwindow/TMainForm.h"
#include "app/startup/THinweis1Form.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "records/RecordWindows.h"
#include "widgets/Modal.h"
#include "widgets/grid/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <set>

using namespace shelltest;

namespace {

struct Screen {
    int width = 0;
    int height = 0;
    int dpi = 0;
    QString name() const { return QStringLiteral("%1x%2@%3").arg(width).arg(height).arg(dpi); }
};

Screen screenOf(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\d+)x(\d+)@(\d+)$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {};
    return { match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt() };
}

// Buttons Qt's composite controls keep inside (a tab bar's scroll arrows, a calendar's
// month buttons) are theirs, not the window's.
bool isOwnButton(const QAbstractButton* button, const QWidget& window)
{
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
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (action->menu())
            leafActions(action->menu()->actions(), leaves);
        else
            leaves << action;
    }
}

// Opens the windows: each modal window the program shows is checked, then every button in
// it is pressed (questions are answered No), so the windows behind those buttons are
// opened and checked in turn. Windows of the same kind are only gone through once.
class WindowCrawler final : public ModalHandler {
public:
    explicit WindowCrawler(const Screen& screen) : m_screen(screen) { }

    int run(QDialog& dialog) override
    {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        visit(dialog);
        dialog.hide();
        return dialog.result();
    }

    // Checks a shown window (on each page of its tabs), then goes through it.
    void visit(QWidget& window)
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
        const QString kind = QString::fromLatin1(window.metaObject()->className()) + QLatin1Char('|')
            + window.windowTitle() + QLatin1Char('|') + QString::number(buttonsOf(window).size());
        // Qt's own dialogs (print preview, printer set-up) are only looked at.
        if (m_depth >= 4 || kind.startsWith(QLatin1Char('Q')) || m_explored.contains(kind))
            return;
        m_explored.insert(kind);
        ++m_depth;
        goThrough(window);
        --m_depth;
    }

    QStringList faults() const { return m_faults.values(); }
    const QStringList& seen() const { return m_seen; }

private:
    void check(QWidget& window)
    {
        m_seen << QString::fromLatin1(window.metaObject()->className());
        for (const QString& fault : testsupport::layoutFaults(window))
            m_faults.insert(QStringLiteral("[%1] %2 \"%3\": %4")
                                .arg(m_screen.name(), QString::fromLatin1(window.metaObject()->className()),
                                     window.windowTitle(), fault));
    }

    static QList<QPointer<QAbstractButton>> buttonsOf(QWidget& window)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->window() == &window && button->isVisible() && button->isEnabled() && !button->isCheckable()
                && isOwnButton(button, window) && !opensMenu(button))
                buttons << button;
        return buttons;
    }

    void goThrough(QWidget& window)
    {
        if (auto* main = qobject_cast<QMainWindow*>(&window)) {
            QList<QAction*> actions;
            leafActions(main->menuBar()->actions(), actions);
            for (QAction* action : actions)
                press(window, [action] { action->trigger(); });
        }
        // The buttons on every page of the window's tabs.
        QSet<QAbstractButton*> pressed;
        const auto pressShownButtons = [&] {
            for (const QPointer<QAbstractButton>& button : buttonsOf(window)) {
                if (pressed.contains(button))
                    continue;
                pressed.insert(button);
                press(window, [button] {
                    if (button && button->isVisible() && button->isEnabled())
                        button->click();
                });
            }
        };
        pressShownButtons();
        for (const QPointer<QTabWidget> tabs : window.findChildren<QTabWidget*>()) {
            for (int page = 0; tabs && page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                pressShownButtons();
            }
        }
        // A double-click on the first row opens it, as in every list.
        for (DataGrid* grid : window.findChildren<DataGrid*>()) {
            if (grid->window() != &window || grid->rowCount() == 0)
                continue;
            const auto& columns = grid->columns();
            const auto shown = std::find_if(columns.begin(), columns.end(), [](const GridColumn& c) { return c.width > 0; });
            if (shown != columns.end())
                press(window, [grid, column = int(shown - columns.begin()) + 1] { doubleClickGrid(*grid, 1, column); });
        }
    }

    // Does what a user does; windows it opens without a modal loop are visited and closed
    // again, and a window the press closed is shown again for the next press.
    template <typename Press>
    void press(QWidget& window, Press doIt)
    {
        const QList<QWidget*> before = shownTopLevels();
        doIt();
        for (QWidget* opened : shownTopLevels()) {
            if (before.contains(opened))
                continue;
            ++m_depth;
            visit(*opened);
            --m_depth;
            opened->hide();
        }
        if (!window.isVisible())
            window.show();
    }

    Screen m_screen;
    int m_depth = 0;
    QSet<QString> m_explored;
    QSet<QString> m_faults;
    QStringList m_seen;
};

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

public:
    explicit TestWindowLayout(const Screen& screen) : m_screen(screen) { }

private slots:
    void theScreenIsTheOneAskedFor();
    void everyWindowShowsItsControlsWholeAndApart();
    void theLoginTitleStaysLargerThanItsText();

private:
    Screen m_screen;
};

void TestWindowLayout::theScreenIsTheOneAskedFor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Qt measures in device-independent pixels: a higher dpi setting leaves fewer of them.
    QCOMPARE(screen->size(), QSize(qRound(m_screen.width * 96.0 / m_screen.dpi), qRound(m_screen.height * 96.0 / m_screen.dpi)));
}

void TestWindowLayout::everyWindowShowsItsControlsWholeAndApart()
{
    ProgramFolder folder;
    testsupport::TestDatabase database;
    DataModules modules(database.params());
    {
        // One row in every record table, so the lists have a row to open.
        db::Transaction& scratch = modules.module3().IBTransaction1;
        db::Query tables(scratch, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS "
                                                 "where RDB$FIELD_NAME = 'GELOESCHT'"));
        tables.execute();
        QStringList names;
        while (tables.next())
            names << tables.text(0);
        for (const QString& table : names) {
            try {
                db::Query(scratch, QStringLiteral("insert into %1 default values").arg(table)).execute();
            } catch (const db::Error&) {
                // A table whose key is not drawn from a generator (the users) stays as it is.
            }
        }
        scratch.commitRetaining();
    }
    testsupport::ScriptedDialogs::Guard dialogs;
    auto* crawler = new WindowCrawler(m_screen);
    modal::setHandler(std::unique_ptr<ModalHandler>(crawler));

    for (QDialog* startWindow : std::initializer_list<QDialog*> { new THinweis1Form(folder.path()),
                                                                  new TLoginSVForm(folder.path()) }) {
        crawler->run(*startWindow);
        delete startWindow;
    }

    // The main window reaches the record windows through a table that notes what it opened.
    CommandTable registered;
    registerRecordWindows(registered);
    CommandTable table;
    std::set<std::pair<CommandKind, QString>> reached;
    for (const auto& [kind, item] : registered.commands())
        table.add(kind, item, [&, kind = kind, item = item](QWidget* parent, const SignedInUser& user, CommandKind) {
            if (reached.insert({ kind, item }).second)
                registered.run(kind, item, parent, user);
        });
    QSet<QString> shellReached;
    for (const QString& name : registered.shellCommands())
        table.addShellCommand(name, [&, name](QWidget* parent, const SignedInUser& user, CommandKind) {
            shellReached.insert(name);
            registered.runShellCommand(name, parent, user);
        });
    for (const QString& name : registered.shellWindows())
        table.addShellWindow(name, *registered.shellWindow(name));

    {
        TMainForm main(userWithAllRights(), folder.path(), table);
        main.showMaximized();
        crawler->visit(main);
    }
    const std::unique_ptr<ModalHandler> finished = modal::setHandler(nullptr); // the crawler, kept for its findings

    for (const auto& command : registered.commands())
        QVERIFY2(reached.count(command), qPrintable(QStringLiteral("never opened: %1").arg(command.second)));
    for (const QString& name : registered.shellCommands())
        QVERIFY2(shellReached.contains(name), qPrintable(name));
    QStringList kinds = crawler->seen();
    kinds.removeDuplicates();
    qInfo().noquote() << kinds.size() << "kinds of window checked:" << kinds.join(QStringLiteral(", "));
    const QStringList faults = crawler->faults();
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

void TestWindowLayout::theLoginTitleStaysLargerThanItsText()
{
    ProgramFolder folder;
    TLoginSVForm login(folder.path());
    login.show();
    QLabel* title = nullptr;
    QLabel* text = nullptr;
    for (QLabel* label : login.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Salvoria"))
            title = label;
        if (label->text() == QLatin1String("Benutzer-Name"))
            text = label;
    }
    QVERIFY(title && text);
    QVERIFY2(title->fontInfo().pixelSize() > text->fontInfo().pixelSize() * 3 / 2,
             qPrintable(QStringLiteral("title %1 px, text %2 px").arg(title->fontInfo().pixelSize())
                            .arg(text->fontInfo().pixelSize())));
    const QStringList faults = testsupport::layoutFaults(login);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[])
{
    const Screen screen = screenOf(qEnvironmentVariable("SALVORIA_TEST_SCREEN"));
    if (screen.width <= 0) {
        std::fprintf(stderr, "SALVORIA_TEST_SCREEN must name the screen, e.g. 1366x768@120\n");
        return 2;
    }
    // The offscreen platform takes its screen from a description file.
    QTemporaryDir dir;
    const QString description = dir.filePath(QStringLiteral("screen.json"));
    QFile file(description);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                              R"("logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .arg(screen.dpi)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.toUtf8());
    QApplication application(argc, argv);
    TestWindowLayout test(screen);
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_layout.moc"
