/*
 * Describes the manufacturer records by filling a FirmaVariant and handing it to describeFirma,
 * which builds the RecordType the rest of the program reads. herstellerType builds that type once,
 * on its first call, and keeps it for the program's life. herstellerContext reaches the same
 * RecordContext through the type, so either function may be called first.
 */
#include "HerstellerType.h"

#include "FirmaType.h"

namespace {

// Only the members named here are set; every other FirmaVariant member keeps its default. The
// context is a function-local static, so the pointer stored in .context stays valid after variant
// returns.
FirmaVariant variant()
{
    static RecordContext context;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // The key HIDNR gets no caption and width 0. Numeric columns such as KUNDENNR, PLZ, the
    // telephones and FAX are right-aligned, and text columns are left-aligned. The .controls
    // entries pair each company input with an editor control, for example PLZ with Edit12.
    return {
        .table = "HERSTELLER",
        .key = "HIDNR",
        .context = &context,
        .name = "Hersteller",
        .overviewCaption = "Hersteller-Datenbank",
        .grid = { { "HIDNR", {}, 0, left },          { "FIRMA", "Firma", 150, left },
                  { "KUNDENNR", "Kunden-Nr", 100, right }, { "PLZ", "PLZ", 80, right },
                  { "ORT", "Ort", 100, left },         { "STRASSE", "Straße", 120, left },
                  { "TELEFON1", "1.Telefon", 100, right }, { "TELEFON2", "2.Telefon", 100, right },
                  { "FAX", "Fax", 100, right },        { "EMAIL", "Email", 160, left },
                  { "HOMEPAGE", "Homepage", 160, left }, { "BEMERKUNG1", "1.Bemerkung", 180, left },
                  { "BEMERKUNG2", "2.Bemerkung", 140, left }, { "BEMERKUNG3", "3.Bemerkung", 140, left },
                  { "LAND", "Land", 80, left } },
        .sorts = { { "Firma", "FIRMA" }, { "Strasse", "STRASSE" }, { "PLZ", "PLZ" }, { "Ort", "ORT" } },
        .listError = "FEHLER: Die Hersteller-Daten können nicht angezeigt werden!",
        .searchButton = "SpeedButton3",
        .editorCaptions = { "Neuen Hersteller erfassen", "'Hersteller' bearbeiten",
                            "Einzelübersicht eines Herstellers" },
        .firmaLabel = "Firma:",
        .kundenNrLabel = "Kundennr.",
        .controls = { .plz = "Edit12", .ort = "Edit13", .telefon1 = "Edit3", .telefon2 = "Edit4", .fax = "Edit5",
                      .email = "Edit6", .homepage = "Edit7", .kundenNr = "Edit11" },
        .telephoneHint = "Nur Zahlen, - oder / eingeben.",
        .searchCaption = "Hersteller-Suche",
        .companyListBlank = true,
        .printTitle = "Hersteller-Übersicht",
        .printColumns = { { "Firma", "FIRMA", 45 }, { "Telefon", "TELEFON1", 28 }, { "Fax", "FAX", 28 },
                          { "Email", "EMAIL", 45 }, { "Homepage", "HOMEPAGE", 45 }, { "PLZ", "PLZ", 16 },
                          { "Ort", "ORT", 30 }, { "Strasse", "STRASSE", 40 } },
    };
}

} // namespace

const RecordType& herstellerType()
{
    // This is a function-local static, so it is initialised on the first call only, thread-safely
    // under C++11 rules. Every later call returns the same object.
    static const RecordType type = describeFirma(variant());
    return type;
}

RecordContext& herstellerContext()
{
    // Dereferences the pointer set in variant. If the type has not been built yet, this call
    // builds it first.
    return *herstellerType().context;
}
