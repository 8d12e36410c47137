// Entry routine. The windows of the application shell are not built yet: for now the
// program opens the configured database through the data modules and reports the result.

#include "app/settings/Settings.h"
#include "data/DataModules.h"
#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const GbIni settings(QCoreApplication::applicationDirPath());
    QTextStream out(stdout);
    try {
        DataModules modules({ settings.databaseLocation(), settings.databaseUser(), settings.databasePassword() });
        db::Query users(modules.module1().IBTransaction1, QStringLiteral("select count(*) from BENUTZER"));
        users.execute();
        users.next();
        out << "Datenbank geöffnet: " << settings.databaseLocation() << " (" << users.integer(0)
            << " Benutzer). Die Programmfenster sind noch nicht gebaut.\n";
    } catch (const db::Error& error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
    return 0;
}
