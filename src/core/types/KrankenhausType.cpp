/*
 * Describes the hospital records as one RecordType, built by describe on the first call of khType
 * and kept from then on. The type covers the overview grid and its sorts, the editor fields, the
 * search criteria and the printed list. khContext returns the RecordContext that describe stores
 * in the type. No transaction owner is set here, so the type keeps the default.
 */
#include "KrankenhausType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    // The context is static, so the pointer in type.context outlives describe.
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("KRANKENHAUS");
    type.key = QStringLiteral("KHIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Krankenhaus-Datenbank");
    type.pictureHint = QStringLiteral("Krankenhaus");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // The key KHIDNR has width 0 and no caption. PLZ and the central telephone and fax numbers are
    // right-aligned.
    type.grid = {
        { "KHIDNR", {}, 0, left },
        { "NAME", "Name", 200, left },
        { "PLZ", "PLZ", 100, right },
        { "ORT", "Ort", 120, left },
        { "STRASSE", "Straße", 180, left },
        { "TELZENTRAL", "Telefon-Zentrale", 150, right },
        { "FAXZENTRAL", "Fax-Zentrale", 150, right },
        { "EMAILZENTRAL", "Email-Zentrale", 180, left },
        { "HOMEPAGE", "Homepage", 180, left },
        { "LAND", "Land", 80, left },
    };
    type.sorts = { { "Name", "NAME" }, { "PLZ", "PLZ" }, { "Ort", "ORT" }, { "Telefon", "TELZENTRAL" } };
    // The overview starts ordered by NAME, which is also the default order of the search results.
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Krankenhaus-Daten können nicht angezeigt werden!");

    type.editorCaptions = { QStringLiteral("Neues Krankenhaus erfassen"), QStringLiteral("'Krankenhaus' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Krankenhauses") };
    // The central telephone's own key check lives with the editor (TKHNeuForm).
    type.fields = {
        line("Edit1", "NAME", "Name:", 100),
        line("Edit2", "STRASSE", "Straße, Nr.:", 100),
        line("Edit3", "PLZ", "PLZ:", 10),
        line("Edit4", "ORT", "Ort:", 100),
        country("ComboBox1"),
        line("Edit6", "TELZENTRAL", "Telefon (Zentrale):", 100, 0, KeyKind::None,
             QStringLiteral("Nur Zahlen, - oder / eingeben.")),
        line("Edit7", "FAXZENTRAL", "Fax (Zentrale):", 100),
        line("Edit8", "EMAILZENTRAL", "Email (Zentrale):", 100),
        line("Edit9", "HOMEPAGE", "Homepage:", 100),
    };
    // The blank list entry is a single space.
    type.blankEntry = QStringLiteral(" ");
    // The central telephone input, Edit6, is the area-code source. Its only target is the fax
    // input, Edit7.
    type.areaCodeSource = QStringLiteral("Edit6");
    type.areaCodeTargets = { QStringLiteral("Edit7") };
    type.saveButtonText = QStringLiteral("&Daten &speichern");

    type.searchCaption = QStringLiteral("Krankenhaus-Suche");
    // The name combo box lists every NAME of KRANKENHAUS, ordered by name, and matches entries
    // containing the chosen text. ORT and STRASSE use the upper-case contains shape. The telephone
    // criterion passes no trailing column, unlike the four before it.
    type.criteria = {
        criterion("ComboBox1", "Name:", ConditionShape::Contains, "NAME",
          { QStringLiteral("select NAME from KRANKENHAUS order by NAME"), { QStringLiteral("NAME") }, {} }),
        criterion("Edit1", "PLZ:", ConditionShape::BeginsWith, "PLZ", {}, "PLZ"),
        criterion("Edit2", "Ort:", ConditionShape::ContainsUpper, "ORT", {}, "ORT"),
        criterion("Edit3", "Straße:", ConditionShape::ContainsUpper, "STRASSE", {}, "STRASSE"),
        criterion("Edit4", "Telefon:", ConditionShape::BeginsWith, "TELZENTRAL"),
    };
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Krankenhaus-Übersicht");
    // Print widths here are relative, with 55 for the name and 16 for the postal code. The column
    // order differs from the grid's.
    type.printColumns = {
        { "Name", "NAME", 55 },  { "Telefon", "TELZENTRAL", 32 }, { "Fax", "FAXZENTRAL", 32 },
        { "Email", "EMAILZENTRAL", 50 }, { "PLZ", "PLZ", 16 },     { "Ort", "ORT", 40 },
        { "Straße", "STRASSE", 50 },
    };
    return type;
}

} // namespace

const RecordType& khType()
{
    // This is built once, on the first call, and shared afterwards.
    static const RecordType type = describe();
    return type;
}

RecordContext& khContext()
{
    // Returns the static context from describe, building the type first if needed.
    return *khType().context;
}
