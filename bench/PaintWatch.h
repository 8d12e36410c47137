#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Notes the first paint of the watched widget: the moment a user sees its contents.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
