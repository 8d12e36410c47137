// Every window the program builds, opened on the screens people use, shows all its controls
// whole and apart: nothing on top of another, nothing cut off by its window or its box,
// no window larger than the screen. One run per screen, named in SALVORIA_TEST_SCREEN
// ("1366x768@120": size in pixels and dpi); CTest lists the runs. The windows are found
// through the sign-in, the command table and the main window's menus and buttons, so a
// window added later is checked without a change here. The help pages name only captions
// these windows show.

#include "../shell/ShellFixture.h"
#include "LayoutCheck.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WindowCrawler.h"

#include "app/help/HelpPages.h"
#include "app/login/TLoginSVForm.h"
#include "app/mainwindow/TMainForm.h"
#include "app/startup/Startup.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "records/RecordWindows.h"
#include "widgets/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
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

// One row in every record table, so the lists have a row to open.
void addRowEverywhere(DataModules& modules)
{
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

// The user signs in with the default account.
bool signInAsDefaultUser(QDialog& window)
{
    if (!qobject_cast<TLoginSVForm*>(&window))
        return false;
    control<QLineEdit>(window, QStringLiteral("Edit2"))->setText(QStringLiteral("salvoria"));
    control<QLineEdit>(window, QStringLiteral("Edit1"))->setText(QStringLiteral("salvoria"));
    control<QAbstractButton>(window, QStringLiteral("Button1"))->click();
    return true;
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

public:
    explicit TestWindowLayout(const Screen& screen) : m_screen(screen) { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theScreenIsTheOneAskedFor();
    void everyRegisteredWindowIsReached();
    void everyWindowShowsItsControlsWholeAndApart();
    void theLoginTitleStaysLargerThanItsText();
    void theHelpNamesOnlyCaptionsTheWindowsShow();

private:
    Screen m_screen;
    ProgramFolder m_folder;
    testsupport::TestDatabase m_database;
    CommandTable m_registered;
    std::set<std::pair<CommandKind, QString>> m_reached;
    QSet<QString> m_shellReached;
    std::unique_ptr<ModalHandler> m_crawl;
    WindowCrawler* m_crawler = nullptr;
};

void TestWindowLayout::initTestCase()
{
    testsupport::ScriptedDialogs::Guard dialogs;
    m_crawler = new WindowCrawler(m_screen.name());
    modal::setHandler(std::unique_ptr<ModalHandler>(m_crawler));

    // The windows of the start: the notice, the sign-in and what follows it.
    m_folder.writeIni(QStringLiteral("[PFAD]\nIBPfad=%1\n[DATENBANK]\nBenutzer=SYSDBA\nKennwort=masterkey\n")
                          .arg(m_database.path()));
    m_crawler->setAnswer(signInAsDefaultUser);
    Startup(m_folder.path()).signIn();
    m_crawler->setAnswer({});

    // Everything the main window reaches, through a table that notes what it opened.
    DataModules modules(m_database.params());
    addRowEverywhere(modules);
    registerRecordWindows(m_registered, m_folder.path());
    CommandTable table;
    for (const auto& [kind, item] : m_registered.commands())
        table.add(kind, item, [this, kind = kind, item = item](QWidget* parent, const SignedInUser& user, CommandKind) {
            if (m_reached.insert({ kind, item }).second)
                m_registered.run(kind, item, parent, user);
        });
    for (const QString& name : m_registered.shellCommands())
        table.addShellCommand(name, [this, name](QWidget* parent, const SignedInUser& user, CommandKind) {
            m_shellReached.insert(name);
            m_registered.runShellCommand(name, parent, user);
        });
    for (const QString& name : m_registered.shellWindows())
        table.addShellWindow(name, *m_registered.shellWindow(name));
    {
        TMainForm main(userWithAllRights(), m_folder.path(), table);
        main.showMaximized();
        m_crawler->visit(main);
    }
    m_crawl = modal::setHandler(nullptr); // the crawler, kept for its findings

    QStringList kinds = m_crawler->seen();
    kinds.sort();
    qInfo().noquote() << kinds.size() << "kinds of window checked:" << kinds.join(QStringLiteral(", "));
}

void TestWindowLayout::cleanupTestCase()
{
    m_crawl.reset();
}

void TestWindowLayout::theScreenIsTheOneAskedFor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // Qt measures in device-independent pixels: a higher dpi setting leaves fewer of them.
    QCOMPARE(screen->size(),
             QSize(qRound(m_screen.width * 96.0 / m_screen.dpi), qRound(m_screen.height * 96.0 / m_screen.dpi)));
}

void TestWindowLayout::everyRegisteredWindowIsReached()
{
    for (const auto& command : m_registered.commands())
        QVERIFY2(m_reached.count(command), qPrintable(QStringLiteral("never opened: %1").arg(command.second)));
    for (const QString& name : m_registered.shellCommands())
        QVERIFY2(m_shellReached.contains(name), qPrintable(name));
    for (const char* start : { "THinweis1Form", "TLoginSVForm", "TKennwortAendernForm", "TMainForm" })
        QVERIFY2(m_crawler->seen().contains(QString::fromLatin1(start)), start);
}

void TestWindowLayout::everyWindowShowsItsControlsWholeAndApart()
{
    QStringList faults = m_crawler->faults();
    faults.sort();
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

void TestWindowLayout::theLoginTitleStaysLargerThanItsText()
{
    TLoginSVForm login(m_folder.path());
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
             qPrintable(QStringLiteral("title %1 px, text %2 px")
                            .arg(title->fontInfo().pixelSize())
                            .arg(text->fontInfo().pixelSize())));
    const QStringList faults = testsupport::layoutFaults(login);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every caption the help quotes („…“) on the pages a user reaches from its start page is
// shown by a window of the program as it is built.
void TestWindowLayout::theHelpNamesOnlyCaptionsTheWindowsShow()
{
    const QDir doku(QStringLiteral(SALVORIA_DOKU_DIR));
    const auto offers = [this](const QString& name) { return m_registered.offers(name); };
    static const QRegularExpression link(QStringLiteral(R"(href="([^"#]+\.html))"));
    static const QRegularExpression quoted(QStringLiteral("„([^“]+)“"));
    QStringList pages { QStringLiteral("GB.html") };
    QStringList unknown;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QFile file(doku.filePath(pages[i]));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString html = shownHelpPage(QString::fromUtf8(file.readAll()), offers);
        for (auto found = link.globalMatch(html); found.hasNext();) {
            const QString page = found.next().captured(1);
            if (!pages.contains(page))
                pages << page;
        }
        QTextDocument document;
        document.setHtml(html);
        for (auto found = quoted.globalMatch(document.toPlainText()); found.hasNext();) {
            const QString caption = readable(found.next().captured(1));
            if (!m_crawler->texts().contains(caption))
                unknown << QStringLiteral("%1: „%2“").arg(pages[i], caption);
        }
    }
    unknown.removeDuplicates();
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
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
