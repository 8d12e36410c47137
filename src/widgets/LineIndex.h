#pragma once

#include <QString>
#include <compare>
#include <vector>

// A text split into lines without copying it: CR LF, LF and a lone CR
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
    explicit LineIndex(QString text);

    qsizetype count() const { return qsizetype(m_starts.size()); }
    // Characters of the line, its line end not counted.
    qsizetype length(qsizetype line) const;
    // The line's characters: as many as length() says.
    QStringView characters(qsizetype line, qsizetype from, qsizetype count) const
    {
        return QStringView(m_text).mid(m_starts[size_t(line)] + from, count);
    }
    QString line(qsizetype line) const;
    // The line with the most characters: where the widest line is most likely found.
    qsizetype longest() const { return m_longest; }
    // The text from one position up to another, each line end as "\n".
    QString text(Position from, Position to) const;
    Position end() const;

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
    qsizetype m_longest = 0;
};
