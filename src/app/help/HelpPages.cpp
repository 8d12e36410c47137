/*
 * Copies a help page and keeps or drops each marked part as the offers test answers for its name.
 */
#include "HelpPages.h"

#include <QRegularExpression>

QString shownHelpPage(const QString& html, const std::function<bool(const QString&)>& offers)
{
    // Non-greedy, and \1 makes the end marker repeat the start's name. The markers of a matched
    // part are always dropped; a start marker without its end stays as text.
    static const QRegularExpression part(QStringLiteral(R"(<!--\s*wenn\s+(\S+)\s*-->(.*?)<!--\s*ende\s+\1\s*-->)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString shown;
    qsizetype from = 0;
    for (auto match = part.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        shown += QStringView(html).mid(from, found.capturedStart() - from);
        if (offers(found.captured(1)))
            shown += found.captured(2);
        from = found.capturedEnd();
    }
    shown += QStringView(html).mid(from);
    return shown;
}
