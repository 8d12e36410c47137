#pragma once

#include "widgets/Modal.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Opens the windows as a user would: each modal window the program shows is checked, then
// every button in it is pressed (the scripted dialogs answer questions No), every tab page
// shown and the first row of every list double-clicked, so the windows behind them are
// opened and checked in turn. Windows of the same kind are gone through once.
class WindowCrawler final : public ModalHandler {
public:
    // Handles a window in the test's own way instead of going through it (signing in);
    // false leaves the window to the crawler.
    using Answer = std::function<bool(QDialog&)>;

    explicit WindowCrawler(QString screen) : m_screen(std::move(screen)) { }
    void setAnswer(Answer answer) { m_answer = std::move(answer); }

    int run(QDialog& dialog) override;
    // Checks a shown window (on each page of its tabs), then goes through it.
    void visit(QWidget& window);

    // Layout faults, one line each, naming the screen and the window.
    QStringList faults() const { return m_faults.values(); }
    // Class names of the windows checked.
    QStringList seen() const { return m_seen.values(); }
    // Every caption, title, hint, list entry and tab a window showed for use, as a user
    // reads it; disabled and hidden controls do not count.
    const QSet<QString>& texts() const { return m_texts; }

private:
    void check(QWidget& window);
    void collectTexts(const QWidget& window);
    void goThrough(QWidget& window);
    void press(QWidget& window, const std::function<void()>& doIt);

    QString m_screen;
    Answer m_answer;
    int m_depth = 0;
    QSet<QString> m_explored;
    QSet<QString> m_faults;
    QSet<QString> m_seen;
    QSet<QString> m_texts;
};

// A caption as read: without its access key marks, line breaks as blanks.
QString readable(QString text);
