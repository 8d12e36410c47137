/*
 * Turns readings into a chart course. courseOf puts each reading in the bucket that bucketOf gives
 * it and keeps a running mean per bucket. It then bridges each unmeasured bucket between two
 * measured ones by a straight line, and emits one labelled point per bucket from the first
 * measured bucket to the last. firstBucket and lastBucket fix the axis range that both the
 * filtering and the bridging loop rely on.
 */
#include "MeasurementBuckets.h"

namespace charts {

int firstBucket(Period period)
{
    return period == Period::Day ? 0 : 1;
}

int lastBucket(Period period)
{
    switch (period) {
    case Period::Day:
        return 23;
    case Period::Month:
        return 31;
    case Period::Year:
        return 12;
    }
    return 0;
}

int bucketOf(Period period, const Reading& reading)
{
    switch (period) {
    case Period::Day:
        return reading.time.hour();
    case Period::Month:
        return reading.date.day();
    case Period::Year:
        return reading.date.month();
    }
    return 0;
}

QString bucketLabel(Period period, int bucket)
{
    switch (period) {
    case Period::Day:
        return QStringLiteral("%1 Uhr").arg(bucket);
    case Period::Month:
        return QStringLiteral("%1.Tag").arg(bucket);
    case Period::Year:
        return QStringLiteral("%1.Monat").arg(bucket);
    }
    return {};
}

Course courseOf(Period period, const std::vector<Reading>& readings)
{
    Course course;
    course.period = period;
    // Sized lastBucket + 1 so a bucket number is its own index: 24 entries for a day, 32 for a
    // month, 13 for a year.
    course.buckets.resize(size_t(lastBucket(period)) + 1);
    for (const Reading& reading : readings) {
        const int bucket = bucketOf(period, reading);
        // An invalid QTime gives hour -1, and an invalid QDate gives day or month 0, so both fall
        // outside the range and are skipped.
        if (bucket < firstBucket(period) || bucket > lastBucket(period))
            continue; // a row without a date or time has no place on the axis
        Bucket& into = course.buckets[size_t(bucket)];
        // Running mean: values 100 then 200 give 100 first, then (200 + 100·1) / 2 = 150.
        into.mean = (double(reading.hundredths) + into.mean * into.count) / (into.count + 1);
        ++into.count;
    }

    // A bucket counts as measured by its values, so a measured 0 is not taken for a gap.
    const auto measured = [&course](int bucket) { return course.buckets[size_t(bucket)].count > 0; };
    for (int bucket = firstBucket(period); bucket <= lastBucket(period); ++bucket) {
        if (!measured(bucket))
            continue;
        if (course.last && *course.last + 1 < bucket) {
            const int p = *course.last;
            const double from = course.buckets[size_t(p)].mean;
            const double to = course.buckets[size_t(bucket)].mean;
            // Fills the gap linearly between measured neighbours p and bucket. With p = 2 at 100
            // and bucket 5 at 400, bucket 3 gets (2·100 + 1·400) / 3 = 200 and bucket 4 gets 300.
            // Their count stays 0.
            for (int j = p + 1; j < bucket; ++j)
                course.buckets[size_t(j)].mean = ((bucket - j) * from + (j - p) * to) / (bucket - p);
        }
        if (!course.first)
            course.first = bucket;
        course.last = bucket;
    }

    if (course.first) {
        // Dividing by 100 gives the measured value back. The range includes bridged buckets, so
        // the line runs without breaks.
        for (int bucket = *course.first; bucket <= *course.last; ++bucket)
            course.points.push_back({ bucket, course.buckets[size_t(bucket)].mean / 100.0, bucketLabel(period, bucket) });
    }
    return course;
}

QString shortestText(double value)
{
    // Uses up to 15 significant digits with trailing zeros dropped, then swaps in a decimal comma:
    // 12.5 becomes "12,5".
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace charts
