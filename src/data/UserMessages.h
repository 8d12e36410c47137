#pragma once

#include <QString>
#include <functional>

namespace db {
class Error;
}

// What the user is told when the database refuses or cannot take a write, in German and
// naming the field where the server names its column. The caption of a column comes from
// the window that wrote it.
using ColumnCaption = std::function<QString(const QString& column)>;
QString saveFailureMessage(const db::Error& error, const ColumnCaption& captionOf = {});

// The same for a read or any other use of the database.
QString databaseFailureMessage(const db::Error& error);

// Why the database at the location cannot be opened, in German: a missing file, a folder
// without access, the lock folder of the embedded engine, an account the server refuses, a
// server out of reach. Engine texts appear only for causes not named here.
QString openFailureMessage(const db::Error& error, const QString& location);

// The German sentence for a lost connection, shared by every window that notices one.
QString connectionLostMessage();
