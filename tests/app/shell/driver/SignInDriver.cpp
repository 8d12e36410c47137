// Plays the user inside the real program for the process tests: signs in with the default
// account, gives it a new password as its first sign-in asks, opens the new-patient editor from the menu, types a name there and then says
// "ready" on standard output. Qt loads it as a generic plugin when QT_QPA_GENERIC_PLUGINS
// names it; the program itself has no way in for tests.
//
// The text after the plugin's name says how the run is to end: "signal" leaves
// that to the test, "clientshutdown" makes the Firebird client shut itself down the way it
// does when it catches a signal.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ibase.h>

namespace {

QWidget* visibleWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

template <typename T>
T* child(QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

class SignInDriver : public QObject {
public:
    explicit SignInDriver(const QString& ending)
        : m_ending(ending)
    {
        connect(&m_poll, &QTimer::timeout, this, &SignInDriver::step);
        m_poll.start(20);
    }

private:
    enum class Stage { Login, MainWindow, Editor, Done };

    void step()
    {
        switch (m_stage) {
        case Stage::Login:
            if (QWidget* login = visibleWindow(QStringLiteral("LoginSVForm"))) {
                child<QLineEdit>(*login, "Edit2")->setText(QStringLiteral("salvoria"));
                child<QLineEdit>(*login, "Edit1")->setText(QStringLiteral("salvoria"));
                m_stage = Stage::MainWindow;
                child<QAbstractButton>(*login, "Button1")->click();
            }
            break;
        case Stage::MainWindow:
            if (QWidget* change = visibleWindow(QStringLiteral("KennwortAendernForm")); change && !m_passwordChanged) {
                m_passwordChanged = true;
                child<QLineEdit>(*change, "Edit1")->setText(QStringLiteral("Neu!Treiber1"));
                child<QLineEdit>(*change, "Edit2")->setText(QStringLiteral("Neu!Treiber1"));
                // The main window comes only after this modal window has closed.
                QTimer::singleShot(0, child<QAbstractButton>(*change, "Button1"), &QAbstractButton::click);
            } else if (QWidget* main = visibleWindow(QStringLiteral("MainForm"))) {
                m_stage = Stage::Editor;
                // The editor runs its own modal loop; this timer must not wait inside it.
                QTimer::singleShot(0, child<QAction>(*main, "NeuPatient"), &QAction::trigger);
            }
            break;
        case Stage::Editor:
            if (QWidget* editor = QApplication::activeModalWidget();
                editor && editor->objectName() == QLatin1String("PatientNeuForm")) {
                m_stage = Stage::Done;
                m_poll.stop();
                child<QLineEdit>(*editor, "Edit5")->setText(QStringLiteral("Ungespeichert"));
                std::puts("ready");
                std::fflush(stdout);
                if (m_ending == QLatin1String("clientshutdown"))
                    fb_shutdown(10000, fb_shutrsn_signal);
            }
            break;
        case Stage::Done:
            break;
        }
    }

    QString m_ending;
    QTimer m_poll;
    Stage m_stage = Stage::Login;
    bool m_passwordChanged = false;
};

} // namespace

class SignInDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "signindriver.json")

public:
    QObject* create(const QString&, const QString& ending) override { return new SignInDriver(ending); }
};

#include "SignInDriver.moc"
