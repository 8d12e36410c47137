#pragma once

#include <QString>

namespace db {

// Where the database lives: "host:path" (or "host/port:path", "inet://...") reaches a
// Firebird server; anything else is a local file opened in-process (embedded).
struct Location {
    QString text;
    bool embedded = true;
};

Location parseLocation(const QString& text);

} // namespace db
