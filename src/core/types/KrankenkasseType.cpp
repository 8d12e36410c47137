/*
 * Describes the health-insurer records as one RecordType, built on the first call of kkType.
 * describe fills in the overview grid, the editor fields, the duplicate settings, the search
 * criteria and the print columns. The editor also holds two inputs that are kept when the form is
 * cleared: a hidden capture date and a column-less insurance-type choice. kkContext returns the
 * static RecordContext stored in the type.
 */
#include "KrankenkasseType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    // The context is static, so the pointer in type.context outlives describe. The phone hint is
    // shared by the two telephone inputs and the fax input.
    static RecordContext context;
    const QString phoneHint = QStringLiteral("Nur Zahlen, '-' oder '/' eingeben.");
    RecordType type;
    type.table = QStringLiteral("KRANKENKASSE");
    type.key = QStringLiteral("KIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Neue Krankenkasse erfassen");
    type.pictureHint = QStringLiteral("Krankenkasse");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // The grid column names must match the table's own spelling, so the letter salutation stays
    // BRIEFANRDEDE. ANLAGEDATUM is centred and shown as a date.
    type.grid = {
        { "KIDNR", {}, 0, left },
        { "KASSENAME", "Kassenname", 180, left },
        { "NAME", "Name Ansprechpartner", 140, left },
        { "VORNAME", "Vorname", 100, left },
        { "ANREDE", "Anrede", 80, left },
        { "TITEL", "Titel", 120, left },
        { "NAMENSZUSATZ", "Namenszusatz", 120, left },
        { "TELEFON1", "1.Telefon", 100, right },
        { "TELEFON2", "2.Telefon", 100, right },
        { "PLZ", "PLZ", 80, right },
        { "ORT", "Ort", 140, left },
        { "STRASSE", "Straße", 140, left },
        { "FAX", "Fax", 100, right },
        { "EMAIL", "Email", 160, left },
        { "SERIENBRIEF", "Serienbrief", 80, right },
        { "BEMERKUNG", "Bemerkung", 180, left },
        { "NOTIZEN", "Notizen", 150, left },
        { "LAND", "Land", 80, left },
        { "BRIEFANRDEDE", "Briefanrede", 100, left },
        { "ANLAGEDATUM", "Anlagedatum", 100, Qt::AlignCenter, CellFormat::Date },
        { "PKV", "Privatversicherung", 120, left },
    };
    type.sorts = { { "Kassenname", "KASSENAME" }, { "PLZ", "PLZ" }, { "Ort", "ORT" }, { "Telefon", "TELEFON1" } };
    type.defaultOrder = QStringLiteral("KASSENAME");
    type.listError = QStringLiteral("FEHLER: Die Krankenkassen-Daten können nicht angezeigt werden!");

    type.editorCaptions = { QStringLiteral("Neue Krankenkasse erfassen"), QStringLiteral("'Krankenkasse' bearbeiten"),
                            QStringLiteral("Einzelübersicht einer Krankenkasse") };
    // SERIENBRIEF is stored from a check box.
    EditorField serienbrief = field("CheckBox1", "SERIENBRIEF", QStringLiteral("Serienbrief:"), FieldKind::Check, 0, 1);
    // Shown nowhere; set to today when the window opens and kept by "Alle Felder leeren".
    EditorField anlagedatum = captureDate("MaskEdit1", 1);
    anlagedatum.hint = QStringLiteral("Dieses Feld kann nicht bearbeitet werden - es wird vom System vorgegeben!");
    anlagedatum.keepOnClear = true;
    anlagedatum.hidden = true;
    // This choice has an empty column name. Its two entries pair a shown text with a stored code:
    // Gesetzlich with GKV and Privat with PKV.
    EditorField versicherungstyp = field("RadioGroup1", "", QStringLiteral("Versicherungstyp"), FieldKind::Choice, 0, 1);
    versicherungstyp.keepOnClear = true;
    versicherungstyp.choices = { { QStringLiteral("Gesetzlich"), QStringLiteral("GKV") },
                                 { QStringLiteral("Privat"), QStringLiteral("PKV") } };
    // The salutation combo box stores BRIEFANRDEDE but draws its entries from the lookup
    // BRIEFANREDE. The two names are spelled differently, and each must match its own source.
    type.fields = {
        line("Edit1", "KASSENAME", "Kassenname:", 75),
        lookup("ComboBox1", "ANREDE", "Anrede:", "ANREDE", 30),
        lookup("ComboBox2", "BRIEFANRDEDE", "Briefanrede:", "BRIEFANREDE", 30),
        lookup("ComboBox3", "TITEL", "Titel:", "TITEL", 30),
        lookup("ComboBox4", "NAMENSZUSATZ", "Namenszusatz:", "NAMENSZUSATZ", 100),
        line("Edit2", "NAME", "Name:", 100),
        line("Edit3", "VORNAME", "Vorname:", 100),
        line("Edit4", "STRASSE", "Straße, Nr.:", 100),
        country("ComboBox5"),
        line("Edit12", "PLZ", " PLZ:", 10),
        line("Edit13", "ORT", "Ort:", 100),
        line("Edit5", "TELEFON1", "1.Telefon:", 100, 1, KeyKind::None, phoneHint),
        line("Edit6", "TELEFON2", "2.Telefon:", 100, 1, KeyKind::None, phoneHint),
        line("Edit7", "FAX", "Fax:", 100, 1, KeyKind::None, phoneHint),
        line("Edit8", "EMAIL", "Email:", 100, 1),
        serienbrief,
        memo("Memo1", "BEMERKUNG", "Bemerkung:", 200, 1),
        memo("Memo2", "NOTIZEN", "Notizen:", 200, 1),
        anlagedatum,
        versicherungstyp,
    };
    type.blankEntry = QStringLiteral(" ");
    // The entries pair the column KASSENAME with its editor control Edit1, as in the field list,
    // and name MaskEdit1, the hidden capture date.
    type.duplicate = { { QStringLiteral("KASSENAME") },
                       { QStringLiteral("Edit1") }, { QStringLiteral("MaskEdit1") } };
    // Edit5, the first telephone, is the area-code source. Its targets are Edit6, the second
    // telephone, and Edit7, the fax.
    type.areaCodeSource = QStringLiteral("Edit5");
    type.areaCodeTargets = { QStringLiteral("Edit6"), QStringLiteral("Edit7") };

    type.searchCaption = QStringLiteral("Krankenkasse-Suche");
    Criterion kassenname = criterion("ComboBox1", "Kassenname:", ConditionShape::Contains, "KASSENAME",
                           { QStringLiteral("select KASSENAME from KRANKENKASSE order by KASSENAME"),
                             { QStringLiteral("KASSENAME") }, {} });
    // The insurer-name list offers no blank entry. It lists every KASSENAME, ordered by name, and
    // matches entries containing the chosen text.
    kassenname.blankEntry = false;
    type.criteria = {
        kassenname,
        criterion("Edit1", "PLZ:", ConditionShape::BeginsWith, "PLZ", {}, "PLZ"),
        criterion("Edit2", "Ort:", ConditionShape::ContainsUpper, "ORT", {}, "ORT"),
        criterion("Edit3", "Straße:", ConditionShape::ContainsUpper, "STRASSE", {}, "STRASSE"),
        criterion("Edit4", "Telefon:", ConditionShape::TelephoneDigits, "TELEFON1"),
    };
    // Search results default to NAME, the contact person's column, while the overview defaults to
    // KASSENAME.
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Krankenkasse-Übersicht");
    // The second column's string holds two column names, NAME and VORNAME, separated by a space.
    type.printColumns = {
        { "Kassenname:", "KASSENAME", 40 }, { "Name des Ansprechpartners:", "NAME VORNAME", 60 },
        { "Titel:", "TITEL", 15 },           { "Telefon:", "TELEFON1", 28 },
        { "Fax:", "FAX", 25 },               { "Email:", "EMAIL", 35 },
        { "PLZ:", "PLZ", 14 },               { "Ort:", "ORT", 28 },
        { "Straße:", "STRASSE", 32 },
    };
    return type;
}

} // namespace

const RecordType& kkType()
{
    // This is built once, on the first call, and shared afterwards.
    static const RecordType type = describe();
    return type;
}

RecordContext& kkContext()
{
    // Returns the static context from describe, building the type first if needed.
    return *kkType().context;
}
