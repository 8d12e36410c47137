#pragma once

#include <QDateTime>
#include <QString>

// One appointment as the planner shows it. The planner only displays: it never writes one back.
struct PlannerItem {
    QString key;
    QDateTime begin;
    QDateTime end;
    QString subject;
    QString description;
    int picture = 40; // category picture 0..3; any other value shows none
};
