#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

// "Today" and "now" for every window, as wall-clock values like the stored ones (see db::wallClock).
// Tests set a fixed moment; the program uses the system clock.
class Clock {
public:
    static QDate today();
    static QDateTime now();
    static void setFixed(const QDateTime& moment);
    static void useSystem();

private:
    static std::optional<QDateTime> s_fixed;
};
