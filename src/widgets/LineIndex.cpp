#include "LineIndex.h"

#include <algorithm>
#include <cstring>

namespace {

const char* find(const char* from, const char* end, char wanted)
{
    const void* found = std::memchr(from, wanted, size_t(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

LineIndex::LineIndex()
    : m_starts { 0 }
{
}

LineIndex::LineIndex(QByteArray latin1)
    : m_bytes(std::move(latin1))
    , m_starts { 0 }
{
    // memchr runs far faster than a loop over the bytes; CR and LF are sought apart and
    // each search is taken up again only once the lines have passed its last find.
    const char* const data = m_bytes.constData();
    const char* const end = data + m_bytes.size();
    m_starts.reserve(size_t(m_bytes.size() / 64 + 1));
    const char* nextCr = find(data, end, '\r');
    const char* nextLf = find(data, end, '\n');
    const char* lineStart = data;
    qsizetype longestLength = 0;
    while (true) {
        const char* const stop = std::min(nextCr, nextLf);
        if (stop - lineStart > longestLength) {
            longestLength = stop - lineStart;
            m_longest = count() - 1;
        }
        if (stop == end)
            break;
        lineStart = stop + 1;
        if (*stop == '\r' && lineStart != end && *lineStart == '\n')
            ++lineStart;
        m_starts.push_back(lineStart - data);
        if (nextCr < lineStart)
            nextCr = find(lineStart, end, '\r');
        if (nextLf < lineStart)
            nextLf = find(lineStart, end, '\n');
    }
}

qsizetype LineIndex::length(qsizetype line) const
{
    const qsizetype start = m_starts[size_t(line)];
    if (line + 1 == count())
        return m_bytes.size() - start;
    qsizetype stop = m_starts[size_t(line) + 1] - 1;
    if (m_bytes[stop] == '\n' && stop > start && m_bytes[stop - 1] == '\r')
        --stop;
    return stop - start;
}

QString LineIndex::line(qsizetype line) const
{
    return QString::fromLatin1(characters(line), length(line));
}

QString LineIndex::text(Position from, Position to) const
{
    if (to <= from)
        return {};
    QString text;
    text.reserve(m_starts[size_t(to.line)] + to.column - m_starts[size_t(from.line)] - from.column);
    for (qsizetype line = from.line; line <= to.line; ++line) {
        const qsizetype first = line == from.line ? from.column : 0;
        const qsizetype last = line == to.line ? to.column : length(line);
        text += QLatin1StringView(characters(line) + first, last - first);
        if (line != to.line)
            text += QLatin1Char('\n');
    }
    return text;
}

LineIndex::Position LineIndex::end() const
{
    return { count() - 1, length(count() - 1) };
}
