#pragma once

#include "ChartQuantity.h"
#include "core/charts/MeasurementBuckets.h"

#include <QDate>
#include <optional>
#include <vector>

// The period a chart evaluates for one patient; every part is bound to the statements.
struct ChartPeriod {
    charts::Period period = charts::Period::Day;
    std::optional<qint64> patient; // none: nothing can be found
    QDate day;
    int month = 0;
    int year = 0;
};

// What the database says of the period's undeleted rows: how many there are, with or
// without the quantity, and per curve its maximum and minimum (0 where none is known).
struct ChartStatistics {
    qint64 count = 0;
    std::vector<double> maximum;
    std::vector<double> minimum;
};

// Both read on the scratch transaction; a database error reaches the caller as db::Error.
ChartStatistics readChartStatistics(const ChartQuantity& quantity, const ChartPeriod& period);
// One course per curve from the undeleted rows that carry every curve's value.
std::vector<charts::Course> readChartCourses(const ChartQuantity& quantity, const ChartPeriod& period);
