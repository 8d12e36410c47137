#pragma once

#include "core/RecordType.h"

// The appointments as a plain table of every patient's rows: description of their list,
// search and print list, and their inputs (UebersichtModus as the context's modus,
// PlanungSuchBedingung, PlanungSuchSortierung). The table editor is built by hand, since
// appointments are keyed by a GUID text rather than by a number.
const RecordType& planungType();
RecordContext& planungContext();

// PlanungID: the ITEMKEY the table editor loads; empty for a new appointment.
QString& planungID();

// The groupings an appointment can carry in ITEMCOLOR, in the order the lists show them;
// the code of an entry is its position plus one.
const QStringList& planungGroupings();
