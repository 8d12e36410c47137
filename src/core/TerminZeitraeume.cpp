/*
 * Holds the fixed table of appointment-list periods, each a closed range of day differences from
 * today. Example: Gestern covers -2 to -1, so yesterday is listed and today is not. terminListed
 * looks a period up by its enum value, so entry i must hold the TerminZeitraum whose value is i.
 * firstSetPeriod walks the same table in order.
 */
#include "core/TerminZeitraeume.h"

const std::array<TerminListZeitraum, 8>& terminListZeitraeume()
{
    static const std::array<TerminListZeitraum, 8> periods{ {
        { TerminZeitraum::Heute, "für heute und morgen", 0, 1 },
        { TerminZeitraum::Woche, "für die nächsten 7 Tage", 0, 7 },
        { TerminZeitraum::Monat, "für die nächsten 31 Tage", 0, 31 },
        { TerminZeitraum::ZweiMonate, "für die nächsten 61 Tage", 0, 61 },
        { TerminZeitraum::Gestern, "von gestern und vorgestern", -2, -1 },
        { TerminZeitraum::LetzteWoche, "der letzten 7 Tage", -7, -1 },
        { TerminZeitraum::LetztenMonat, "der letzten 31 Tage", -31, -1 },
        { TerminZeitraum::KommendeJahre, "für dieses Jahr und kommende Jahre, ab heute", 0, 3653 },
    } };
    return periods;
}

bool terminListed(TerminZeitraum zeitraum, int dayDifference)
{
    const TerminListZeitraum& period = terminListZeitraeume()[size_t(zeitraum)];
    return dayDifference >= period.from && dayDifference <= period.to;
}

std::optional<TerminZeitraum> firstSetPeriod(const Preferences& preferences)
{
    // The first period in table order whose key the preferences set wins, even when later ones are
    // set too.
    for (const TerminListZeitraum& period : terminListZeitraeume())
        if (isPeriodSet(preferences, int(period.zeitraum)))
            return period.zeitraum;
    return std::nullopt;
}
