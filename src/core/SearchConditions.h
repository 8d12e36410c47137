#pragma once

#include "RecordType.h"

// Turns one criterion's entry into its condition. Values are bound, never pasted:
// a quote or any length searches literally, and "%" or "_" typed by the user match
// only themselves. Returns an empty text when the entry fits the shape, else the message
// to show (a month that is not a number).
QString addCondition(SearchCondition& condition, const Criterion& criterion, const QString& entry);

// A DateRange criterion: its column on or after from, its until column on or before until.
void addDateRange(SearchCondition& condition, const Criterion& criterion, const QDate& from, const QDate& until);

// The text with LIKE's wildcards and the escape character itself escaped by "\".
QString escapeLike(const QString& text);

// The statement of a list: the type's rows not deleted, narrowed by the condition when
// there is one, in the given order. The order must be one of the type's own columns.
// A patient-bound list is also restricted to the scope's patient unless it covers all.
ListStatement listStatement(const RecordType& type, const SearchCondition& condition, const QString& order,
                            const PatientScope& scope = {});
