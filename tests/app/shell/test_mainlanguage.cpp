/*
 * Tests how TMainForm switches all its captions between German and English. The switch is tried
 * from the language menu items and from the [SPRACHE] section of the ini at start-up. Helpers in
 * the anonymous namespace collect every caption by object name and list the captions that share an
 * access key, so the German and English versions can be compared. Each test gets a fresh
 * ProgramFolder and CommandTable in init. It builds its own window on the stack over them without
 * showing it. The last test checks that commands still pass their German item names to the
 * CommandTable when the window is in English.
 */
#include "ShellFixture.h"
#include "app/mainwindow/TMainForm.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace shelltest;

namespace {

// These are the three actions of the Arznei item, and every one must carry the same caption in
// each language.
const char* const arzneiItems[] = { "NeuArznei", "UebersichtHauptArznei", "BearbeitenHauptArznei" };

// The Alt key combination the & of a caption gives, empty without one.
QString accessKey(const QString& caption)
{
    // For example, "&Datei" gives "Alt+D", and a caption without an & gives an empty sequence,
    // which turns into an empty string.
    return QKeySequence::mnemonic(caption).toString();
}

// Every caption of the main window by object name: menus, items and large buttons.
QMap<QString, QString> captions(const TMainForm& main)
{
    // Keying by object name lets a German snapshot be matched against an English one; a later
    // entry with the same name replaces an earlier one.
    QMap<QString, QString> all;
    for (const QMenu* menu : main.findChildren<QMenu*>())
        all.insert(menu->objectName(), menu->title());
    // Actions without an object name cannot be matched across the two languages, so they are left
    // out.
    for (const QAction* action : main.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            all.insert(action->objectName(), action->text());
    for (const QPushButton* button : main.findChildren<QPushButton*>())
        all.insert(button->objectName(), button->text());
    return all;
}

// Captions that share an access key among those a user can reach at the same time.
QStringList clashes(const QStringList& reachable)
{
    QMap<QString, QString> byKey;
    QStringList found;
    for (const QString& caption : reachable) {
        const QString key = accessKey(caption);
        // Captions without an & cannot clash.
        if (key.isEmpty())
            continue;
        // For example, "&Datei" and then "&Drucken" both give Alt+D, which adds the entry Alt+D:
        // "&Datei" and "&Drucken".
        if (byKey.contains(key))
            found << QStringLiteral("%1: \"%2\" and \"%3\"").arg(key, byKey.value(key), caption);
        byKey.insert(key, caption);
    }
    return found;
}

// Only items a user can pick while the menu is open can clash, so separators, hidden items and
// disabled items are left out.
QStringList usableItems(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            items << action->text();
    return items;
}

} // namespace

// The main window's captions in German and English.
class TestMainLanguage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        m_table = std::make_unique<CommandTable>();
    }
    void cleanup()
    {
        m_table.reset();
        m_folder.reset();
    }

    void switchesToEnglishAndBack()
    {
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        // German is the language before any switch.
        expectLanguage(main, "Deutsch", "&Datei", "Arznei");

        // English1 and Deutsch1 are the language actions; switching back must bring back every
        // checked caption, not only the first switch.
        action(main, QStringLiteral("English1"))->trigger();
        expectLanguage(main, "English", "&File", "Medicament");

        action(main, QStringLiteral("Deutsch1"))->trigger();
        expectLanguage(main, "Deutsch", "&Datei", "Arznei");
    }

    void startsInTheLanguageOfTheSettings_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("datei");
        // With an empty ini the window falls back to German, and as soon as GB=JA is set English
        // wins, even when D=JA is also set.
        QTest::newRow("absent") << "" << "Deutsch" << "&Datei";
        QTest::newRow("D only") << "[SPRACHE]\nD=JA\nGB=NEIN\n" << "Deutsch" << "&Datei";
        QTest::newRow("D and GB") << "[SPRACHE]\nD=JA\nGB=JA\n" << "English" << "&File";
        QTest::newRow("GB only") << "[SPRACHE]\nD=NEIN\nGB=JA\n" << "English" << "&File";
    }
    void startsInTheLanguageOfTheSettings()
    {
        QFETCH(QString, ini);
        QFETCH(QString, language);
        QFETCH(QString, datei);
        // The ini must be written before the window is built, because the language is read when
        // the window is constructed.
        m_folder->writeIni(ini);
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        QCOMPARE(main.language(), language);
        QCOMPARE(control<QMenu>(main, QStringLiteral("Datei1"))->title(), datei);
        // The window title stays the same in both languages.
        QCOMPARE(main.windowTitle(), QStringLiteral("Ihr Salvoria"));
    }

    // A caption with an access key keeps one in English, and no two items of a menu share
    // one. In English neither do the menu bar and the large buttons beside it; in German
    // their given captions "B&earbeiten" and "&Eintrag bearbeiten" both take Alt+E.
    void accessKeysStayAndDoNotClash()
    {
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        const QMap<QString, QString> german = captions(main);
        main.setLanguage(QStringLiteral("English"));
        // Both snapshots come from the same window, taken before and after setLanguage.
        const QMap<QString, QString> english = captions(main);

        QStringList lost;
        // A name counts as lost when its German caption has an access key and its English caption
        // has none; a name with no English caption at all also counts, because value() returns an
        // empty string for it.
        for (auto caption = german.begin(); caption != german.end(); ++caption)
            if (!accessKey(caption.value()).isEmpty() && accessKey(english.value(caption.key())).isEmpty())
                lost << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(caption.key(), caption.value(),
                                                                    english.value(caption.key()));
        // Each lost caption appears on its own line of the failure message.
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));

        for (const QString& language : { QStringLiteral("Deutsch"), QStringLiteral("English") }) {
            main.setLanguage(language);
            QStringList found;
            // Each menu is checked on its own, because only the items of one open menu can be
            // reached together.
            for (const QMenu* menu : main.findChildren<QMenu*>())
                found << clashes(usableItems(*menu));
            if (language == QLatin1String("English")) {
                QStringList window;
                // The actions of the menu bar are the menu titles.
                for (const QAction* title : main.menuBar()->actions())
                    if (title->isVisible() && title->isEnabled())
                        window << title->text();
                for (const QPushButton* button : main.findChildren<QPushButton*>())
                    if (button->isEnabled())
                        window << button->text();
                found << clashes(window);
            }
            QVERIFY2(found.isEmpty(), qPrintable(language + QStringLiteral(": ") + found.join(QStringLiteral("; "))));
        }
    }

    void commandsKeepTheirTargetInEnglish()
    {
        CommandRecorder recorder;
        // The recorder entries are added before the window is built, so the window finds these
        // items available in the table.
        recorder.add(*m_table, CommandKind::Neu, QStringLiteral("Arznei"));
        recorder.add(*m_table, CommandKind::Bearbeiten, QStringLiteral("Geräte"));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        main.setLanguage(QStringLiteral("English"));

        // Actions are found by object name, which does not change with the language.
        action(main, QStringLiteral("NeuArznei"))->trigger();
        action(main, QStringLiteral("BearbeitenHilfsGeraete"))->trigger();

        QCOMPARE(recorder.calls().size(), 2);
        // The item that reaches the table is still the German key "Arznei", although the English
        // caption is "Medicament".
        QCOMPARE(recorder.calls()[0].item, QStringLiteral("Arznei"));
        QCOMPARE(recorder.calls()[1].item, QStringLiteral("Geräte"));
        QVERIFY(recorder.calls()[1].kind == CommandKind::Bearbeiten);
    }

private:
    static void expectLanguage(const TMainForm& main, const char* language, const char* datei, const char* arznei)
    {
        // QString::fromLatin1 is enough here, because every string passed to this helper is plain
        // ASCII.
        QCOMPARE(main.language(), QString::fromLatin1(language));
        QCOMPARE(control<QMenu>(main, QStringLiteral("Datei1"))->title(), QString::fromLatin1(datei));
        for (const char* item : arzneiItems)
            QCOMPARE(action(main, QString::fromLatin1(item))->text(), QString::fromLatin1(arznei));
        QCOMPARE(main.windowTitle(), QStringLiteral("Ihr Salvoria"));
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<CommandTable> m_table;
};

QTEST_MAIN(TestMainLanguage)
#include "test_mainlanguage.moc"
