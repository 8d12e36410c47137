/*
 * Turns a db::Error into a German message for the user. Failures to open are told apart by
 * Firebird status code and operating-system error number. Failures to save are told apart by the
 * error's category, and the column named in the server's quoted identifiers is shown through the
 * caller's caption lookup. In both, the first matching case wins, and the server's own message is
 * the fallback.
 */
#include "UserMessages.h"

#include "data/firebird/DbError.h"

#include <QDir>
#include <QRegularExpression>
#include <cerrno>
#include <ibase.h>

namespace {

// Appended to every save failure, in front of or behind its reason.
const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert.");

// The column a server message names: the last quoted name of its texts, as in
// "ARZT"."NAME" or ("LOGNAME" = 'otto').
QString namedColumn(const db::Error& error)
{
    // Only capitals, digits, "_" and "$" are matched. For "ARZT"."NAME" the last capture, NAME,
    // wins, and a quoted lower-case name is never picked up.
    static const QRegularExpression quoted(QStringLiteral("\"([A-Z0-9_$]+)\""));
    QString column;
    for (const QString& argument : error.arguments()) {
        auto matches = quoted.globalMatch(argument);
        while (matches.hasNext())
            column = matches.next().captured(1);
    }
    return column;
}

QString fieldOf(const db::Error& error, const ColumnCaption& captionOf)
{
    const QString column = namedColumn(error);
    if (column.isEmpty())
        return {};
    // captionOf may be empty. Without a caption the raw column name is shown.
    const QString caption = captionOf ? captionOf(column) : QString();
    return caption.isEmpty() ? column : caption;
}

QString systemErrorText(int number)
{
    // The common errno values get short texts; any other is shown by its number.
    switch (number) {
    case ENOENT:
        return QStringLiteral("nicht vorhanden");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case EISDIR:
        return QStringLiteral("ein Ordner, keine Datei");
    case EROFS:
        return QStringLiteral("nur lesbar");
    case ENOSPC:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    default:
        return QStringLiteral("Fehler %1 des Betriebssystems").arg(number);
    }
}

// The last path among the engine's texts: the file or folder it could not use.
QString namedPath(const db::Error& error)
{
    QString path;
    for (const QString& argument : error.arguments())
        if (argument.startsWith(u'/') || (argument.size() > 2 && argument[1] == u':'))
            path = argument;
    return path;
}

QString openFailureReason(const db::Error& error)
{
    const QString path = QDir::toNativeSeparators(namedPath(error));
    // Checked in this order: login, lock folder, input/output error, format, network. An error
    // carrying several codes gets the first reason that matches.
    if (error.hasCode(isc_login))
        return QStringLiteral("Der Datenbankserver nimmt das Datenbankkonto aus GB.INI ([DATENBANK] Benutzer und "
                              "Kennwort) nicht an.");
    // The lock-folder text is used only when the system request failed with EACCES; other system
    // errors fall through.
    if (error.hasCode(isc_sys_request) && error.systemError() == EACCES)
        return QStringLiteral("Der Ordner „%1“, in dem Firebird die Sperrdateien der Datenbank ablegt, ist für Sie "
                              "nicht zugänglich. Ist Ihr Benutzer gerade erst in die Gruppe „firebird“ "
                              "aufgenommen worden, gilt das erst nach einer neuen Anmeldung am Rechner.")
            .arg(path);
    // Only when the engine passed on a system error number; otherwise later checks or the fallback
    // apply.
    if (error.hasCode(isc_io_error) && error.systemError() != 0)
        return QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.")
            .arg(path, systemErrorText(error.systemError()));
    if (error.hasCode(isc_bad_db_format))
        return QStringLiteral("Die Datei ist keine Firebird-Datenbank dieser Version.");
    if (error.hasCode(isc_network_error) || error.hasCode(isc_net_connect_err) || error.hasCode(isc_unavailable))
        return QStringLiteral("Der Datenbankserver ist nicht erreichbar.");
    return QStringLiteral("Die Datenbank meldet:\n") + error.message();
}

} // namespace

QString openFailureMessage(const db::Error& error, const QString& location)
{
    return QStringLiteral("Die Datenbank „%1“ kann nicht geöffnet werden. ").arg(location) + openFailureReason(error);
}

QString connectionLostMessage()
{
    return QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen. Ihre Eingaben bleiben erhalten; "
                          "sobald die Datenbank wieder erreichbar ist, können Sie es erneut versuchen.");
}

QString saveFailureMessage(const db::Error& error, const ColumnCaption& captionOf)
{
    // A lost connection is checked first, so its message wins over any other category the error
    // also has.
    if (error.isConnectionLost())
        return notSaved + u' ' + connectionLostMessage();
    if (error.isLockConflict())
        return QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet. %1 "
                              "Bitte versuchen Sie es gleich noch einmal.")
            .arg(notSaved);
    // Names the field when the server message quotes a column; otherwise a general sentence is
    // used.
    if (error.isDuplicateKey()) {
        const QString field = fieldOf(error, captionOf);
        return (field.isEmpty() ? QStringLiteral("Einen solchen Datensatz gibt es bereits.")
                                : QStringLiteral("Es gibt bereits einen Datensatz mit demselben Wert im Feld „%1“.")
                                      .arg(field))
            + u' ' + notSaved;
    }
    if (error.isMissingValue()) {
        const QString field = fieldOf(error, captionOf);
        return (field.isEmpty() ? QStringLiteral("Ein nötiges Feld ist leer.")
                                : QStringLiteral("Das Feld „%1“ muss ausgefüllt werden.").arg(field))
            + u' ' + notSaved;
    }
    if (error.isTooLong())
        return QStringLiteral("Ein eingegebener Text ist länger, als die Datenbank ihn speichern kann. ") + notSaved;
    if (error.isStillReferenced())
        return QStringLiteral("Der Datensatz wird noch von anderen Daten verwendet. ") + notSaved;
    return notSaved + QStringLiteral(" Die Datenbank meldet:\n") + error.message();
}

QString databaseFailureMessage(const db::Error& error)
{
    if (error.isConnectionLost())
        return connectionLostMessage();
    if (error.isLockConflict())
        return QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet. "
                              "Bitte versuchen Sie es gleich noch einmal.");
    // Unlike saveFailureMessage, this does not add the not-saved sentence and falls back to the
    // bare server message.
    return error.message();
}
