#pragma once

#include <QString>
#include <array>
#include <functional>

// What a caller hands the short information dialog and reads back from it
// (KurzinfoTyp, KurzinfoID, KurzinfoWert1 .. KurzinfoWert7).
struct KurzinfoExchange {
    int typ = 0;         // 1..10 show a record, 11..28 edit one lookup entry
    QString id;          // the record's key (1..10); any non-empty marker (11..28)
    std::array<QString, 7> werte; // werte[0] is KurzinfoWert1
    // Edit types: when set, the button hands the entered values here first, and the dialog
    // closes only when it returns true, so input that cannot be stored stays on screen.
    std::function<bool(const std::array<QString, 7>& werte)> save = nullptr;
};
