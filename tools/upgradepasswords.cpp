// Replaces the passwords of an installation's database that are still kept in the old,
// reversible scrambled form by their hashes, as the program does when it opens the database.
//   salvoria-upgrade-passwords [FOLDER]
// FOLDER holds the installation's GB.INI (database location, account and scramble mask);
// without it the folder of this tool.

#include "data/settings/Settings.h"
#include "data/PasswordUpgrade.h"
#include "data/firebird/Connection.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Transaction.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1 || (args.size() == 1 && args.at(0).startsWith(QLatin1Char('-')))) {
        err << "Aufruf: salvoria-upgrade-passwords [ORDNER]\n"
               "ORDNER enthält die GB.INI der Installation; ohne ORDNER der Ordner dieses Programms.\n";
        return 2;
    }

    const GbIni settings(args.isEmpty() ? QCoreApplication::applicationDirPath() : args.at(0));
    if (!settings.hasDatabaseAccount()) {
        err << settings.missingAccountMessage() << '\n';
        return 2;
    }

    int replaced = 0;
    try {
        db::Connection connection({ settings.databaseLocation(), settings.databaseUser(), settings.databasePassword() });
        db::Transaction transaction(connection);
        replaced = hashScrambledPasswords(transaction, settings.kennwortMaske());
        transaction.commit();
    } catch (const db::Error& error) {
        err << error.message() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Kennwörter in sichere Form gebracht: " << replaced << '\n';
    return 0;
}
