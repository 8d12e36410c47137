/*
 * Tests what each main-window menu item and large button does, using a CommandTable filled by
 * registerRecordWindows. A DataModules object over the test database and the ini, which turns off
 * the appointment preview, are set up once for the whole class. The table and CommandRecorder are
 * fresh for each test. In the tests, the ScriptedModal guard lists the class names of the modal
 * dialogs opened and hands each dialog to the next step queued with then(). The ScriptedDialogs
 * guard collects the messages shown. The CommandRecorder registers items in the table and keeps
 * the kind, item, parent and user of each call it receives.
 */
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "ShellFixture.h"
#include "TestDatabase.h"
#include "app/commands/CommandItems.h"
#include "app/mainwindow/TMainForm.h"
#include "app/panels/NavigationPanel.h"
#include "core/types/ArztType.h"
#include "data/DataModules.h"
#include "records/arzt/ArztWindows.h"
#include "records/RecordWindows.h"

#include "widgets/SharedPrinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolButton>

using namespace shelltest;

// This lets CommandKind serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(CommandKind)

namespace {

// The item texts of a menu, a separator as "-".
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

} // namespace

// The main window's menus and large buttons: what each command opens, with which inputs,
// and what stays out of reach.
class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The data modules live for the whole class and are released in cleanupTestCase.
        m_modules = std::make_unique<DataModules>(m_database.params());
        m_folder.writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n"));
    }
    void cleanupTestCase() { m_modules.reset(); }

    void init()
    {
        m_table = std::make_unique<CommandTable>();
        m_recorder = std::make_unique<CommandRecorder>();
        // A fresh table for each test keeps items registered by one test's recorder out of the
        // next test.
        registerRecordWindows(*m_table, m_folder.path());
    }
    void cleanup()
    {
        m_recorder.reset();
        m_table.reset();
    }

    void doctorCommandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("modus");
        // Modus 0 is new, 1 is edit and 2 is overview, as the doctor window reads them from
        // arztContext.
        QTest::newRow("Neu") << "NeuArzt" << "TArztNeuForm" << 0;
        QTest::newRow("Übersicht") << "UebersichtHauptArzt" << "TArztForm" << 2;
        QTest::newRow("Bearbeiten") << "BearbeitenHauptArzt" << "TArztForm" << 1;
    }
    void doctorCommandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(int, modus);
        TMainForm main(userWithAllRights(), m_folder.path(), *m_table);
        // Setting 9 and 42 beforehand shows that the command itself writes the modus, and for new
        // entries the id, before the window opens.
        arztContext().modus = 9;
        arztContext().id = 42;
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        int seenModus = -1;
        int seenId = -1;
        QWidget* owner = nullptr;
        // The step runs while the dialog is open, so it sees arztContext as the command left it,
        // along with the dialog's parent.
        modal->then([&](QDialog& opened) {
            seenModus = arztContext().modus;
            seenId = arztContext().id;
            owner = opened.parentWidget();
        });

        action(main, command)->trigger();

        QCOMPARE(modal->opened(), QStringList { window });
        QCOMPARE(seenModus, modus);
        // Only the new-entry command is expected to reset the id to 0; the other rows leave it
        // unchecked.
        if (modus == 0)
            QCOMPARE(seenId, 0);
        QCOMPARE(owner, &main);
        QVERIFY(dialogs->messages().isEmpty());
    }

    void recordMenusOfferEveryItemAndOnlyBuiltOnesWork_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QStringList>("items");
        // The Neu menu lists the main data items, then a separator, then the extra items for new
        // entries.
        const QStringList neu = commanditems::hauptdaten() + QStringList { "-" } + commanditems::neuZusatz();
        QTest::newRow("Neu") << "Neu1" << "Neu" << CommandKind::Neu << neu;
        QTest::newRow("Übersicht Hauptdaten") << "UebersichtHauptdaten" << "UebersichtHaupt" << CommandKind::Uebersicht
                                              << commanditems::hauptdaten();
        QTest::newRow("Übersicht Hilfsdaten") << "UebersichtHilfsdaten" << "UebersichtHilfs" << CommandKind::Uebersicht
                                              << commanditems::hilfsdaten();
        QTest::newRow("Bearbeiten Hauptdaten") << "BearbeitenHauptdaten" << "BearbeitenHaupt" << CommandKind::Bearbeiten
                                               << commanditems::hauptdaten();
        QTest::newRow("Bearbeiten Hilfsdaten") << "BearbeitenHilfsdaten" << "BearbeitenHilfs" << CommandKind::Bearbeiten
                                               << commanditems::hilfsdaten();
    }
    void recordMenusOfferEveryItemAndOnlyBuiltOnesWork()
    {
        QFETCH(QString, menu);
        QFETCH(QString, prefix);
        QFETCH(CommandKind, kind);
        QFETCH(QStringList, items);
        // Stand-ins that only note how they were opened.
        const QStringList recorded { QStringLiteral("Ereignis"), QStringLiteral("Wirkstoff"), QStringLiteral("Geräte") };
        for (const QString& item : recorded)
            m_recorder->add(*m_table, kind, item);
        const SignedInUser user = userWithAllRights();
        TMainForm main(user, m_folder.path(), *m_table);
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;

        // The menu's items must match the expected list in order, separators included.
        QCOMPARE(itemsOf(*control<QMenu>(main, menu)), items);
        for (const QString& item : items) {
            if (item == QLatin1String("-"))
                continue;
            // The object name combines the prefix and the item; for example, "UebersichtHaupt" and
            // "Arzt" give "UebersichtHauptArzt".
            QAction* command = action(main, commanditems::objectName(prefix, item));
            QVERIFY(command->isVisible());
            // An item is enabled exactly when the table has something registered for that kind and
            // item.
            QCOMPARE(command->isEnabled(), m_table->isAvailable(kind, item));
            const bool stoodIn = recorded.contains(item);
            // An enabled item that is not recorded must open its record window modally.
            const bool opensWindow = command->isEnabled() && !stoodIn;
            const qsizetype callsBefore = m_recorder->calls().size();
            const qsizetype windowsBefore = modal->opened().size();
            QWidget* owner = nullptr;
            if (opensWindow)
                modal->then([&owner](QDialog& window) { owner = window.parentWidget(); });

            command->trigger();

            // A recorded item adds exactly one call; a disabled item adds neither a call nor a
            // window.
            QCOMPARE(m_recorder->calls().size(), callsBefore + (stoodIn ? 1 : 0));
            QCOMPARE(modal->opened().size(), windowsBefore + (opensWindow ? 1 : 0));
            QCOMPARE(modal->pendingSteps(), 0);
            if (opensWindow)
                QCOMPARE(owner, &main);
        }

        QVERIFY(dialogs->messages().isEmpty());
        // Every recorded call carries the row's kind, the main window as parent and the signed-in
        // user.
        for (const RecordedCall& call : m_recorder->calls()) {
            QCOMPARE(call.kind, kind);
            QCOMPARE(call.parent, &main);
            QVERIFY(sameUser(call.user, user));
        }
    }

    void itemsOfUnbuiltWindowsAreDisabledAndDoNothing_data()
    {
        QTest::addColumn<QString>("command");
        // These items exist in the menus, but a table with only the doctor windows registered has
        // nothing for them.
        for (const char* command : { "NeuArznei", "NeuBenutzer", "UebersichtHauptPatient", "BearbeitenHauptKosten",
                                     "UebersichtHilfsWirkstoff", "BearbeitenHilfsLiteratur" })
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void itemsOfUnbuiltWindowsAreDisabledAndDoNothing()
    {
        QFETCH(QString, command);
        CommandTable onlyDoctors;
        registerArztWindows(onlyDoctors);
        TMainForm main(userWithAllRights(), m_folder.path(), onlyDoctors);
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        QAction* item = action(main, command);
        QVERIFY(item->isVisible());
        QVERIFY(!item->isEnabled());

        item->trigger();

        QVERIFY(modal->opened().isEmpty());
        // A disabled item opens no window and shows no message either.
        QVERIFY(dialogs->shown().isEmpty());
        // NeuArzt stays enabled, which shows that items are disabled one by one according to the
        // table.
        QVERIFY(action(main, QStringLiteral("NeuArzt"))->isEnabled());
    }

    void unusableItemsStayUnusable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("visible");
        // The first group is hidden, and the second group is visible but disabled.
        for (const char* hidden : { "Oeffnen1", "Speichern1", "SpeichernUnter1", "ThemenbezogeneHilfe1", "InternetUpdate1" })
            QTest::newRow(hidden) << QString::fromLatin1(hidden) << false;
        for (const char* disabled : { "Drucken1", "Rueckgaengig1", "Ausschneiden1", "Kopieren1", "Einfuegen1",
                                      "Nebeneinander1", "Ueberlappend1", "AllesAnordnen1" })
            QTest::newRow(disabled) << QString::fromLatin1(disabled) << true;
    }
    void unusableItemsStayUnusable()
    {
        QFETCH(QString, item);
        QFETCH(bool, visible);
        TMainForm main(userWithAllRights(), m_folder.path(), *m_table);
        QAction* command = action(main, item);
        // The state is checked once in the starting language and again after switching to English,
        // so a language change must not show or enable these items.
        for (const QString& language : { QStringLiteral("English"), QStringLiteral("Deutsch") }) {
            QCOMPARE(command->isVisible(), visible);
            QVERIFY(!command->isEnabled());
            main.setLanguage(language);
        }
    }

    void largeButtonShowsOnePanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<QString>("caption");
        // The expected panel captions begin with two spaces.
        QTest::newRow("Neuer Eintrag") << "BitBtn1" << "TPOPUP_NEUFrm" << "  Neuer Eintrag";
        QTest::newRow("Eintrag bearbeiten") << "BitBtn2" << "TPOPUP_EDITFrm" << "  Eintrag bearbeiten";
        QTest::newRow("Übersicht") << "BitBtn3" << "TPopup_ReviewFrm" << "  Übersicht";
    }
    void largeButtonShowsOnePanel()
    {
        QFETCH(QString, button);
        QFETCH(QString, panelClass);
        QFETCH(QString, caption);
        TMainForm main(userWithAllRights(), m_folder.path(), *m_table);
        auto* large = control<QPushButton>(main, button);

        large->click();
        // After the first click, exactly one panel exists as a child of the main window.
        const QList<NavigationPanel*> first = main.findChildren<NavigationPanel*>();
        QCOMPARE(first.size(), 1);
        NavigationPanel* panel = first.first();
        QCOMPARE(QString::fromLatin1(panel->metaObject()->className()), panelClass);
        QCOMPARE(panel->windowTitle(), caption);
        QVERIFY(panel->isVisible());
        // After the panel is closed, two more clicks must reuse the same panel object and show it
        // again, instead of creating a second one.
        panel->close();
        large->click();
        large->click();

        QCOMPARE(main.findChildren<NavigationPanel*>(), QList<NavigationPanel*> { panel });
        QVERIFY(panel->isVisible());
    }

    void creatingNeedsItsRight_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("fromPanel");
        QTest::addColumn<QString>("refusal");
        // Each item has its own refusal text, but it is expected only in the rows without the
        // right.
        const QString patient = QStringLiteral("Sie haben keine Rechte, Patienten anzulegen - Abbruch!");
        const QString benutzer = QStringLiteral("Sie haben keine Rechte, Benutzer anzulegen - Abbruch!");
        for (const bool fromPanel : { false, true }) {
            const char* source = fromPanel ? "panel" : "menu";
            QTest::addRow("Patient without right, %s", source) << "Patient" << false << fromPanel << patient;
            QTest::addRow("Patient with right, %s", source) << "Patient" << true << fromPanel << patient;
            QTest::addRow("Benutzer without right, %s", source) << "Benutzer" << false << fromPanel << benutzer;
            QTest::addRow("Benutzer with right, %s", source) << "Benutzer" << true << fromPanel << benutzer;
        }
    }
    void creatingNeedsItsRight()
    {
        QFETCH(QString, item);
        QFETCH(bool, granted);
        QFETCH(bool, fromPanel);
        QFETCH(QString, refusal);
        // The item is registered so that a permitted creation shows up as one recorded call.
        m_recorder->add(*m_table, CommandKind::Neu, item);
        SignedInUser user = userWithAllRights();
        // Only the right under test is changed; every other right stays granted.
        if (item == QLatin1String("Patient"))
            user.RechtPatient = granted;
        else
            user.RechtBenutzer = granted;
        TMainForm main(user, m_folder.path(), *m_table);
        testsupport::ScriptedDialogs::Guard dialogs;

        if (fromPanel) {
            control<QPushButton>(main, QStringLiteral("BitBtn1"))->click();
            // The Neu panel's item buttons are named "Button" followed by the item, for example
            // "ButtonPatient".
            auto* panel = control<TPOPUP_NEUFrm>(main, QStringLiteral("POPUP_NEUFrm"));
            control<QPushButton>(*panel, QStringLiteral("Button") + item)->click();
            // The panel closes after the click, whether or not creation is refused.
            QVERIFY(!panel->isVisible());
        } else {
            action(main, QStringLiteral("Neu") + item)->trigger();
        }

        // A refusal means no call and exactly one message with the refusal text; a granted right
        // means one call and no message.
        QCOMPARE(m_recorder->calls().size(), granted ? 1 : 0);
        QCOMPARE(dialogs->messages(), granted ? QStringList() : QStringList { refusal });
    }

    // "Drucker einrichten" and "Druckereinstellungen": the printer is chosen first, then
    // the page of the printer chosen; leaving the printer dialog leaves the page alone.
    void printerSetUpChoosesThePrinterThenItsPage_data()
    {
        QTest::addColumn<bool>("speedButton");
        QTest::addColumn<bool>("taken");
        QTest::newRow("menu, taken") << false << true;
        QTest::newRow("menu, left") << false << false;
        QTest::newRow("speed button, taken") << true << true;
        QTest::newRow("speed button, left") << true << false;
    }
    void printerSetUpChoosesThePrinterThenItsPage()
    {
        QFETCH(bool, speedButton);
        QFETCH(bool, taken);
        TMainForm main(userWithAllRights(), m_folder.path(), *m_table);
        testsupport::ScriptedModal::Guard modal;
        QStringList printers;
        QString takeButton;
        // The first step gets the print dialog, which must work on the shared printer.
        modal->then([&](QDialog& dialog) {
            auto* choice = qobject_cast<QPrintDialog*>(&dialog);
            QVERIFY(choice);
            QCOMPARE(choice->printer(), &sharedPrinter());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucker einrichten"));
            // The list of printers the user chooses from.
            for (const QComboBox* list : dialog.findChildren<QComboBox*>())
                if (list->objectName() == QLatin1String("printers"))
                    for (int i = 0; i < list->count(); ++i)
                        printers << list->itemText(i);
            takeButton = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
            // Accepting here lets the second step run, while rejecting ends the command after the
            // printer dialog.
            dialog.done(taken ? QDialog::Accepted : QDialog::Rejected);
        });
        // This step is only reached when the printer dialog was accepted, and it must then work on
        // the same shared printer.
        modal->then([&](QDialog& dialog) {
            auto* page = qobject_cast<QPageSetupDialog*>(&dialog);
            QVERIFY(page);
            QCOMPARE(page->printer(), &sharedPrinter());
            dialog.accept();
        });

        if (speedButton)
            control<QToolButton>(main, QStringLiteral("SpeedButton5"))->click();
        else
            action(main, QStringLiteral("DruckerEinrichten1"))->trigger();

        QVERIFY2(!printers.isEmpty(), "no printer to choose from");
        QCOMPARE(takeButton, QStringLiteral("OK"));
        // When the printer dialog is left, only QPrintDialog is opened and the page step stays
        // unused.
        const QStringList expected = taken ? QStringList { QStringLiteral("QPrintDialog"), QStringLiteral("QPageSetupDialog") }
                                           : QStringList { QStringLiteral("QPrintDialog") };
        QCOMPARE(modal->opened(), expected);
    }

private:
    testsupport::TestDatabase m_database;
    std::unique_ptr<DataModules> m_modules;
    ProgramFolder m_folder;
    std::unique_ptr<CommandTable> m_table;
    std::unique_ptr<CommandRecorder> m_recorder;
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
