#pragma once

#include "data/settings/Settings.h"

#include <QString>
#include <array>
#include <optional>

// The periods the appointment list offers, in the order of its period list, which is the
// order of the preferences' radio group (TerminZeitraum).
struct TerminListZeitraum {
    TerminZeitraum zeitraum;
    const char* listEntry; // UTF-8
    // Days from today to the appointment's begin, both ends included.
    int from;
    int to;
};

const std::array<TerminListZeitraum, 8>& terminListZeitraeume();

// Whether an appointment that begins dayDifference days after today (Tagesnummer of its
// begin minus Tagesnummer of today, negative for the past) belongs to the period.
bool terminListed(TerminZeitraum zeitraum, int dayDifference);

// The period of the first key that is set, in list order; none lists every appointment.
std::optional<TerminZeitraum> firstSetPeriod(const Preferences& preferences);
