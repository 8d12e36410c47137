#pragma once

#include "LineIndex.h"

#include <QAbstractScrollArea>

// A read-only view of a long single-byte (Latin-1) text. It keeps the bytes once with an
// index of the line starts and decodes and paints only the lines in sight, so a text of
// many megabytes opens about as fast as it can be read. No line wrapping. The mouse
// (press and drag, Shift+click) selects; Ctrl+A selects all and Ctrl+C copies.
class LargeTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LargeTextView(QWidget* parent = nullptr);

    // The bytes of a text file, decoded as the program reads every text file (textfile::decoded).
    void setTextFile(const QByteArray& bytes);

    qsizetype lineCount() const { return m_lines.count(); }
    QString line(qsizetype index) const { return m_lines.line(index); }
    // The whole text, each line end as "\n".
    QString text() const { return m_lines.text({}, m_lines.end()); }
    QString selectedText() const;
    qsizetype firstVisibleLine() const;

    void selectAll();
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Position = LineIndex::Position;

    qreal xOf(qsizetype line, qsizetype column) const;
    Position positionAt(QPoint point) const;
    void selectTo(QPoint point);
    // The line's width when it was measured to its end, else 0.
    qreal drawLine(QPainter& painter, qsizetype line, qreal baseline) const;
    void drawSelection(QPainter& painter, qsizetype line, qreal top, qreal baseline) const;
    void measureWidest();
    void widen(qreal width);
    void updateScrollBars();
    int lineHeight() const;
    int visibleLines() const;

    LineIndex m_lines;
    Position m_anchor;
    Position m_cursor;
    qreal m_widest = 0;
};
