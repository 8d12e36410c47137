/*
 * Picks from a translation script, given as lines, the "target = value" assignments of the
 * sections named for one language. It reads lines top to bottom and tracks the current section,
 * lower-cased. Blank lines and lines starting with ";" are ignored. Values are unquoted and get
 * their line breaks from scriptValue.
 */
#include "app/language/ScriptParser.h"

namespace multilanguage {

namespace {

QString sectionName(const QString& line)
{
    const qsizetype close = line.indexOf(u']');
    // "[English]" gives "English" and "[Deutsch] ; note" gives "Deutsch". A header with no "]"
    // takes the rest of the line, so "[English" also gives "English".
    return close < 0 ? line.mid(1) : line.mid(1, close - 1);
}

} // namespace

QString scriptValue(const QString& raw)
{
    QString value = raw;
    // At least two characters are required, so a lone "'" stays as it is. The value reaches here
    // already trimmed, so spaces inside the quotes are kept: "' a '" gives " a ".
    if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
        value = value.mid(1, value.size() - 2);
    // Matches the two characters backslash and n, not a line break already in the text.
    value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return value;
}

QList<ScriptAssignment> assignmentsFor(const QStringList& script, const QString& language)
{
    const QString wanted = language.toLower();
    // Starts as the empty section, so lines before the first header match only an empty language
    // name.
    QString section;
    QList<ScriptAssignment> assignments;
    for (const QString& rawLine : script) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            section = sectionName(line).toLower();
            continue;
        }
        if (section != wanted)
            continue;
        // A line without "=" names no value and is not an assignment.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // Splits at the first "=", so the value may contain "=" itself, and the target is trimmed
        // of spaces.
        assignments.append({line.left(equals).trimmed(), scriptValue(line.mid(equals + 1).trimmed())});
    }
    return assignments;
}

} // namespace multilanguage
