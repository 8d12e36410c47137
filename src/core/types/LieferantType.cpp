/*
 * Describes the supplier records by filling a FirmaVariant and passing it to describeFirma, in the
 * same way as the manufacturer records. lieferantType builds the RecordType once, on its first
 * call. lieferantContext returns the RecordContext stored in that type.
 */
#include "LieferantType.h"

#include "FirmaType.h"

namespace {

// No searchButton or telephoneHint is set, so both keep FirmaVariant's defaults. The context is
// static, so the stored pointer outlives variant.
FirmaVariant variant()
{
    static RecordContext context;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // Every grid column is left-aligned, including PLZ and the telephones. The key LIDNR has width
    // 0 and no caption.
    return {
        .table = "LIEFERANT",
        .key = "LIDNR",
        .context = &context,
        .name = "Lieferant",
        .overviewCaption = "Lieferant-Datenbank",
        .grid = { { "LIDNR", {}, 0, left },          { "FIRMA", "Firma", 180, left },
                  { "PLZ", "PLZ", 100, left },         { "ORT", "Ort", 140, left },
                  { "STRASSE", "Straße", 120, left },   { "TELEFON1", "1.Telefon", 100, left },
                  { "TELEFON2", "2.Telefon", 100, left }, { "FAX", "Fax", 100, left },
                  { "EMAIL", "Email", 160, left },      { "HOMEPAGE", "Homepage", 160, left },
                  { "KUNDENNR", "KundenNr.", 100, left }, { "BEMERKUNG1", "1.Bemerkung", 180, left },
                  { "BEMERKUNG2", "2.Bemerkung", 140, left }, { "BEMERKUNG3", "3.Bemerkung", 140, left },
                  { "LAND", "Land", 80, left } },
        .sorts = { { "Firma", "FIRMA" }, { "PLZ", "PLZ" }, { "Ort", "ORT" }, { "Telefon", "TELEFON1" } },
        .listError = "FEHLER: Die Lieferanten-Daten können nicht angezeigt werden!",
        .editorCaptions = { "Neuen Lieferanten erfassen", "'Lieferant' bearbeiten",
                            "Einzelübersicht eines Lieferanten" },
        .firmaLabel = "Firmenname:",
        .kundenNrLabel = "Kunden-Nr.:",
        .controls = { .plz = "Edit3", .ort = "Edit4", .telefon1 = "Edit5", .telefon2 = "Edit6", .fax = "Edit7",
                      .email = "Edit8", .homepage = "Edit9", .kundenNr = "Edit13" },
        .searchCaption = "Lieferanten-Suche",
        .companyListBlank = false,
        .printTitle = "Lieferanten-Übersicht",
        .printColumns = { { "Firma:", "FIRMA", 50 }, { "Telefon:", "TELEFON1", 32 }, { "Fax:", "FAX", 32 },
                          { "Email:", "EMAIL", 44 }, { "PLZ:", "PLZ", 16 }, { "Ort:", "ORT", 35 },
                          { "Straße:", "STRASSE", 40 }, { "Kunden-Nr.:", "KUNDENNR", 28 } },
    };
}

} // namespace

const RecordType& lieferantType()
{
    // This is built once, on the first call, and shared afterwards.
    static const RecordType type = describeFirma(variant());
    return type;
}

RecordContext& lieferantContext()
{
    // Returns the static context from variant, building the type first if needed.
    return *lieferantType().context;
}
