#include "core/Tagesnummer.h"

int Tagesnummer(int day, int month, int year)
{
    // The year is counted from March, so the leap day falls at its end.
    const int m = month <= 2 ? 1 : 0;
    const int k = month <= 2 ? month + 9 : month - 3;
    // A conversion to int cuts towards zero, as the count has always done.
    return int((year - m) * 365.25) + int(k * 30.6 + 0.5) + day - 306;
}
