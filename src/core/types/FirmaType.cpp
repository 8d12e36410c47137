/*
 * Builds the description of a company record from a FirmaVariant: the parts every company record
 * shares are written here, while the table, key, captions, grid, sorts, differing controls and
 * print columns come from the variant. Nothing is cached: each call builds a new RecordType. The
 * context pointer is copied from the variant, where it defaults to null, so the caller must set
 * it.
 */
#include "FirmaType.h"

#include "core/EditorFields.h"

using namespace editorfields;

RecordType describeFirma(const FirmaVariant& variant)
{
    const FirmaControls& c = variant.controls;
    const auto phone = KeyKind::Telephone;
    RecordType type;
    type.table = variant.table;
    type.key = variant.key;
    type.context = variant.context;

    type.overviewCaption = variant.overviewCaption;
    type.pictureHint = variant.name;
    type.grid = variant.grid;
    type.sorts = variant.sorts;
    type.defaultOrder = QStringLiteral("FIRMA");
    type.listError = variant.listError;
    type.searchButton = variant.searchButton;

    type.editorCaptions = variant.editorCaptions;
    // Edit1, Edit2, ComboBox1 and Memo1 to Memo3 are fixed; every other control comes from
    // variant.controls. Only the two telephones get variant.telephoneHint; the fax gets the
    // telephone keys but no hint.
    type.fields = {
        line("Edit1", "FIRMA", variant.firmaLabel, 100),
        line("Edit2", "STRASSE", "Straße, Nr.:", 100),
        line(c.plz, "PLZ", "PLZ:", 10),
        line(c.ort, "ORT", "Ort:", 100),
        editable(country("ComboBox1")),
        line(c.telefon1, "TELEFON1", "1.Telefon:", 100, 0, phone, variant.telephoneHint),
        line(c.telefon2, "TELEFON2", "2.Telefon:", 100, 0, phone, variant.telephoneHint),
        line(c.fax, "FAX", "Fax:", 100, 0, phone),
        line(c.email, "EMAIL", "Email:", 100, 1),
        line(c.homepage, "HOMEPAGE", "Homepage:", 100, 1),
        line(c.kundenNr, "KUNDENNR", variant.kundenNrLabel, 30, 1),
        memo("Memo1", "BEMERKUNG1", "1.Bemerkung:", 1000, 1),
        memo("Memo2", "BEMERKUNG2", "2.Bemerkung:", 1000, 1),
        memo("Memo3", "BEMERKUNG3", "3.Bemerkung:", 1000, 1),
    };
    type.blankEntry = QStringLiteral(" ");
    // The control names in FirmaControls are const char*, hence the Latin-1 conversion.
    type.areaCodeSource = QString::fromLatin1(c.telefon1);
    type.areaCodeTargets = { QString::fromLatin1(c.telefon2), QString::fromLatin1(c.fax) };

    type.searchCaption = variant.searchCaption;
    // The company list is built for the variant's own table and has no GELOESCHT condition, so
    // deleted companies are offered too; companyListBlank decides whether it ends with a blank
    // entry.
    Criterion company = criterion("ComboBox1", "Firma:", ConditionShape::Contains, "FIRMA",
                        { QStringLiteral("select FIRMA from %1 order by FIRMA").arg(variant.table),
                          { QStringLiteral("FIRMA") }, {} });
    company.blankEntry = variant.companyListBlank;
    type.criteria = {
        company,
        criterion("Edit1", "PLZ:", ConditionShape::BeginsWith, "PLZ", {}, "PLZ"),
        criterion("Edit2", "Ort:", ConditionShape::ContainsUpper, "ORT", {}, "ORT"),
        criterion("Edit3", "Straße:", ConditionShape::ContainsUpper, "STRASSE", {}, "STRASSE"),
        criterion("Edit4", "Telefon:", ConditionShape::TelephoneDigits, "TELEFON1"),
    };
    type.defaultSearchOrder = QStringLiteral("FIRMA");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = variant.printTitle;
    type.printColumns = variant.printColumns;
    return type;
}
