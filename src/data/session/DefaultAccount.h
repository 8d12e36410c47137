#pragma once

#include <QString>

// The account every new database holds (db/schema.sql): user name and password are the same
// word, which the start notice prints for everyone to read.
inline const QString defaultAccountWord = QStringLiteral("salvoria");

// Whether this is the default account with the word the start notice tells as its password.
inline bool isDefaultAccountPassword(const QString& name, const QString& password)
{
    return name == defaultAccountWord && password == defaultAccountWord;
}

// Said when someone wants to give the default account its known word as password.
inline QString knownPasswordMessage()
{
    return QStringLiteral("Das Kennwort „%1“ ist allgemein bekannt. Bitte wählen Sie ein anderes.").arg(defaultAccountWord);
}
