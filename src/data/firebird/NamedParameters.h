#pragma once

#include <QString>
#include <QStringList>

namespace db {

// SQL with :NAME placeholders rewritten to the positional '?' Firebird expects.
// `names` holds one entry per position, upper-cased (a name may occur more than once).
struct NamedParameters {
    QString sql;
    QStringList names;
};

// Placeholders inside string literals, quoted identifiers and comments are left alone.
NamedParameters parseNamedParameters(const QString& sql);

} // namespace db
