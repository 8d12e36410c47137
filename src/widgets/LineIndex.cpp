/*
 * Builds a table of line starts once from the decoded text and answers every later lookup from it
 * without copying. m_starts[i] is where line i begins; a line's end is found from the next start
 * by stepping back over its line end. While scanning, it also notes which line has the most
 * characters.
 */
#include "LineIndex.h"

#include <algorithm>

namespace {

qsizetype find(const QString& text, qsizetype from, char16_t wanted)
{
    const qsizetype found = text.indexOf(QChar(wanted), from);
    // Returning the text size when nothing is found makes it compare as beyond every position.
    return found < 0 ? text.size() : found;
}

} // namespace

LineIndex::LineIndex()
    : m_starts { 0 }
{
}

LineIndex::LineIndex(QString text)
    : m_text(std::move(text))
    , m_starts { 0 }
{
    // A vectorised search runs far faster than a loop over the characters; CR and LF are
    // sought apart and each search is taken up again only once the lines have passed its last find.
    const qsizetype end = m_text.size();
    // Assumes about one line per 64 characters; this only sets capacity.
    m_starts.reserve(size_t(end / 64 + 1));
    qsizetype nextCr = find(m_text, 0, u'\r');
    qsizetype nextLf = find(m_text, 0, u'\n');
    qsizetype lineStart = 0;
    qsizetype longestLength = 0;
    while (true) {
        const qsizetype stop = std::min(nextCr, nextLf);
        // On a tie the earlier line is kept; count() - 1 is the current line, because its start
        // was pushed last.
        if (stop - lineStart > longestLength) {
            longestLength = stop - lineStart;
            m_longest = count() - 1;
        }
        // The last line has no line end; a text ending in a line end has already pushed an empty
        // last line that starts at end.
        if (stop == end)
            break;
        lineStart = stop + 1;
        // CR LF counts as one line end: for "a\r\nb", stop is 1 and the next line starts at 3.
        if (m_text[stop] == u'\r' && lineStart != end && m_text[lineStart] == u'\n')
            ++lineStart;
        m_starts.push_back(lineStart);
        // A search runs again only when its last find lies behind the new line start.
        if (nextCr < lineStart)
            nextCr = find(m_text, lineStart, u'\r');
        if (nextLf < lineStart)
            nextLf = find(m_text, lineStart, u'\n');
    }
}

qsizetype LineIndex::length(qsizetype line) const
{
    const qsizetype start = m_starts[size_t(line)];
    if (line + 1 == count())
        return m_text.size() - start;
    qsizetype stop = m_starts[size_t(line) + 1] - 1;
    // stop is the line end before the next start; for a CR LF end it steps back over the CR, and
    // stop > start keeps the look-back within the line.
    if (m_text[stop] == u'\n' && stop > start && m_text[stop - 1] == u'\r')
        --stop;
    return stop - start;
}

QString LineIndex::line(qsizetype line) const
{
    return characters(line, 0, length(line)).toString();
}

QString LineIndex::text(Position from, Position to) const
{
    if (to <= from)
        return {};
    QString text;
    // Reserves the source characters between the two positions; a CR LF pair becomes a single
    // "\n", so this can be more than needed.
    text.reserve(m_starts[size_t(to.line)] + to.column - m_starts[size_t(from.line)] - from.column);
    for (qsizetype line = from.line; line <= to.line; ++line) {
        const qsizetype first = line == from.line ? from.column : 0;
        const qsizetype last = line == to.line ? to.column : length(line);
        text += characters(line, first, last - first);
        if (line != to.line)
            text += QLatin1Char('\n');
    }
    return text;
}

LineIndex::Position LineIndex::end() const
{
    // The position just after the last character of the last line.
    return { count() - 1, length(count() - 1) };
}
