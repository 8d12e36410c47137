#include "ListExportButton.h"

#include "ListFrame.h"
#include "data/settings/Settings.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

QToolButton* makeExportButton(QWidget* panel, QWidget* window, std::function<ListExport()> list)
{
    // A tool button like print: the bars of the lists with a patient list are full already.
    QToolButton* button = makeToolButton("ExportButton", QStringLiteral("Exportieren… (die angezeigte Liste als CSV- "
                                                                         "oder PDF-Datei speichern)"),
                                         QStyle::SP_DialogSaveButton, panel);
    QObject::connect(button, &QToolButton::clicked, window, [window, list] { exportList(window, list()); });
    return button;
}

namespace {

// The export folder of the settings beside the program, else the user's home folder; never
// the folder the program happened to be started from.
QString exportFolder()
{
    QString folder;
    try {
        folder = GbIni(QCoreApplication::applicationDirPath()).readPreferences().gbExPfad.trimmed();
    } catch (const IniFileError&) {
        // Unreadable settings only cost the suggestion.
    }
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

void exportList(QWidget* window, const ListExport& list)
{
    QString path = dialogs::saveFileName(window, QStringLiteral("Liste exportieren"),
                                         QStringLiteral("CSV-Datei (*.csv);;PDF-Datei (*.pdf)"), exportFolder());
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("pdf"))
        path += QStringLiteral(".csv");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    qint64 rows = 0;
    const bool pdf = path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const QString failure = pdf ? list.savePdf(path) : list.saveCsv(path, &rows);
    QApplication::restoreOverrideCursor();
    const QString shown = QDir::toNativeSeparators(path);
    if (!failure.isEmpty())
        dialogs::message(window, QStringLiteral("Die Liste konnte nicht exportiert werden:\n%1\n\n%2").arg(shown, failure));
    else if (pdf)
        dialogs::message(window, QStringLiteral("Die Liste wurde exportiert:\n%1").arg(shown));
    else
        dialogs::message(window, QStringLiteral("Die Liste wurde exportiert (%1 Zeilen):\n%2").arg(rows).arg(shown));
}
