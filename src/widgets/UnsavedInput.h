#pragma once

#include <QStringList>

class QWidget;

// Whether the user typed something into a window that has not been saved: what its input
// controls show is remembered after each load and save and compared when it is closed.
class UnsavedInput {
public:
    explicit UnsavedInput(QWidget* window);

    void remember();
    bool changed() const;
    // True when nothing would be lost, or the user agrees to lose it.
    bool mayDiscard() const;

private:
    QStringList shown() const;

    QWidget* m_window;
    QStringList m_remembered;
};
