#include "KurzinfoTypes.h"

#include <map>

namespace {

KurzinfoLine info(const char* caption, const char* value, bool textField = false)
{
    return { QString::fromUtf8(caption), QString::fromUtf8(value), -1, 0, textField };
}

KurzinfoLine edit(const char* caption, int buffer, int maxLength, bool textField = false, int widthPixels = 0)
{
    return { QString::fromUtf8(caption), {}, buffer, maxLength, textField, widthPixels };
}

std::map<int, KurzinfoType> describe()
{
    const auto address = info("Land - PLZ Ort:", "{LAND}-{PLZ} {ORT}");
    const auto addressStreet = info("Land - PLZ Ort, Straße:", "{LAND}-{PLZ} {ORT}, {STRASSE}");
    const std::vector<KurzinfoLine> company = { info("Firma:", "{FIRMA}"),       info("Straße:", "{STRASSE}"),
                                                address,                         info("Telefon:", "{TELEFON1}"),
                                                info("Fax:", "{FAX}"),           info("Email:", "{EMAIL}"),
                                                info("Kundennr.:", "{KUNDENNR}") };
    std::map<int, KurzinfoType> types {
        { 1, { 1, "ARZT", "AIDNR",
               { info("Arzt:", "{TITEL} {NAME}, {VORNAME}"), info("Straße:", "{STRASSE}"), address,
                 info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}"),
                 info("Facharzt für:", "{FACHARZT}") } } },
        { 2, { 2, "DIAGNOSE", "DIDNR",
               { info("Med. Diagnose:", "{MEDDIAGNOSE}"), info("Allg. Diagnose:", "{ALLGDIAGNOSE}"),
                 info("Erklärung:", "{ERKLAERUNG}", true) } } },
        { 3, { 3, "THERAPIE", "THIDNR",
               { info("Therapie-Bezeichnung:", "{NAME}"), info("Diagnose/n:", "{DIAGNOSE}"),
                 info("Bemerkung:", "{BEMERKUNG}"), info("Behandlung:", "{BEHANDLUNG}", true) } } },
        { 4, { 4, "THERAPEUT", "TIDNR",
               { info("Therapeut:", "{TITEL} {NAME}, {VORNAME}"), info("Straße:", "{STRASSE}"), address,
                 info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}") } } },
        { 5, { 5, "ARZNEI", "ANIDNR",
               { info("Name:", "{NAME}"), info("Beschreibung:", "{BESCHREIBUNG}"),
                 info("Alternative:", "{ALTERNATIVE}"), info("Wirkstoff:", "{WIRKSTOFF}"),
                 info("Aufbewahrung:", "{AUFBEWAHRUNG}"), info("Nebenwirkungen:", "{NEBENWIRKE}", true),
                 info("Anwendung:", "{VERWENDUNG}", true), info("Warnung:", "{NEBENWIRKH}", true) } } },
        { 7, { 7, "LIEFERANT", "LIDNR", company } },
        { 8, { 8, "HERSTELLER", "HIDNR", company } },
        { 9, { 9, "KRANKENKASSE", "KIDNR",
               { info("Kassenname:", "{KASSENAME}"), info("Name des Ansprechpartners:", "{VORNAME} {NAME}"),
                 addressStreet, info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"),
                 info("Email:", "{EMAIL}") } } },
        { 10, { 10, "PATIENT", "PIDNR",
                { info("Krankenkasse-Mitgliedsnr.:", "{KK_MITGLNR}"), info("Vorname und Name:", "{VORNAME} {NAME}"),
                  addressStreet, info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}"),
                  info("Geburtsdatum:", "{GEBDATUM}"), info("Anlagedatum:", "{ANLAGEDATUM}") } } },
        // Edit types: one field per buffer, as wide as the narrowest column the value is copied into.
        { 11, { 11, {}, {}, { edit("Abteilung:", 0, 30) } } },
        { 12, { 12, {}, {}, { edit("Anrede:", 0, 30) } } },
        { 13, { 13, {}, {}, { edit("Anwendung:", 0, 100, false, 300) } } },
        { 14, { 14, {}, {}, { edit("Briefanrede:", 0, 30) } } },
        { 15, { 15, {}, {},
                { edit("Med. Diagnose:", 0, 200), edit("Allg. Diagnose:", 1, 200),
                  edit("Erklärung:", 2, 0, true) } } },
        { 16, { 16, {}, {}, { edit("Einheiten:", 0, 100) } } },
        { 17, { 17, {}, {}, { edit("Facharzt:", 0, 60) } } },
        { 18, { 18, {}, {}, { edit("Fachgebiet:", 0, 60) } } },
        { 19, { 19, {}, {}, { edit("Funktion:", 0, 30) } } },
        { 20, { 20, {}, {},
                { edit("Name:", 0, 100), edit("Adresse:", 1, 255), edit("Telefon:", 2, 100), edit("Fax:", 3, 100),
                  edit("Email:", 4, 100), edit("Homepage:", 5, 100), edit("Bemerkung:", 6, 255, true) } } },
        { 21, { 21, {}, {}, { edit("Körperbereich:", 0, 40) } } },
        { 22, { 22, {}, {}, { edit("Land:", 0, 5) } } },
        { 23, { 23, {}, {}, { edit("MWSt:", 0, 100) } } },
        { 24, { 24, {}, {}, { edit("Namenszusatz:", 0, 30) } } },
        { 25, { 25, {}, {}, { edit("Ort:", 0, 100), edit("PLZ:", 1, 10) } } },
        { 26, { 26, {}, {}, { edit("Titel:", 0, 30) } } },
        { 27, { 27, {}, {}, { edit("Verpackung:", 0, 30) } } },
        { 28, { 28, {}, {}, { edit("Wirkstoff:", 0, 100) } } },
    };
    return types;
}

} // namespace

const KurzinfoType* kurzinfoType(int typ)
{
    static const std::map<int, KurzinfoType> types = describe();
    const auto found = types.find(typ);
    return found == types.end() ? nullptr : &found->second;
}
