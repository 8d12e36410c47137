#include "Startup.h"

#include "SchemaCheck.h"
#include "THinweis1Form.h"
#include "app/login/TKennwortAendernForm.h"
#include "app/login/TLoginSVForm.h"
#include "app/mainwindow/TMainForm.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Transaction.h"
#include "data/PasswordUpgrade.h"
#include "data/PrivateFiles.h"
#include "data/session/DefaultAccount.h"
#include "data/session/UserCheck.h"
#include "data/settings/Settings.h"
#include "data/UserMessages.h"
#include "families/CommandTable.h"
#include "records/RecordWindows.h"
#include "widgets/Dialogs.h"
#include "widgets/Modal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <memory>

namespace {

const QString programEnds = QStringLiteral("\nDas Programm wird beendet.");
const QString unknownUser = QStringLiteral("Dieser Benutzer oder das Kennwort sind unbekannt, es erfolgt daher ein Abbruch!");

// Old scrambled passwords can be turned back into the passwords; they are replaced as soon
// as the program opens their database. Signing in goes on when that fails: the old form
// still works and the next start tries again.
void hashOldPasswords(db::Transaction& transaction, quint8 legacyMask)
{
    try {
        hashScrambledPasswords(transaction, legacyMask);
    } catch (const db::Error& error) {
        dialogs::message(nullptr, QStringLiteral("Die Kennwörter der alten, umkehrbaren Form konnten nicht sicher "
                                                 "gespeichert werden (ist db/upgrade-pw-column.sql schon "
                                                 "ausgeführt?). %1")
                                      .arg(saveFailureMessage(error)));
    }
}

// From here on the change log names the signed-in user for every write of this run. Work
// goes on when the database cannot be told: the log then names the database account.
void announceProgramUser(db::Connection& connection, const QString& name)
{
    try {
        connection.setProgramUser(name);
    } catch (const db::Error& error) {
        dialogs::message(nullptr, QStringLiteral("Das Änderungsprotokoll kann Ihre Änderungen nicht Ihrem Namen "
                                                 "zuordnen, sondern nur dem Datenbankkonto. %1")
                                      .arg(databaseFailureMessage(error)));
    }
}

void rememberName(const QString& programDir, const QString& name)
{
    try {
        GbLIni(programDir).setLastLoginName(name);
    } catch (const IniFileError& error) {
        // Only the remembered name is lost; the run goes on.
        dialogs::message(nullptr, error.message());
    }
}

} // namespace

Startup::Startup(const QString& programDir)
    : m_programDir(programDir)
{
}

void Startup::startHelperProgram() const
{
    // Started directly, never through a shell; nothing depends on it.
    for (const QString& name : { QStringLiteral("ib_affinity"), QStringLiteral("ib_affinity.exe") }) {
        const QString path = QDir(m_programDir).filePath(name);
        if (QFileInfo(path).isExecutable()) {
            QProcess::startDetached(path, { QStringLiteral("-a1") }, m_programDir);
            return;
        }
    }
}

std::optional<Session> Startup::signIn()
{
    startHelperProgram();
    const GbIni settings(m_programDir);
    if (!settings.hasDatabaseAccount()) {
        dialogs::message(nullptr, settings.missingAccountMessage() + QStringLiteral(" Das Programm wird beendet."));
        return std::nullopt;
    }
    const db::ConnectionParams account { settings.databaseLocation(), settings.databaseUser(),
                                         settings.databasePassword() };
    if (settings.hinweisAnzeigen()) {
        THinweis1Form notice(m_programDir);
        modal::exec(notice);
    }

    QString name;
    QString password;
    {
        TLoginSVForm login(m_programDir);
        modal::exec(login);
        name = login.anmeldeName();
        password = login.anmeldeKennwort();
    }
    if (name.isEmpty() || password.isEmpty()) {
        dialogs::message(nullptr, QStringLiteral("Keine Eingabe, daher erfolgt der Programmabbruch!"));
        return std::nullopt;
    }

    Session session;
    try {
        session.modules = std::make_unique<DataModules>(account);
        // With the attachment the database client has taken SIGINT and SIGTERM over.
        session.shutdownSignals = std::make_unique<ShutdownSignals>();
    } catch (const db::Error& error) {
        // Said as what it is, never as a wrong password.
        password.fill(QLatin1Char(' '));
        dialogs::message(nullptr, openFailureMessage(error, account.location) + programEnds);
        return std::nullopt;
    }

    db::Connection& database = session.modules->module1().IBDatabase1;
    if (!bringSchemaUpToDate(database, account)) {
        password.fill(QLatin1Char(' '));
        return std::nullopt;
    }
    // An older installation left the family's database readable for the group firebird.
    if (database.isEmbedded())
        privatefiles::restrictToOwner(account.location);

    db::Transaction& transaction = session.modules->module1().IBTransaction1;
    hashOldPasswords(transaction, settings.kennwortMaske());
    const UserCheckResult check = checkUser(transaction, name, password, settings.kennwortMaske());
    const bool knownPassword = isDefaultAccountPassword(name, password);
    password.fill(QLatin1Char(' '));
    if (check.outcome == UserCheckResult::Outcome::QueryFailed) {
        // The password may well be right: the query did not get that far.
        dialogs::message(nullptr, QStringLiteral("Bei der Abfrage Ihrer Rechte trat ein Fehler auf"));
        dialogs::message(nullptr, check.failure + programEnds);
        return std::nullopt;
    }
    if (check.outcome != UserCheckResult::Outcome::SignedIn) {
        dialogs::message(nullptr, unknownUser);
        return std::nullopt;
    }
    announceProgramUser(session.modules->module1().IBDatabase1, check.user.AnmeldeName);
    if (knownPassword) {
        TKennwortAendernForm change(session.modules->module1().IBTransaction1, settings.kennwortMaske());
        if (modal::exec(change) != QDialog::Accepted) {
            dialogs::message(nullptr, QStringLiteral("Das Standardkonto kann erst verwendet werden, wenn sein "
                                                     "Kennwort geändert ist. Das Programm wird beendet."));
            return std::nullopt;
        }
    }
    rememberName(m_programDir, name);
    session.user = check.user;
    return session;
}

int Startup::run(QApplication& application)
{
    // The application's title, which the message windows show; as a display name Qt would
    // append it to every window's caption.
    application.setApplicationName(QStringLiteral("Ihr Salvoria"));
    std::optional<Session> session = signIn();
    if (!session)
        return 0;
    registerRecordWindows(CommandTable::instance(), m_programDir);
    TMainForm mainWindow(session->user, m_programDir);
    mainWindow.showMaximized();
    return application.exec();
}
