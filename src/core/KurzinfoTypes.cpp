/*
 * Describes each kind of the short information dialog once and serves it by its number. An info
 * kind has a table, a key and lines whose values compose "{COLUMN}" placeholders of the shown row.
 * An edit kind has no table and binds each field to one of the seven exchange buffers. The
 * descriptions are built on the first lookup into a static map, and callers get pointers into it.
 */
#include "KurzinfoTypes.h"

#include <map>

namespace {

// A shown line: buffer -1 and maxLength 0 mark it as composed from placeholders, not bound to a
// buffer; textField places it among the multi-line fields.
KurzinfoLine info(const char* caption, const char* value, bool textField = false)
{
    return { QString::fromUtf8(caption), QString::fromUtf8(value), -1, 0, textField };
}

// An edit field: its value stays empty, since the field is filled from and written back to
// werte[buffer]; widthPixels 0 keeps the standard width.
KurzinfoLine edit(const char* caption, int buffer, int maxLength, bool textField = false, int widthPixels = 0)
{
    return { QString::fromUtf8(caption), {}, buffer, maxLength, textField, widthPixels };
}

std::vector<KurzinfoType> describe()
{
    // These lines are shared between kinds: address by Arzt and Therapeut, addressStreet by
    // Krankenkasse and Patient, company by Lieferant and Hersteller.
    const auto address = info("Land - PLZ Ort:", "{LAND}-{PLZ} {ORT}");
    const auto addressStreet = info("Land - PLZ Ort, Straße:", "{LAND}-{PLZ} {ORT}, {STRASSE}");
    const std::vector<KurzinfoLine> company = { info("Firma:", "{FIRMA}"),       info("Straße:", "{STRASSE}"),
                                                address,                         info("Telefon:", "{TELEFON1}"),
                                                info("Fax:", "{FAX}"),           info("Email:", "{EMAIL}"),
                                                info("Kundennr.:", "{KUNDENNR}") };
    // No entry has the number 6, so kurzinfoType(6) finds nothing. The order of entries does not
    // matter, because the map sorts them by kind.
    return {
        { KurzinfoKind::Arzt, "ARZT", "AIDNR",
               { info("Arzt:", "{TITEL} {NAME}, {VORNAME}"), info("Straße:", "{STRASSE}"), address,
                 info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}"),
                 info("Facharzt für:", "{FACHARZT}") } },
        { KurzinfoKind::Diagnose, "DIAGNOSE", "DIDNR",
               { info("Med. Diagnose:", "{MEDDIAGNOSE}"), info("Allg. Diagnose:", "{ALLGDIAGNOSE}"),
                 info("Erklärung:", "{ERKLAERUNG}", true) } },
        { KurzinfoKind::Therapie, "THERAPIE", "THIDNR",
               { info("Therapie-Bezeichnung:", "{NAME}"), info("Diagnose/n:", "{DIAGNOSE}"),
                 info("Bemerkung:", "{BEMERKUNG}"), info("Behandlung:", "{BEHANDLUNG}", true) } },
        { KurzinfoKind::Therapeut, "THERAPEUT", "TIDNR",
               { info("Therapeut:", "{TITEL} {NAME}, {VORNAME}"), info("Straße:", "{STRASSE}"), address,
                 info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}") } },
        { KurzinfoKind::Arznei, "ARZNEI", "ANIDNR",
               { info("Name:", "{NAME}"), info("Beschreibung:", "{BESCHREIBUNG}"),
                 info("Alternative:", "{ALTERNATIVE}"), info("Wirkstoff:", "{WIRKSTOFF}"),
                 info("Aufbewahrung:", "{AUFBEWAHRUNG}"), info("Nebenwirkungen:", "{NEBENWIRKE}", true),
                 info("Anwendung:", "{VERWENDUNG}", true), info("Warnung:", "{NEBENWIRKH}", true) } },
        { KurzinfoKind::Lieferant, "LIEFERANT", "LIDNR", company },
        { KurzinfoKind::Hersteller, "HERSTELLER", "HIDNR", company },
        { KurzinfoKind::Krankenkasse, "KRANKENKASSE", "KIDNR",
               { info("Kassenname:", "{KASSENAME}"), info("Name des Ansprechpartners:", "{VORNAME} {NAME}"),
                 addressStreet, info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"),
                 info("Email:", "{EMAIL}") } },
        { KurzinfoKind::Patient, "PATIENT", "PIDNR",
                { info("Krankenkasse-Mitgliedsnr.:", "{KK_MITGLNR}"), info("Vorname und Name:", "{VORNAME} {NAME}"),
                  addressStreet, info("Telefon:", "{TELEFON1}"), info("Fax:", "{FAX}"), info("Email:", "{EMAIL}"),
                  info("Geburtsdatum:", "{GEBDATUM}"), info("Anlagedatum:", "{ANLAGEDATUM}") } },
        // Edit types: one field per buffer, as wide as the narrowest column the value is copied into.
        { KurzinfoKind::Abteilung, {}, {}, { edit("Abteilung:", 0, 30) } },
        { KurzinfoKind::Anrede, {}, {}, { edit("Anrede:", 0, 30) } },
        { KurzinfoKind::Anwendung, {}, {}, { edit("Anwendung:", 0, 100, false, 300) } },
        { KurzinfoKind::Briefanrede, {}, {}, { edit("Briefanrede:", 0, 30) } },
        { KurzinfoKind::DiagnoseEintrag, {}, {},
                { edit("Med. Diagnose:", 0, 200), edit("Allg. Diagnose:", 1, 200),
                  edit("Erklärung:", 2, 0, true) } },
        { KurzinfoKind::Einheiten, {}, {}, { edit("Einheiten:", 0, 100) } },
        { KurzinfoKind::Facharzt, {}, {}, { edit("Facharzt:", 0, 60) } },
        { KurzinfoKind::Fachgebiet, {}, {}, { edit("Fachgebiet:", 0, 60) } },
        { KurzinfoKind::Funktion, {}, {}, { edit("Funktion:", 0, 30) } },
        { KurzinfoKind::Informationsherkunft, {}, {},
                { edit("Name:", 0, 100), edit("Adresse:", 1, 255), edit("Telefon:", 2, 100), edit("Fax:", 3, 100),
                  edit("Email:", 4, 100), edit("Homepage:", 5, 100), edit("Bemerkung:", 6, 255, true) } },
        { KurzinfoKind::Koerperbereich, {}, {}, { edit("Körperbereich:", 0, 40) } },
        { KurzinfoKind::Land, {}, {}, { edit("Land:", 0, 5) } },
        { KurzinfoKind::MwStSatz, {}, {}, { edit("MWSt:", 0, 100) } },
        { KurzinfoKind::Namenszusatz, {}, {}, { edit("Namenszusatz:", 0, 30) } },
        { KurzinfoKind::Postleitdaten, {}, {}, { edit("Ort:", 0, 100), edit("PLZ:", 1, 10) } },
        { KurzinfoKind::Titel, {}, {}, { edit("Titel:", 0, 30) } },
        { KurzinfoKind::Verpackung, {}, {}, { edit("Verpackung:", 0, 30) } },
        { KurzinfoKind::Wirkstoff, {}, {}, { edit("Wirkstoff:", 0, 100) } },
    };
}

} // namespace

const KurzinfoType* kurzinfoType(int typ)
{
    // The static local is built once, on the first call, and never changed afterwards, so the
    // pointers handed out stay valid for the program's run.
    static const std::map<KurzinfoKind, KurzinfoType> types = [] {
        std::map<KurzinfoKind, KurzinfoType> byKind;
        // The vector that describe() returns lives through the loop, and each type is moved out of
        // it into the map. emplace keeps the first entry of a kind, so a second one of the same
        // kind would be dropped.
        for (KurzinfoType& type : describe())
            byKind.emplace(type.kind, std::move(type));
        return byKind;
    }();
    // The cast takes any int; a number without an entry, such as 0, 6, 29 or a negative one,
    // misses in find and gives nullptr.
    const auto found = types.find(KurzinfoKind(typ));
    return found == types.end() ? nullptr : &found->second;
}

const QRegularExpression& kurzinfoPlaceholder()
{
    // Only capital letters, digits and underscores between braces are matched: "{KK_MITGLNR}"
    // captures KK_MITGLNR, while "{Name}" or "{ NAME }" is not matched at all.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Z_0-9]+)\\}"));
    return placeholder;
}

QStringList KurzinfoType::columns() const
{
    QStringList named;
    for (const KurzinfoLine& line : lines) {
        // For Arzt this yields TITEL, NAME, VORNAME, STRASSE, LAND, PLZ, ORT, TELEFON1, FAX, EMAIL
        // and FACHARZT. Edit kinds have empty values and yield an empty list.
        for (auto match = kurzinfoPlaceholder().globalMatch(line.value); match.hasNext();) {
            const QString column = match.next().captured(1);
            // A column named in several lines is listed only at its first appearance.
            if (!named.contains(column))
                named << column;
        }
    }
    return named;
}
