/*
 * Rewrites :NAME placeholders to '?' in one left-to-right scan. Quoted sections and comments are
 * copied untouched, so the ':' in '12:30' stays. Every '?' in the output gets one entry in names,
 * empty for a '?' the caller wrote, which keeps names aligned with Firebird's positions.
 */
#include "NamedParameters.h"

namespace db {
namespace {

bool isNameStart(QChar ch)
{
    // A name must start with a letter or '_', so ":1" stays literal text.
    return ch.isLetter() || ch == QLatin1Char('_');
}

bool isNamePart(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$');
}

// Copies a quoted section (literal or identifier) including its quotes; doubled quotes stay inside.
qsizetype copyQuoted(const QString& sql, qsizetype i, QString& out)
{
    const QChar quote = sql.at(i);
    out += quote;
    ++i;
    while (i < sql.size()) {
        out += sql.at(i);
        if (sql.at(i) == quote) {
            // A doubled quote, as in 'it''s', is part of the section and does not end it.
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                out += sql.at(i + 1);
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

qsizetype copyUntil(const QString& sql, qsizetype i, const QString& end, QString& out)
{
    const qsizetype stop = sql.indexOf(end, i);
    // The terminator is copied too: a line comment ends after its newline, and a missing
    // terminator copies the rest of the text.
    const qsizetype to = stop < 0 ? sql.size() : stop + end.size();
    out += QStringView(sql).mid(i, to - i);
    return to;
}

} // namespace

NamedParameters parseNamedParameters(const QString& sql)
{
    NamedParameters result;
    result.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar ch = sql.at(i);
        const QChar next = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            i = copyQuoted(sql, i, result.sql);
        } else if (ch == QLatin1Char('-') && next == QLatin1Char('-')) {
            i = copyUntil(sql, i, QStringLiteral("\n"), result.sql);
        } else if (ch == QLatin1Char('/') && next == QLatin1Char('*')) {
            i = copyUntil(sql, i, QStringLiteral("*/"), result.sql);
        } else if (ch == QLatin1Char(':') && isNameStart(next)) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNamePart(sql.at(end)))
                ++end;
            // Example: "A = :id and B = ? and C = :Id" becomes "A = ? and B = ? and C = ?" with
            // names ID, empty, ID.
            result.names << sql.mid(i + 1, end - i - 1).toUpper();
            result.sql += QLatin1Char('?');
            i = end;
        } else {
            if (ch == QLatin1Char('?'))
                result.names << QString();
            result.sql += ch;
            ++i;
        }
    }
    return result;
}

} // namespace db
