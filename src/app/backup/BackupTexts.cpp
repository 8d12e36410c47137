/*
 * Turns backup and restore results and the backup engine's progress lines into German messages.
 * size and duration format numbers in the German locale, and the two outcome texts fill them into
 * sentences; progressLine maps a line through an ordered list of patterns and returns an empty
 * string for lines it does not know.
 */
#include "BackupTexts.h"

#include <QLocale>
#include <QRegularExpression>
#include <vector>

namespace backuptexts {

QString size(qint64 bytes)
{
    // A negative count stands for an unknown size.
    if (bytes < 0)
        return QStringLiteral("Größe unbekannt (die Datei liegt auf dem Server)");
    // Powers of 1024 with one decimal and a decimal comma.
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString duration(qint64 milliseconds)
{
    // 1234 ms gives "1,2 s".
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

QString progressLine(const QString& engineLine)
{
    struct Known {
        QRegularExpression line;
        QString german; // %1: the first captured word
    };
    // Built once, on the first call.
    static const std::vector<Known> known = [] {
        const auto rule = [](const char* pattern, const char* german) {
            return Known { QRegularExpression(QString::fromLatin1(pattern)), QString::fromUtf8(german) };
        };
        // The first matching rule wins, so the table-specific lines must stay before the general
        // writing and restoring rules; "gbak: writing data for table PATIENT" gives the table text
        // with PATIENT.
        return std::vector<Known> {
            rule(R"(^writing data for table (\S+))", "Daten der Tabelle %1 werden gesichert"),
            rule(R"(^restoring data for table (\S+))", "Daten der Tabelle %1 werden zurückgespielt"),
            rule(R"(^(\d+) records? written)", "%1 Datensätze gesichert"),
            rule(R"(^(\d+) records? restored)", "%1 Datensätze zurückgespielt"),
            rule(R"(^writing (\S+))", "Aufbau der Datenbank wird gesichert"),
            rule(R"(^(?:creating indexes|activating and creating deferred index))", "Indizes werden angelegt"),
            rule(R"(^restoring (\S+))", "Aufbau der Datenbank wird zurückgespielt"),
            rule(R"(^created database (\S+))", "Die neue Datenbank %1 wurde angelegt"),
            rule(R"(^(?:closing file, committing|finishing, closing))", "Abschluss"),
        };
    }();
    static const QRegularExpression prefix(QStringLiteral("^gbak:\\s*"));
    // Strips only a leading gbak: with its spaces, working on a copy.
    const QString line = QString(engineLine).remove(prefix).trimmed();
    for (const Known& rule : known) {
        const QRegularExpressionMatch match = rule.line.match(line);
        if (match.hasMatch())
            return rule.german.contains(QLatin1String("%1")) ? rule.german.arg(match.captured(1)) : rule.german;
    }
    // Unknown lines give an empty string.
    return {};
}

} // namespace backuptexts
