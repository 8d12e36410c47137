#pragma once

#include "data/session/SignedInUser.h"
#include "families/CommandTable.h"

#include <QMainWindow>
#include <QPointer>

class NavigationPanel;
class TMultilanguage;
class QMenu;

// The application's main window: menus, speed bar and the five large buttons open every
// other window through the command table.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    TMainForm(const SignedInUser& user, const QString& programDir,
              CommandTable& commands = CommandTable::instance(), QWidget* parent = nullptr);
    ~TMainForm() override;

    const SignedInUser& user() const { return m_user; }
    // "Deutsch" or "English".
    const QString& language() const { return m_language; }
    void setLanguage(const QString& name);

    // Shows the coming appointments when the preferences ask for it. Runs after sign-in and
    // whenever the program becomes active again from outside, never nested.
    void showAppointmentOverviewIfWanted();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    void showEvent(QShowEvent* event) override;
    // Runs the automatic backup, when it is switched on, before the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QMenu* addRecordMenu(QMenu* parent, const QString& objectName, const QString& title, const QString& prefix,
                         const QStringList& items, CommandKind kind);
    void buildBars();
    void buildLeftPanel();
    void openRecordCommand(CommandKind kind, const QString& item);
    NavigationPanel* showPanel(QPointer<NavigationPanel>& slot, const std::function<NavigationPanel*()>& create);
    void showShellWindow(const QString& name, QPointer<QWidget>& slot);
    void termineAnzeigen();
    void voreinstellungen();
    void datensicherungErstellen();
    void datensicherungZurueckspielen();
    void druckerEinrichten();
    void hilfeInhalt();
    void info();

    SignedInUser m_user;
    QString m_programDir;
    CommandTable& m_commands;
    QString m_language = QStringLiteral("Deutsch");
    TMultilanguage* m_multilanguage;
    QPointer<NavigationPanel> m_neuPanel;
    QPointer<NavigationPanel> m_editPanel;
    QPointer<NavigationPanel> m_reviewPanel;
    QPointer<QWidget> m_evaluationPanel;
    QPointer<QWidget> m_planner;
    bool m_shownOnce = false;
    bool m_showingOverview = false;
    bool m_leftApplication = false;
    bool m_exitBackupDone = false;
};
