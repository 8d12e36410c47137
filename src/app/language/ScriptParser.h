#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace multilanguage {

// One "target = value" line of a translation script, value already unquoted.
struct ScriptAssignment {
    QString target;
    QString value;

    bool operator==(const ScriptAssignment&) const = default;
};

// The assignments of every section whose name equals the language, ignoring case, in
// script order. Lines before the first section belong to the section with the empty name.
QList<ScriptAssignment> assignmentsFor(const QStringList& script, const QString& language);

// A raw value as written after "=": surrounding single quotes dropped, "\n" turned into a
// line break. Qt widgets break lines on a bare line feed, so that is what "\n" becomes.
QString scriptValue(const QString& raw);

} // namespace multilanguage
