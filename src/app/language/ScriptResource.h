#pragma once

#include <QString>
#include <QStringList>

namespace multilanguage {

// The lines of a translation script stored as a UTF-8 text file (usually a Qt resource,
// ":/lang/..."); empty when the file cannot be read.
QStringList readScript(const QString& path);

} // namespace multilanguage
