/*
 * Tests the three navigation panels that the large buttons BitBtn1, BitBtn2 and BitBtn3 open on
 * the main window. The data modules and the ini are set up once for the class. init builds a fresh
 * table with the record windows and four recorder entries, then builds the main window over that
 * table. openPanel clicks a large button and returns the panel it shows, found by object name.
 * Tests that depend on focus call showMain first and wait for activation, because the panels'
 * closing rules depend on which window is active.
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
#include "records/RecordWindows.h"

#include <QPushButton>
#include <QTabWidget>

using namespace shelltest;

Q_DECLARE_METATYPE(CommandKind)

namespace {

QStringList buttonNames(const NavigationPanel& panel, bool onlyEnabled)
{
    QStringList names;
    // BitBtnBeenden is not an item button, so it is left out; sorting makes the comparison
    // independent of the order of the children.
    for (const QPushButton* button : panel.findChildren<QPushButton*>()) {
        if (button->objectName() != QLatin1String("BitBtnBeenden") && (button->isEnabled() || !onlyEnabled))
            names << button->objectName();
    }
    names.sort();
    return names;
}

} // namespace

// The three navigation panels: their buttons, what a button runs and when a panel closes.
class TestPanels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_modules = std::make_unique<DataModules>(m_database.params());
        // The appointment list at start would cover the panels.
        m_folder.writeIni(QStringLiteral("[TERMINANZEIGE]\nTerminVorschau=NEIN\n"));
    }
    void cleanupTestCase() { m_modules.reset(); }

    void init()
    {
        m_table = std::make_unique<CommandTable>();
        m_recorder = std::make_unique<CommandRecorder>();
        registerRecordWindows(*m_table, m_folder.path());
        // Windows that are not built yet in the program, standing in for built ones here.
        m_recorder->add(*m_table, CommandKind::Neu, QStringLiteral("Geräte"));
        m_recorder->add(*m_table, CommandKind::Bearbeiten, QStringLiteral("Mehrwertsteuer"));
        m_recorder->add(*m_table, CommandKind::Uebersicht, QStringLiteral("Mehrwertsteuer"));
        m_recorder->add(*m_table, CommandKind::Uebersicht, QStringLiteral("Informationsherkunft"));
        // The main window is built only after the table and the recorder entries are complete.
        m_main = std::make_unique<TMainForm>(userWithAllRights(), m_folder.path(), *m_table);
    }
    void cleanup()
    {
        // The main window goes first, because it was built over the table, which is released after
        // it.
        m_main.reset();
        m_recorder.reset();
        m_table.reset();
    }

    void planungIsNeverVisible_data()
    {
        QTest::addColumn<QString>("largeButton");
        QTest::addColumn<QString>("panelName");
        QTest::newRow("Neuer Eintrag") << "BitBtn1" << "POPUP_NEUFrm";
        QTest::newRow("Eintrag bearbeiten") << "BitBtn2" << "POPUP_EDITFrm";
        QTest::newRow("Übersicht") << "BitBtn3" << "Popup_ReviewFrm";
    }
    void planungIsNeverVisible()
    {
        QFETCH(QString, largeButton);
        QFETCH(QString, panelName);
        showMain();
        NavigationPanel* panel = openPanel(largeButton, panelName);
        auto* planung = control<QPushButton>(*panel, QStringLiteral("ButtonPlanung"));
        auto* tabs = control<QTabWidget>(*panel, QStringLiteral("PageControl1"));
        // Planung must stay hidden on both tabs, tried in the order 1 and then 0.
        for (int tab : { 1, 0 }) {
            tabs->setCurrentIndex(tab);
            QVERIFY(!planung->isVisible());
        }
        // A visible ButtonArzt shows that the panel itself is on screen, so the hidden Planung
        // button is not explained by a hidden panel.
        QVERIFY(control<QPushButton>(*panel, QStringLiteral("ButtonArzt"))->isVisible());
    }

    void panelOffersItsButtonsAndOnlyBuiltOnesWork_data()
    {
        QTest::addColumn<QString>("largeButton");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QStringList>("buttons");
        // An "=" splits a caption from its table item when the two differ; for example,
        // "MWSt-Sätze=Mehrwertsteuer" gives the caption "MWSt-Sätze" and the item
        // "Mehrwertsteuer".
        const QStringList neu { "Arznei", "Krankenkasse", "Arzt", "Lieferant", "Hausapotheke", "Messwerte",
                                "Hersteller", "Patient", "Kosten", "Therapie", "Krankenhaus", "Therapeut",
                                "Ereignis", "Planung", "Ansprechpartner", "Geräte", "Literatur", "Benutzer" };
        const QStringList lists { "Arznei", "Arzt", "Therapie", "Ereignis", "Hausapotheke", "Hersteller",
                                  "Krankenhaus", "Krankenkasse", "Lieferant", "Messwerte", "Patient", "Planung",
                                  "Therapeut", "Kosten", "Abteilung", "Anrede", "Ansprechpartner", "Anwendung",
                                  "Benutzer", "Briefanrede", "Diagnose", "Einheiten", "Facharzt", "Fachgebiet",
                                  "Funktion", "Geräte", "Info-Herkunft=Informationsherkunft", "Land", "Literatur",
                                  "MWSt-Sätze=Mehrwertsteuer", "Namenszusatz", "Postleitdaten", "Titel",
                                  "Verpackungsart", "Wirkstoff", "Änderungsprotokoll", "Körperbereich" };
        QTest::newRow("Neuer Eintrag") << "BitBtn1" << "POPUP_NEUFrm" << CommandKind::Neu << neu;
        QTest::newRow("Eintrag bearbeiten") << "BitBtn2" << "POPUP_EDITFrm" << CommandKind::Bearbeiten << lists;
        QTest::newRow("Übersicht") << "BitBtn3" << "Popup_ReviewFrm" << CommandKind::Uebersicht << lists;
    }
    void panelOffersItsButtonsAndOnlyBuiltOnesWork()
    {
        QFETCH(QString, largeButton);
        QFETCH(QString, panelName);
        QFETCH(CommandKind, kind);
        QFETCH(QStringList, buttons);
        NavigationPanel* panel = openPanel(largeButton, panelName);

        QStringList expectedNames;
        QStringList expectedEnabled;
        for (const QString& button : buttons) {
            // section(0, 0) takes the text before the first "=", or the whole string when it has
            // none.
            const QString caption = button.section(QLatin1Char('='), 0, 0);
            const QString item = button.contains(QLatin1Char('=')) ? button.section(QLatin1Char('='), 1) : caption;
            const QString name = commanditems::objectName(QStringLiteral("Button"), caption);
            expectedNames << name;
            QCOMPARE(control<QPushButton>(*panel, name)->text(), caption);
            // A button is expected to be enabled exactly when the table has something for the
            // panel's kind and the button's item.
            if (m_table->isAvailable(kind, item))
                expectedEnabled << name;
        }
        expectedNames.sort();
        expectedEnabled.sort();
        // First every button is compared, Planung included; then only the enabled ones.
        QCOMPARE(buttonNames(*panel, false), expectedNames);
        QCOMPARE(buttonNames(*panel, true), expectedEnabled);
        QVERIFY(expectedEnabled.contains(QStringLiteral("ButtonArzt")));
    }

    void doctorButtonOpensTheDoctorWindowInThePanelsMode_data()
    {
        QTest::addColumn<QString>("largeButton");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("modus");
        QTest::newRow("Neuer Eintrag") << "BitBtn1" << "POPUP_NEUFrm" << "TArztNeuForm" << 0;
        QTest::newRow("Eintrag bearbeiten") << "BitBtn2" << "POPUP_EDITFrm" << "TArztForm" << 1;
        QTest::newRow("Übersicht") << "BitBtn3" << "Popup_ReviewFrm" << "TArztForm" << 2;
    }
    void doctorButtonOpensTheDoctorWindowInThePanelsMode()
    {
        QFETCH(QString, largeButton);
        QFETCH(QString, panelName);
        QFETCH(QString, window);
        QFETCH(int, modus);
        showMain();
        NavigationPanel* panel = openPanel(largeButton, panelName);
        // Setting 9 beforehand shows that the panel writes its own modus before the doctor window
        // opens.
        arztContext().modus = 9;
        testsupport::ScriptedDialogs::Guard dialogs;
        testsupport::ScriptedModal::Guard modal;
        int seenModus = -1;
        modal->then([&](QDialog&) { seenModus = arztContext().modus; });

        control<QPushButton>(*panel, QStringLiteral("ButtonArzt"))->click();

        QCOMPARE(modal->opened(), QStringList { window });
        QCOMPARE(seenModus, modus);
        QVERIFY(!panel->isVisible());
        QVERIFY(dialogs->messages().isEmpty());
    }

    void buttonRunsWithThePanelsKindAndUserThenCloses_data()
    {
        QTest::addColumn<QString>("largeButton");
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<CommandKind>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::newRow("Neuer Eintrag") << "BitBtn1" << "POPUP_NEUFrm" << CommandKind::Neu << "ButtonGeraete" << "Geräte";
        QTest::newRow("Eintrag bearbeiten") << "BitBtn2" << "POPUP_EDITFrm" << CommandKind::Bearbeiten
                                            << "ButtonMWStSaetze" << "Mehrwertsteuer";
        QTest::newRow("Übersicht") << "BitBtn3" << "Popup_ReviewFrm" << CommandKind::Uebersicht
                                   << "ButtonInfoHerkunft" << "Informationsherkunft";
    }
    void buttonRunsWithThePanelsKindAndUserThenCloses()
    {
        QFETCH(QString, largeButton);
        QFETCH(QString, panelName);
        QFETCH(CommandKind, kind);
        QFETCH(QString, button);
        QFETCH(QString, item);
        showMain();
        NavigationPanel* panel = openPanel(largeButton, panelName);
        // The panel starts with the main window's user.
        QVERIFY(sameUser(panel->user(), m_main->user()));
        // This different user, with the id "7" and only RechtKosten set, shows that the call takes
        // the panel's own user and not the main window's.
        SignedInUser panelCopy;
        panelCopy.BenutzerPIDNR = QStringLiteral("7");
        panelCopy.RechtKosten = true;
        panel->setUser(panelCopy);

        control<QPushButton>(*panel, button)->click();

        QCOMPARE(m_recorder->calls().size(), 1);
        const RecordedCall& call = m_recorder->calls().first();
        QVERIFY(call.kind == kind);
        QCOMPARE(call.item, item);
        QVERIFY(sameUser(call.user, panelCopy));
        QVERIFY(!panel->isVisible());

        // Opening the panel again through the large button gives it the main window's user once
        // more.
        control<QPushButton>(*m_main, largeButton)->click();
        QVERIFY(panel->isVisible());
        QVERIFY(sameUser(panel->user(), m_main->user()));
    }

    void newEntryPanelClosesOnABackgroundClick()
    {
        showMain();
        NavigationPanel* panel = openPanel(QStringLiteral("BitBtn1"), QStringLiteral("POPUP_NEUFrm"));
        // The point (2, 2) on Panel1 lies on the background, away from any item button.
        QTest::mouseClick(control<QWidget>(*panel, QStringLiteral("Panel1")), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!panel->isVisible());
        QVERIFY(m_recorder->calls().isEmpty());
    }

    void reviewPanelStaysUntilBeenden()
    {
        showMain();
        NavigationPanel* panel = openPanel(QStringLiteral("BitBtn3"), QStringLiteral("Popup_ReviewFrm"));
        // Waiting for focus makes the later activation of the main window a real change of the
        // active window.
        waitForFocus(*panel);
        QTest::mouseClick(control<QWidget>(*panel, QStringLiteral("Panel1")), Qt::LeftButton, {}, QPoint(2, 2));
        // Unlike the edit panel, the review panel stays visible after the main window is activated
        // again.
        m_main->activateWindow();
        waitForFocus(*m_main);
        QVERIFY(panel->isVisible());

        auto* beenden = control<QPushButton>(*panel, QStringLiteral("BitBtnBeenden"));
        // The & makes Alt+E the access key of Beenden.
        QCOMPARE(beenden->text(), QStringLiteral("Be&enden"));
        beenden->click();
        QVERIFY(!panel->isVisible());
    }

    void editPanelClosesWhenItIsNoLongerActive()
    {
        showMain();
        NavigationPanel* panel = openPanel(QStringLiteral("BitBtn2"), QStringLiteral("POPUP_EDITFrm"));
        waitForFocus(*panel);
        // Activating the main window takes the activation away from the edit panel, which hides
        // it.
        m_main->activateWindow();
        waitForFocus(*m_main);
        QVERIFY(!panel->isVisible());
    }

private:
    void showMain()
    {
        m_main->show();
        waitForFocus(*m_main);
    }

    NavigationPanel* openPanel(const QString& largeButton, const QString& panelName)
    {
        control<QPushButton>(*m_main, largeButton)->click();
        auto* panel = control<NavigationPanel>(*m_main, panelName);
        // QVERIFY only works in functions returning void, so here a panel that is not shown ends
        // the whole test run with qFatal.
        if (!panel->isVisible())
            qFatal("panel %s not shown", qPrintable(panelName));
        return panel;
    }

    testsupport::TestDatabase m_database;
    std::unique_ptr<DataModules> m_modules;
    ProgramFolder m_folder;
    std::unique_ptr<CommandTable> m_table;
    std::unique_ptr<CommandRecorder> m_recorder;
    std::unique_ptr<TMainForm> m_main;
};

QTEST_MAIN(TestPanels)
#include "test_panels.moc"
