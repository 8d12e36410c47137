#pragma once

// A running number of the day, by which the appointment list measures how far a date lies
// from today: the difference of two day numbers is the number of days between them. Every
// fourth year counts as a leap year, so between 01.03.1900 and 28.02.2100 it agrees with
// the calendar; across 29.02. of 1900 or 2100, which the calendar lacks, it counts one day more.
int Tagesnummer(int day, int month, int year);
