#pragma once

#include <QApplication>

// The program's application object. A database error that no window handled must not end the
// program: an exception that leaves a Qt slot ends the process, and with it whatever the user
// had typed. Such an error is told in German instead, and the event counts as handled.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
