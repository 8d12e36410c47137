#pragma once

#include <QByteArray>
#include <QString>
#include <compare>
#include <vector>

// Single-byte (Latin-1) text split into lines without copying it: CR LF, LF and a lone CR
// each end a line. A text always has at least one line; one ending in a line end has an
// empty last line, as an editor shows it.
class LineIndex {
public:
    struct Position {
        qsizetype line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };

    LineIndex();
    explicit LineIndex(QByteArray latin1);

    qsizetype count() const { return qsizetype(m_starts.size()); }
    // Characters of the line, its line end not counted.
    qsizetype length(qsizetype line) const;
    // The line's characters, undecoded: as many as length() says.
    const char* characters(qsizetype line) const { return m_bytes.constData() + m_starts[size_t(line)]; }
    QString line(qsizetype line) const;
    // The line with the most characters: where the widest line is most likely found.
    qsizetype longest() const { return m_longest; }
    // The text from one position up to another, each line end as "\n".
    QString text(Position from, Position to) const;
    Position end() const;

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_starts;
    qsizetype m_longest = 0;
};
