/*
 * Runs isql-style scripts. splitStatements cuts the text into statements at the current
 * terminator; it keeps quoted text whole, drops comments and lets a SET TERM statement change the
 * terminator. runScript then executes the statements in order. A bare COMMIT only commits, and
 * every other statement is committed as soon as it has run. The first failing statement throws,
 * and the statements before it stay committed.
 */
#include "ScriptRunner.h"

#include "Connection.h"
#include "DbError.h"
#include "Latin1.h"
#include "Transaction.h"

#include <QRegularExpression>
#include <QStringList>

namespace db {
namespace {

// Splits the script into statements, honouring quotes, comments and SET TERM.
QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    qsizetype i = 0;
    // SET TERM is recognised only once the current terminator ends it: "SET TERM ^ ;" switches to
    // "^", and "SET TERM ; ^" switches back. It is never executed.
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    while (i < script.size()) {
        const QChar ch = script.at(i);
        // A terminator or "--" inside a literal or quoted name does not split. A doubled quote
        // closes and reopens the quote, so 'it''s' comes through whole. An unclosed quote runs to
        // the end.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype end = script.indexOf(ch, i + 1);
            const qsizetype to = end < 0 ? script.size() : end + 1;
            current += QStringView(script).mid(i, to - i);
            i = to;
        } else if (script.mid(i, 2) == QLatin1String("--")) {
            // The newline itself is kept, so it still separates the words on either side of the
            // comment.
            const qsizetype end = script.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? script.size() : end;
        } else if (script.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? script.size() : end + 2;
        } else if (QStringView(script).mid(i).startsWith(terminator)) {
            const QString statement = current.trimmed();
            current.clear();
            i += terminator.size();
            if (const auto match = setTerm.match(statement); match.hasMatch())
                terminator = match.captured(1);
            else if (!statement.isEmpty())
                statements << statement;
        } else {
            current += ch;
            ++i;
        }
    }
    // Splitting finishes before anything executes, so a script that ends in an unterminated
    // statement runs none of its statements.
    if (!current.trimmed().isEmpty())
        throw Error(QStringLiteral("Das Skript endet mit einer unvollständigen Anweisung:\n%1").arg(current.trimmed()));
    return statements;
}

} // namespace

void runScript(Connection& connection, const QString& script)
{
    static const QRegularExpression commit(QStringLiteral(R"(^COMMIT(\s+WORK)?$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    Transaction transaction(connection);
    for (const QString& statement : splitStatements(script)) {
        if (commit.match(statement).hasMatch()) {
            transaction.commit();
            continue;
        }
        // A commit ends the transaction, so one is made active again before each statement.
        transaction.ensureActive();
        const QByteArray sql = toLatin1Checked(statement);
        fb::Status status;
        // Length 0 makes the server read the text up to its terminating null; 3 is the SQL
        // dialect. No input or output messages are passed, since script statements carry no
        // parameters and return no rows.
        connection.handle()->execute(&status, transaction.handle(), 0, sql.constData(), 3, nullptr, nullptr,
                                     nullptr, nullptr);
        status.check(QStringLiteral("Fehler in der Anweisung\n%1\n").arg(statement.left(200)));
        // Committing every statement lets later statements use the objects that earlier ones
        // created.
        transaction.commit();
    }
}

} // namespace db
