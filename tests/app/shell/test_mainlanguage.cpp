#include "ShellFixture.h"
#include "app/mainwindow/TMainForm.h"

#include <QMenu>

using namespace shelltest;

namespace {

const char* const arzneiItems[] = { "NeuArznei", "UebersichtHauptArznei", "BearbeitenHauptArznei" };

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
        expectLanguage(main, "Deutsch", "&Datei", "Arznei");

        action(main, QStringLiteral("English1"))->trigger();
        expectLanguage(main, "English", "File", "Medicament");

        action(main, QStringLiteral("Deutsch1"))->trigger();
        expectLanguage(main, "Deutsch", "&Datei", "Arznei");
    }

    void startsInTheLanguageOfTheSettings_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("datei");
        QTest::newRow("absent") << "" << "Deutsch" << "&Datei";
        QTest::newRow("D only") << "[SPRACHE]\nD=JA\nGB=NEIN\n" << "Deutsch" << "&Datei";
        QTest::newRow("D and GB") << "[SPRACHE]\nD=JA\nGB=JA\n" << "English" << "File";
        QTest::newRow("GB only") << "[SPRACHE]\nD=NEIN\nGB=JA\n" << "English" << "File";
    }
    void startsInTheLanguageOfTheSettings()
    {
        QFETCH(QString, ini);
        QFETCH(QString, language);
        QFETCH(QString, datei);
        m_folder->writeIni(ini);
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        QCOMPARE(main.language(), language);
        QCOMPARE(control<QMenu>(main, QStringLiteral("Datei1"))->title(), datei);
        QCOMPARE(main.windowTitle(), QStringLiteral("Ihr Salvoria"));
    }

    void commandsKeepTheirTargetInEnglish()
    {
        CommandRecorder recorder;
        recorder.add(*m_table, CommandKind::Neu, QStringLiteral("Arznei"));
        recorder.add(*m_table, CommandKind::Bearbeiten, QStringLiteral("Geräte"));
        TMainForm main(userWithAllRights(), m_folder->path(), *m_table);
        main.setLanguage(QStringLiteral("English"));

        action(main, QStringLiteral("NeuArznei"))->trigger();
        action(main, QStringLiteral("BearbeitenHilfsGeraete"))->trigger();

        QCOMPARE(recorder.calls().size(), 2);
        QCOMPARE(recorder.calls()[0].item, QStringLiteral("Arznei"));
        QCOMPARE(recorder.calls()[1].item, QStringLiteral("Geräte"));
        QVERIFY(recorder.calls()[1].kind == CommandKind::Bearbeiten);
    }

private:
    static void expectLanguage(const TMainForm& main, const char* language, const char* datei, const char* arznei)
    {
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
