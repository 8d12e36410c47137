#include "UserMessages.h"

#include "data/firebird/DbError.h"

#include <QRegularExpression>

namespace {

const QString notSaved = QStringLiteral("Die Daten wurden NICHT gespeichert.");

// The column a server message names: the last quoted name of its texts, as in
// "ARZT"."NAME" or ("LOGNAME" = 'otto').
QString namedColumn(const db::Error& error)
{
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
    const QString caption = captionOf ? captionOf(column) : QString();
    return caption.isEmpty() ? column : caption;
}

} // namespace

QString connectionLostMessage()
{
    return QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen. Ihre Eingaben bleiben erhalten; "
                          "sobald die Datenbank wieder erreichbar ist, können Sie es erneut versuchen.");
}

QString saveFailureMessage(const db::Error& error, const ColumnCaption& captionOf)
{
    if (error.isConnectionLost())
        return notSaved + u' ' + connectionLostMessage();
    if (error.isLockConflict())
        return QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer bearbeitet. %1 "
                              "Bitte versuchen Sie es gleich noch einmal.")
            .arg(notSaved);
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
    return error.message();
}
