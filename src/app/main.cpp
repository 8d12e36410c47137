// Ihr Salvoria: the health records of a family.

#include "app/startup/GuardedApplication.h"
#include "app/startup/Startup.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Salvoria"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (print preview, file choosers) speak German too.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTranslations);

    return Startup(QApplication::applicationDirPath()).run(application);
}
