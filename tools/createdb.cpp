// Creates a new, empty Salvoria database with its default account.
//   salvoria-createdb LOCATION [USER [PASSWORD]]
// LOCATION is a local file (opened in-process) or host:path on a Firebird server.
// Without USER and PASSWORD the account of GB.INI beside the program applies.

#include "data/firebird/DatabaseCreator.h"
#include "data/firebird/DbError.h"
#include "data/settings/Settings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    // A location never starts with "-": such an argument is a request for help or a mistake,
    // and must not become a database file of that name.
    if (args.isEmpty() || args.size() > 3 || args.at(0).startsWith(QLatin1Char('-'))) {
        err << "Aufruf: salvoria-createdb ORT [BENUTZER [KENNWORT]]\n"
               "ORT ist eine Datei (eingebettet) oder server:pfad.\n";
        return 2;
    }

    const GbIni settings(QCoreApplication::applicationDirPath());
    db::ConnectionParams params { args.at(0), settings.databaseUser(), settings.databasePassword() };
    if (args.size() > 1)
        params.user = args.at(1);
    if (args.size() > 2)
        params.password = args.at(2);
    if (params.user.isEmpty() || params.password.isEmpty()) {
        err << settings.missingAccountMessage() << "\nOder geben Sie BENUTZER und KENNWORT beim Aufruf an.\n";
        return 2;
    }

    try {
        db::createDatabase(params);
    } catch (const db::Error& error) {
        err << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Datenbank angelegt: " << params.location << '\n';
    return 0;
}
