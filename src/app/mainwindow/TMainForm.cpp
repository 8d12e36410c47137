/*
 * Main window of the program. The constructor builds the menus, tool bars, left button panel,
 * background and status line, and only then loads the main-window translation script and applies
 * the language from the settings. Menu items and large buttons open record commands, navigation
 * panels or shell windows through the CommandTable held by reference. Panels and shell windows are
 * kept in QPointer slots and reused while they live. An appointment overview runs after the first
 * show and again whenever the user returns from another program. Closing the window makes one
 * backup on exit for users with the backup right.
 */
#include "TMainForm.h"

#include "BackgroundWidget.h"
#include "app/about/TAboutBox.h"
#include "app/backup/ExitBackup.h"
#include "app/backup/TRueckspielenForm.h"
#include "app/backup/TSicherungForm.h"
#include "app/commands/CommandItems.h"
#include "app/help/THilfeInhaltForm.h"
#include "app/language/MultiLanguage.h"
#include "app/language/ScriptResource.h"
#include "app/panels/NavigationPanel.h"
#include "app/preferences/TVoreinstForm.h"
#include "data/DataModules.h"
#include "data/settings/Settings.h"
#include "widgets/Clock.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/Modal.h"
#include "widgets/SharedPrinter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QAction* addItem(QMenu* menu, const QString& objectName, const QString& text, const QString& hint = {})
{
    // A hint is used as both the tool tip and the status tip. Without a hint the item has neither.
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

void hideAndDisable(QAction* action)
{
    // The item is both hidden and disabled, so it can be triggered neither from the menu nor by
    // its shortcut.
    action->setVisible(false);
    action->setEnabled(false);
}

} // namespace

TMainForm::TMainForm(const SignedInUser& user, const QString& programDir, CommandTable& commands, QWidget* parent)
    : QMainWindow(parent)
    , m_user(user)
    , m_programDir(programDir)
    , m_commands(commands)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ihr Salvoria"));
    resize(1024, 768);

    buildMenus();
    buildBars();
    buildLeftPanel();
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusLine"));
    setStatusBar(status);
    look::scaleToScreen(this);

    // The translator is created after all widgets exist, so the objects named in the script are
    // there when a language is set.
    m_multilanguage = new TMultilanguage(this);
    m_multilanguage->setScript(multilanguage::readScript(QStringLiteral(":/lang/mainwindow.lang")));
    const GbIni settings(m_programDir);
    // If both language flags are set, English is applied last and wins.
    if (settings.spracheDeutsch())
        setLanguage(QStringLiteral("Deutsch"));
    if (settings.spracheEnglisch())
        setLanguage(QStringLiteral("English"));

    // Only a return from another program counts; the program's own windows closing does not.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            // Leaving before the first show is not recorded, because m_shownOnce is still false
            // then.
            m_leftApplication = m_shownOnce;
            return;
        }
        if (m_leftApplication) {
            m_leftApplication = false;
            // Over an open modal window it is that window, not the main window, that becomes active.
            if (!QApplication::activeModalWidget())
                showAppointmentOverviewIfWanted();
        }
    });
}

TMainForm::~TMainForm() = default;

void TMainForm::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* datei = bar->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    QMenu* neu = datei->addMenu(QStringLiteral("&Neu"));
    neu->setObjectName(QStringLiteral("Neu1"));
    neu->menuAction()->setStatusTip(QStringLiteral("Neue Datei erzeugen"));
    for (const QString& item : commanditems::hauptdaten())
        addItem(neu, commanditems::objectName(QStringLiteral("Neu"), item), item);
    neu->addSeparator();
    for (const QString& item : commanditems::neuZusatz())
        addItem(neu, commanditems::objectName(QStringLiteral("Neu"), item), item);
    for (QAction* action : neu->actions()) {
        if (action->isSeparator())
            continue;
        // The command is looked up by the text as built, and the lambda captures a copy. A later
        // translation that changes the caption does not change which command runs.
        const QString item = action->text();
        action->setEnabled(m_commands.isAvailable(CommandKind::Neu, item));
        connect(action, &QAction::triggered, this, [this, item] { openRecordCommand(CommandKind::Neu, item); });
    }

    QMenu* uebersicht = datei->addMenu(QStringLiteral("&Übersicht..."));
    uebersicht->setObjectName(QStringLiteral("Uebersicht1"));
    addRecordMenu(uebersicht, QStringLiteral("UebersichtHauptdaten"), QStringLiteral("Hauptdaten"),
                  QStringLiteral("UebersichtHaupt"), commanditems::hauptdaten(), CommandKind::Uebersicht);
    addRecordMenu(uebersicht, QStringLiteral("UebersichtHilfsdaten"), QStringLiteral("Hilfsdaten"),
                  QStringLiteral("UebersichtHilfs"), commanditems::hilfsdaten(), CommandKind::Uebersicht);
    hideAndDisable(addItem(datei, QStringLiteral("Oeffnen1"), QStringLiteral("Ö&ffnen...")));
    hideAndDisable(addItem(datei, QStringLiteral("Speichern1"), QStringLiteral("&Speichern")));
    hideAndDisable(addItem(datei, QStringLiteral("SpeichernUnter1"), QStringLiteral("Speichern &unter...")));
    // The separator between the hidden items and Drucken is hidden as well, so no empty divider
    // shows.
    hideAndDisable(datei->addSeparator());
    addItem(datei, QStringLiteral("Drucken1"), QStringLiteral("&Drucken..."))->setEnabled(false);
    connect(addItem(datei, QStringLiteral("DruckerEinrichten1"), QStringLiteral("D&rucker einrichten..."),
                    QStringLiteral("Druckereinrichtung ändern")),
            &QAction::triggered, this, &TMainForm::druckerEinrichten);
    datei->addSeparator();
    connect(addItem(datei, QStringLiteral("DatensicherungErstellen1"), QStringLiteral("Datensicherung &erstellen…"),
                    QStringLiteral("Die geöffnete Datenbank in eine Datei sichern")),
            &QAction::triggered, this, &TMainForm::datensicherungErstellen);
    connect(addItem(datei, QStringLiteral("DatensicherungZurueckspielen1"),
                    QStringLiteral("Datensicherung &zurückspielen…"),
                    QStringLiteral("Eine Datensicherung in eine neue Datenbank zurückspielen")),
            &QAction::triggered, this, &TMainForm::datensicherungZurueckspielen);
    // "Beenden" ends the menu, as in every other program.
    datei->addSeparator();
    connect(addItem(datei, QStringLiteral("Beenden1"), QStringLiteral("&Beenden"),
                    QStringLiteral("Diese Anwendung beenden")),
            &QAction::triggered, this, &QWidget::close);

    QMenu* bearbeiten = bar->addMenu(QStringLiteral("B&earbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    addRecordMenu(bearbeiten, QStringLiteral("BearbeitenHauptdaten"), QStringLiteral("H&auptdaten"),
                  QStringLiteral("BearbeitenHaupt"), commanditems::hauptdaten(), CommandKind::Bearbeiten);
    addRecordMenu(bearbeiten, QStringLiteral("BearbeitenHilfsdaten"), QStringLiteral("H&ilfsdaten"),
                  QStringLiteral("BearbeitenHilfs"), commanditems::hilfsdaten(), CommandKind::Bearbeiten);
    bearbeiten->addSeparator();
    connect(addItem(bearbeiten, QStringLiteral("TermineAnzeigen1"), QStringLiteral("Termine anzeigen")),
            &QAction::triggered, this, &TMainForm::termineAnzeigen);
    // These items exist only with their object names and captions and stay disabled.
    for (const auto& [name, text] : { std::pair { "Rueckgaengig1", "&Rückgängig" },
                                      std::pair { "Ausschneiden1", "&Ausschneiden" },
                                      std::pair { "Kopieren1", "&Kopieren" },
                                      std::pair { "Einfuegen1", "&Einfügen" } })
        addItem(bearbeiten, QString::fromLatin1(name), QString::fromUtf8(text))->setEnabled(false);
    connect(addItem(bearbeiten, QStringLiteral("Voreinstellungen1"), QStringLiteral("&Voreinstellungen")),
            &QAction::triggered, this, &TMainForm::voreinstellungen);

    QMenu* sprache = bar->addMenu(QStringLiteral("&Sprache"));
    sprache->setObjectName(QStringLiteral("Sprache1"));
    connect(addItem(sprache, QStringLiteral("Deutsch1"), QStringLiteral("Deutsch")), &QAction::triggered, this,
            [this] { setLanguage(QStringLiteral("Deutsch")); });
    connect(addItem(sprache, QStringLiteral("English1"), QStringLiteral("English")), &QAction::triggered, this,
            [this] { setLanguage(QStringLiteral("English")); });

    QMenu* fenster = bar->addMenu(QStringLiteral("&Fenster"));
    fenster->setObjectName(QStringLiteral("Fenster1"));
    addItem(fenster, QStringLiteral("Nebeneinander1"), QStringLiteral("&Nebeneinander"))->setEnabled(false);
    addItem(fenster, QStringLiteral("Ueberlappend1"), QStringLiteral("Ü&berlappend"))->setEnabled(false);
    addItem(fenster, QStringLiteral("AllesAnordnen1"), QStringLiteral("&Alles anordnen"))->setEnabled(false);

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    connect(addItem(hilfe, QStringLiteral("Inhalt1"), QStringLiteral("&Inhalt"),
                    QStringLiteral("Inhaltsübersicht der Hilfe anzeigen")),
            &QAction::triggered, this, &TMainForm::hilfeInhalt);
    hideAndDisable(addItem(hilfe, QStringLiteral("ThemenbezogeneHilfe1"), QStringLiteral("&Themenbezogene Hilfe...")));
    hideAndDisable(addItem(hilfe, QStringLiteral("InternetUpdate1"), QStringLiteral("&Internet-Update")));
    connect(addItem(hilfe, QStringLiteral("Info1"), QStringLiteral("I&nfo..."),
                    QStringLiteral("Programminformationen anzeigen")),
            &QAction::triggered, this, &TMainForm::info);
}

QMenu* TMainForm::addRecordMenu(QMenu* parent, const QString& objectName, const QString& title,
                                const QString& prefix, const QStringList& items, CommandKind kind)
{
    // Each item is enabled only when the CommandTable offers that command kind for it, and runs it
    // through openRecordCommand when triggered.
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(objectName);
    for (const QString& item : items) {
        QAction* action = addItem(menu, commanditems::objectName(prefix, item), item);
        action->setEnabled(m_commands.isAvailable(kind, item));
        connect(action, &QAction::triggered, this, [this, kind, item] { openRecordCommand(kind, item); });
    }
    return menu;
}

void TMainForm::buildBars()
{
    auto* actionBar = new QToolBar(QStringLiteral("ActionToolBar1"), this);
    actionBar->setObjectName(QStringLiteral("ActionToolBar1"));
    actionBar->setMovable(false);
    // The action bar is an 8-pixel strip in the edit-mode colour. The break that follows puts the
    // speed bar on its own row below it.
    actionBar->setFixedHeight(8);
    look::paintBackground(actionBar, look::editMode());
    addToolBar(Qt::TopToolBarArea, actionBar);
    addToolBarBreak();

    auto* speedBar = new QToolBar(QStringLiteral("SpeedBar"), this);
    speedBar->setObjectName(QStringLiteral("SpeedBar"));
    speedBar->setMovable(false);
    speedBar->setIconSize(QSize(22, 22));
    look::paintBackground(speedBar, look::editMode());
    addToolBar(Qt::TopToolBarArea, speedBar);

    // The lambda captures speedBar by reference and is used only while buildBars runs.
    const auto addSpeedButton = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon,
                                    const std::function<void()>& action) {
        auto* button = new QToolButton(speedBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
        button->setAutoRaise(true);
        speedBar->addWidget(button);
        connect(button, &QToolButton::clicked, this, action);
    };
    addSpeedButton("SpeedButton1", QStringLiteral("Beenden"), QStyle::SP_DialogCloseButton, [this] { close(); });
    addSpeedButton("SpeedButton5", QStringLiteral("Druckereinstellungen"), QStyle::SP_FileDialogDetailedView,
                   [this] { druckerEinrichten(); });
    addSpeedButton("SpeedButton15", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation, [this] { info(); });
}

void TMainForm::buildLeftPanel()
{
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* panel = new QWidget(central);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFixedWidth(200);
    look::paintBackground(panel, look::editMode());
    auto* buttons = new QVBoxLayout(panel);
    buttons->setContentsMargins(19, 24, 19, 24);
    buttons->setSpacing(18);

    struct LargeButton {
        const char* name;
        const char* caption;
        const char* hint;
        QStyle::StandardPixmap icon;
        void (TMainForm::*slot)();
    };
    const LargeButton large[] = {
        { "BitBtn1", "&Neuer Eintrag", "", QStyle::SP_FileDialogNewFolder, &TMainForm::BitBtn1Click },
        { "BitBtn2", "&Eintrag bearbeiten", "", QStyle::SP_FileDialogContentsView, &TMainForm::BitBtn2Click },
        { "BitBtn3", "Übe&rsicht", "Übersicht über vorhandene Einträge", QStyle::SP_FileDialogListView,
          &TMainForm::BitBtn3Click },
        { "BitBtn4", "Auswertung", "", QStyle::SP_FileDialogInfoView, &TMainForm::BitBtn4Click },
        { "BitBtn5", "Terminplanung", "", QStyle::SP_BrowserReload, &TMainForm::BitBtn5Click },
    };
    QList<QPushButton*> made;
    for (const LargeButton& b : large) {
        auto* button = new QPushButton(style()->standardIcon(b.icon), QString::fromUtf8(b.caption), panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setIconSize(QSize(24, 24));
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        made << button;
        // An empty hint string means no tip at all.
        if (*b.hint) {
            button->setToolTip(QString::fromUtf8(b.hint));
            button->setStatusTip(QString::fromUtf8(b.hint));
        }
        buttons->addWidget(button, 0, Qt::AlignHCenter);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    // All as wide as the widest needs with some room at its sides: at 161 pixels the icon of
    // "Eintrag bearbeiten" touched the border.
    int width = 161;
    // Every button gets the widest width needed: with a widest sizeHint of 170, all become 186 ×
    // 65. They never go below 161.
    for (const QPushButton* button : made)
        width = std::max(width, button->sizeHint().width() + 16);
    for (QPushButton* button : made)
        button->setFixedSize(width, 65);
    buttons->addStretch();
    // shellWindow returns a pointer that is tested as a bool here. Auswertung and Terminplanung
    // are enabled only when a shell window of that name exists.
    findChild<QPushButton*>(QStringLiteral("BitBtn4"))->setEnabled(m_commands.shellWindow(QStringLiteral("Auswertung")));
    findChild<QPushButton*>(QStringLiteral("BitBtn5"))
        ->setEnabled(m_commands.shellWindow(QStringLiteral("Terminplanung")));

    layout->addWidget(panel);
    layout->addWidget(new BackgroundWidget(central), 1);
    setCentralWidget(central);
}

void TMainForm::setLanguage(const QString& name)
{
    m_language = name;
    // m_language is kept for the preferences dialog, and the translator applies the script's
    // section of that name.
    m_multilanguage->setLanguage(name);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // After sign-in, once the window is on screen.
    QTimer::singleShot(0, this, &TMainForm::showAppointmentOverviewIfWanted);
}

void TMainForm::showAppointmentOverviewIfWanted()
{
    // The flag stops a second overview from starting while runShellCommand has not returned, for
    // instance when the application state changes during it.
    if (m_showingOverview || !m_commands.hasShellCommand(QStringLiteral("Termine")))
        return;
    // The settings are read again on each call, so a change made meanwhile takes effect.
    if (!GbIni(m_programDir).terminVorschau())
        return;
    m_showingOverview = true;
    m_commands.runShellCommand(QStringLiteral("Termine"), this, m_user);
    m_showingOverview = false;
}

void TMainForm::openRecordCommand(CommandKind kind, const QString& item)
{
    m_commands.run(kind, item, this, m_user);
}

NavigationPanel* TMainForm::showPanel(QPointer<NavigationPanel>& slot, const std::function<NavigationPanel*()>& create)
{
    // The QPointer slot becomes null once its panel is destroyed, so a new panel is created then.
    // An existing panel is reused and gets the current user each time.
    if (!slot)
        slot = create();
    else
        QApplication::restoreOverrideCursor();
    slot->setUser(m_user);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void TMainForm::BitBtn1Click()
{
    showPanel(m_neuPanel, [this] { return new TPOPUP_NEUFrm(m_commands, this); });
}

void TMainForm::BitBtn2Click()
{
    showPanel(m_editPanel, [this] { return new TPOPUP_EDITFrm(m_commands, this); });
}

void TMainForm::BitBtn3Click()
{
    showPanel(m_reviewPanel, [this] { return new TPopup_ReviewFrm(m_commands, this); });
}

void TMainForm::showShellWindow(const QString& name, QPointer<QWidget>& slot)
{
    const ShellWindow* window = m_commands.shellWindow(name);
    if (!window)
        return;
    // The shell window is created once per slot and reused. setInputs is optional and, when
    // present, passes the user on every show.
    if (!slot)
        slot = window->create(this, m_commands);
    if (window->setInputs)
        window->setInputs(slot, m_user);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void TMainForm::BitBtn4Click()
{
    showShellWindow(QStringLiteral("Auswertung"), m_evaluationPanel);
}

void TMainForm::BitBtn5Click()
{
    showShellWindow(QStringLiteral("Terminplanung"), m_planner);
}

void TMainForm::termineAnzeigen()
{
    try {
        GbIni settings(m_programDir);
        Preferences preferences = settings.readPreferences();
        // The preference is written only when it was off, then the overview is shown through the
        // same path as after sign-in.
        if (!preferences.terminVorschau) {
            preferences.terminVorschau = true;
            settings.writePreferences(preferences);
        }
    } catch (const IniFileError& error) {
        dialogs::message(this, error.message());
        return;
    }
    showAppointmentOverviewIfWanted();
}

void TMainForm::voreinstellungen()
{
    // The preferences dialog gets at most the first 10 characters of the language name.
    TVoreinstForm form(m_language.left(10), m_programDir, this);
    modal::exec(form);
}

void TMainForm::datensicherungErstellen()
{
    // A backup holds every patient's records and every user's password hash: it takes the
    // right that restoring takes.
    if (!m_user.RechtBenutzer) {
        dialogs::message(this, QStringLiteral("Sie haben keine Rechte, eine Datensicherung zu erstellen - Abbruch!"));
        return;
    }
    if (!DataModules::exists()) {
        dialogs::message(this, QStringLiteral("Es ist keine Datenbank geöffnet, die gesichert werden könnte."));
        return;
    }
    // The backup dialog is given the parameters of the database that is open now.
    TSicherungForm form(DataModules::current().module1().IBDatabase1.params(), this);
    modal::exec(form);
}

void TMainForm::datensicherungZurueckspielen()
{
    if (!m_user.RechtBenutzer) {
        dialogs::message(this, QStringLiteral("Sie haben keine Rechte, eine Datensicherung zurückzuspielen - Abbruch!"));
        return;
    }
    if (!DataModules::exists()) {
        dialogs::message(this, QStringLiteral("Es ist keine Datenbank geöffnet."));
        return;
    }
    TRueckspielenForm form(DataModules::current().module1().IBDatabase1.params(), m_programDir, this);
    modal::exec(form);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The backup on exit, too, is made only for a user who may make backups.
    if (!m_exitBackupDone && DataModules::exists() && m_user.RechtBenutzer) {
        // The flag allows at most one exit backup per window, even when closeEvent runs more than
        // once.
        m_exitBackupDone = true;
        backupOnExit(this, m_programDir, DataModules::current().module1().IBDatabase1.params(), Clock::now());
    }
    // The base class accepts the close after the backup has run.
    QMainWindow::closeEvent(event);
}

void TMainForm::druckerEinrichten()
{
    // The printer setup is shared, so one setting serves every print.
    setUpSharedPrinter(this);
}

void TMainForm::hilfeInhalt()
{
    // The help contents dialog is given the CommandTable as well as the program folder.
    THilfeInhaltForm form(m_programDir, m_commands, this);
    modal::exec(form);
}

void TMainForm::info()
{
    // The about box runs modally and is destroyed when this method returns.
    TAboutBox box(this);
    modal::exec(box);
}
