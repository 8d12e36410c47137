#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

// The course of one measured quantity over a day, a month or a year: the stored values
// averaged per hour, day or month, the gaps between filled buckets bridged by a straight line.
namespace charts {

// Day: buckets are the hours 0 to 23. Month: the days 1 to 31. Year: the months 1 to 12.
enum class Period { Day, Month, Year };

struct Reading {
    qint64 hundredths = 0; // the stored value: the measured value times 100
    QTime time;
    QDate date;
};

struct Point {
    int bucket = 0;
    double value = 0; // the mean divided by 100
    QString label;    // "8 Uhr", "15.Tag", "3.Monat"
};

struct Bucket {
    double mean = 0; // running mean of the stored values (times 100)
    int count = 0;   // values measured in the bucket; 0 for a bridged one
};

struct Course {
    Period period = Period::Day;
    // Indexed by bucket number; index 0 is unused for months and days of the month.
    std::vector<Bucket> buckets;
    std::optional<int> first; // first and last bucket with a measured value
    std::optional<int> last;
    // One point per bucket from the first to the last one, bridged ones included.
    std::vector<Point> points;

    bool isEmpty() const { return !first; }
    bool isSingle() const { return first && *first == *last; }
};

int firstBucket(Period period);
int lastBucket(Period period);
// The bucket a reading falls into: its hour, its day of the month or its month.
int bucketOf(Period period, const Reading& reading);
QString bucketLabel(Period period, int bucket);

// Averages the readings per bucket in the order given and bridges the gaps.
Course courseOf(Period period, const std::vector<Reading>& readings);

// A value as the single-value message gives it: the shortest decimal text, with a comma.
QString shortestText(double value);

} // namespace charts
