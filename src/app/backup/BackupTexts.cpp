#include "BackupTexts.h"

#include <QLocale>

namespace backuptexts {

QString size(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("Größe unbekannt (die Datei liegt auf dem Server)");
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString duration(qint64 milliseconds)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(double(milliseconds) / 1000.0, 'f', 1)
        + QStringLiteral(" s");
}

QString backupDone(const db::backup::BackupOutcome& outcome)
{
    return QStringLiteral("Die Datensicherung wurde erstellt: %1, %2, %3.")
        .arg(outcome.file, size(outcome.bytes), duration(outcome.milliseconds));
}

QString restoreDoneQuestion(const db::backup::RestoreOutcome& outcome)
{
    return QStringLiteral("Die Datensicherung wurde in die neue Datenbank %1 zurückgespielt und geprüft "
                          "(%2 Tabellen, %3 Datensätze, %4). Die bisherige Datenbank bleibt unverändert.\n\n"
                          "Soll das Programm ab dem nächsten Start die neue Datenbank verwenden?")
        .arg(outcome.database)
        .arg(outcome.tables)
        .arg(outcome.rows)
        .arg(duration(outcome.milliseconds));
}

} // namespace backuptexts
