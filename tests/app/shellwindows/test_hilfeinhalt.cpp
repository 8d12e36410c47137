/*
 * Tests the help window built on a program folder. It loads Doku/GB.html beside the program into
 * its text browser, maximized. Three tool buttons, found by object name, close it and move back
 * and forward through the browser history. Each test writes its pages into its own temporary
 * folder. Conditional passages in a page are kept or dropped according to the entries a
 * CommandTable registers.
 */
#include "app/help/THilfeInhaltForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Wraps the body in a minimal HTML page, written as UTF-8 so umlauts survive.
void writePage(const QString& path, const QString& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body>%1</body></html>").arg(body).toUtf8());
}

// QVERIFY can only return without a value, so a helper that returns a pointer aborts with qFatal
// when the button is absent.
QToolButton* button(const QWidget& window, const char* name)
{
    auto* found = window.findChild<QToolButton*>(QLatin1String(name));
    if (!found)
        qFatal("button %s missing", name);
    return found;
}

// A program folder whose name has a blank, with Doku/GB.html and a second page.
class HelpFolder {
public:
    // The temporary folder exists before this body runs, and it is removed with the object. The
    // start page links to Zwei.html by a relative name.
    HelpFolder()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Ihr Programm/Doku")));
        writeStart(QStringLiteral("Startseite Fassung A <a href=\"Zwei.html\">weiter</a>"));
        writePage(doku(QStringLiteral("Zwei.html")), QStringLiteral("Zweite Seite"));
    }

    QString programDir() const { return m_dir.filePath(QStringLiteral("Ihr Programm")); }
    QString doku(const QString& page) const { return programDir() + QStringLiteral("/Doku/") + page; }
    // Overwrites the start page, so a test can change the file after the form has loaded it.
    void writeStart(const QString& body) const { writePage(doku(QStringLiteral("GB.html")), body); }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestHilfeInhalt : public QObject {
    Q_OBJECT

private slots:
    void opensTheStartPageBesideTheProgram();
    void buttonsWithoutHistoryReload_data();
    void buttonsWithoutHistoryReload();
    void buttonsFollowTheHistory();
    void missingPageShowsAMessageAndTheWindowStaysUsable();
    void pagesTellOnlyOfTheWindowsTheProgramHas_data();
    void pagesTellOnlyOfTheWindowsTheProgramHas();
};

void TestHilfeInhalt::opensTheStartPageBesideTheProgram()
{
    HelpFolder folder;
    THilfeInhaltForm form(folder.programDir());
    // The source is the file URL of Doku/GB.html under the program folder, with the blank in the
    // folder name kept.
    QCOMPARE(form.browser()->source(), QUrl::fromLocalFile(folder.doku(QStringLiteral("GB.html"))));
    QVERIFY(form.browser()->toPlainText().contains(QStringLiteral("Startseite Fassung A")));
    QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
}

void TestHilfeInhalt::buttonsWithoutHistoryReload_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Zurück") << "SpeedButton2";
    QTest::newRow("Vor") << "SpeedButton3";
}

void TestHilfeInhalt::buttonsWithoutHistoryReload()
{
    QFETCH(QString, button);
    HelpFolder folder;
    THilfeInhaltForm form(folder.programDir());
    form.show();
    // The file changes after loading, so seeing version B proves the button reloads from disk when
    // there is no history to move through.
    folder.writeStart(QStringLiteral("Startseite Fassung B"));
    // The helper is qualified as ::button because the fetched string named button hides it.
    QTest::mouseClick(::button(form, button.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(form.browser()->toPlainText().contains(QStringLiteral("Startseite Fassung B")));
    QCOMPARE(form.browser()->source(), QUrl::fromLocalFile(folder.doku(QStringLiteral("GB.html"))));
}

void TestHilfeInhalt::buttonsFollowTheHistory()
{
    HelpFolder folder;
    THilfeInhaltForm form(folder.programDir());
    form.show();
    // A relative name resolves against the shown page, so Zwei.html is found in Doku and becomes a
    // history entry.
    form.browser()->setSource(QUrl(QStringLiteral("Zwei.html")));
    QVERIFY(form.browser()->toPlainText().contains(QStringLiteral("Zweite Seite")));

    QTest::mouseClick(button(form, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(form.browser()->toPlainText().contains(QStringLiteral("Startseite")));
    QTest::mouseClick(button(form, "SpeedButton3"), Qt::LeftButton);
    QVERIFY(form.browser()->toPlainText().contains(QStringLiteral("Zweite Seite")));
}

void TestHilfeInhalt::missingPageShowsAMessageAndTheWindowStaysUsable()
{
    QTemporaryDir empty;
    THilfeInhaltForm form(empty.path());
    form.show();
    // With no Doku folder, the browser shows a not-found message that names the expected start
    // page in the platform's separators.
    const QString text = form.browser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("nicht gefunden")));
    QVERIFY(text.contains(QDir::toNativeSeparators(THilfeInhaltForm::startPage(empty.path()))));

    QTest::mouseClick(button(form, "SpeedButton2"), Qt::LeftButton);
    QTest::mouseClick(button(form, "SpeedButton3"), Qt::LeftButton);
    // Back and forward must leave the message as it was rather than clearing it or failing.
    QCOMPARE(form.browser()->toPlainText(), text);

    // SpeedButton1 still closes the form after the load failed.
    QTest::mouseClick(button(form, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

void TestHilfeInhalt::pagesTellOnlyOfTheWindowsTheProgramHas_data()
{
    QTest::addColumn<bool>("doctors");
    QTest::addColumn<bool>("planner");
    QTest::newRow("neither") << false << false;
    QTest::newRow("doctors") << true << false;
    QTest::newRow("both") << true << true;
}

// A part of a page about a window is shown where the program has that window, on the start
// page as on a page reached by a link.
void TestHilfeInhalt::pagesTellOnlyOfTheWindowsTheProgramHas()
{
    QFETCH(bool, doctors);
    QFETCH(bool, planner);
    HelpFolder folder;
    // A passage between <!-- wenn X --> and <!-- ende X --> stays only when the table has an entry
    // named X. The markers are HTML comments, so a kept passage renders as plain text.
    folder.writeStart(QStringLiteral("<p>Immer da.</p><!-- wenn Arzt --><p>Die Ärzte.</p><!-- ende Arzt -->"
                                     "<p>Und <!-- wenn Terminplanung -->der Kalender und <!-- ende Terminplanung -->"
                                     "mehr.</p><a href=\"Zwei.html\">weiter</a>"));
    writePage(folder.doku(QStringLiteral("Zwei.html")),
              QStringLiteral("Seite zwei<!-- wenn Terminplanung -->, Kalender<!-- ende Terminplanung -->."));
    CommandTable table;
    // A command named Arzt and a shell window named Terminplanung are the two ways an entry gets
    // registered here. Their handlers do nothing.
    if (doctors)
        table.add(CommandKind::Uebersicht, QStringLiteral("Arzt"), [](QWidget*, const SignedInUser&, CommandKind) {});
    if (planner)
        table.addShellWindow(QStringLiteral("Terminplanung"), { [](QWidget*, const CommandTable&) { return nullptr; }, {} });

    THilfeInhaltForm form(folder.programDir(), table);
    const QString start = form.browser()->toPlainText();
    QVERIFY(start.contains(QStringLiteral("Immer da.")));
    QCOMPARE(start.contains(QStringLiteral("Die Ärzte.")), doctors);
    QVERIFY(start.contains(planner ? QStringLiteral("Und der Kalender und mehr.") : QStringLiteral("Und mehr.")));
    // No marker text may leak into the shown page.
    QVERIFY(!start.contains(QStringLiteral("wenn")));

    // The linked page is filtered too, so the filtering is not limited to the start page.
    form.browser()->setSource(QUrl(QStringLiteral("Zwei.html")));
    QCOMPARE(form.browser()->toPlainText(),
             planner ? QStringLiteral("Seite zwei, Kalender.") : QStringLiteral("Seite zwei."));
}

QTEST_MAIN(TestHilfeInhalt)
#include "test_hilfeinhalt.moc"
