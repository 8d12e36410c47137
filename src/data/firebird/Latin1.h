#pragma once

#include <QByteArray>
#include <QString>

namespace db {

// The connection speaks ISO 8859-1. Text with any other character is refused
// with db::Error before anything reaches the server, never silently turned into '?'.
QByteArray toLatin1Checked(const QString& text);

} // namespace db
