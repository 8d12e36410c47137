#pragma once

// Which record type a viewer reads, numbered as the windows that open the viewers have
// always numbered them. Openers pass the number with the record's key.
namespace viewersource {

enum : int {
    Arznei = 1,
    Ereignis = 3,
    Krankenkasse = 8,
    Therapie = 12,
    Diagnose = 20,
    Geraete = 25,
    Literatur = 28,
    ArzneiEditor = 35,
    GeraeteEditor = 49,
};

} // namespace viewersource
