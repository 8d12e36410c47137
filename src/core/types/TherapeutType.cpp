/*
 * Describes the therapist table for the shared record windows: its overview grid, sort choices,
 * editor fields, search criteria, print columns and messages all go into one RecordType in
 * describe(). therapeutType() builds that description on its first call and returns the same
 * object from then on. therapeutContext() reaches the RecordContext the description points at,
 * which lives as long as the program. Control names such as Edit7 or ComboBox1 appear in several
 * of these lists and tie them to the forms.
 */
#include "TherapeutType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    // Static so that type.context stays valid after describe() returns and the RecordType has been
    // copied into the static in therapeutType(); a local context would leave that pointer
    // dangling.
    static RecordContext context;
    const auto phone = KeyKind::Telephone;
    // One hint shared by TELEFON1, TELEFON2 and FAX; PRIVATTELEFON is given its own wording
    // further down.
    const QString phoneHint = QStringLiteral("Bitte nur Zahlen, '-' oder '/'  eingeben.");
    RecordType type;
    type.table = QStringLiteral("THERAPEUT");
    type.key = QStringLiteral("TIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Therapeut-Datenbank");
    type.pictureHint = QStringLiteral("Therapeut");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // TIDNR comes first with width 0 and no caption, so the key column is hidden. Each entry holds
    // the column, caption, width, alignment and, for ANLAGEDATUM, a date format.
    type.grid = {
        { "TIDNR", {}, 0, left },
        { "NAME", "Name", 120, left },
        { "VORNAME", "Vorname", 120, left },
        { "ANREDE", "Anrede", 80, left },
        { "NAMENSZUSATZ", "Namenszusatz", 120, left },
        { "TITEL", "Titel", 80, left },
        { "FACHARZT", "Fachgebiet", 160, left },
        { "PRAXIS", "Praxis", 200, left },
        { "FUNKTION", "Funktion", 120, left },
        { "ABTEILUNG", "Abteilung", 120, left },
        { "PLZ", {}, 100, right },
        { "ORT", "Ort", 100, left },
        { "STRASSE", "Straße", 100, left },
        { "TELEFON1", "1.Telefon", 160, right },
        { "TELEFON2", "2.Telefon", 160, right },
        { "FAX", "Fax", 120, right },
        { "EMAIL", "Email", 160, left },
        { "HOMEPAGE", "Homepage", 160, left },
        { "PRIVATADRESSE", "Privatadresse", 250, left },
        { "PRIVATTELEFON", "Privattelefon", 100, right },
        { "BEMERKUNG", "Bemerkung", 160, left },
        { "NOTIZEN", "Notizen", 160, left },
        { "ANLAGEDATUM", "Anlagedatum", 120, Qt::AlignCenter, CellFormat::Date },
        { "LAND", "Land", 120, left },
        { "BRIEFANRDEDE", "Briefanrede", 120, left },
    };
    // Each pair is the caption offered to the user and the column it orders by; defaultOrder picks
    // NAME when no choice has been made.
    type.sorts = { { "Name", "NAME" }, { "PLZ", "PLZ" }, { "Ort", "ORT" }, { "Fachgebiet", "FACHARZT" } };
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Therapeuten-Daten können nicht angezeigt werden!");
    type.searchButton = QStringLiteral("SpeedButton3");

    type.editorCaptions = { QStringLiteral("Neuen Therapeuten erfassen"), QStringLiteral("Therapeuten bearbeiten"),
                            QStringLiteral("Therapeuten-Einzelübersicht") };
    // The control names here are used again below by duplicate, areaCodeSource, areaCodeTargets
    // and address, so renaming a control means changing those lists too.
    type.fields = {
        lookup("ComboBox2", "ANREDE", "Anrede:", "ANREDE", 30),
        lookup("ComboBox1", "BRIEFANRDEDE", "Briefanrede:", "BRIEFANREDE", 30),
        lookup("ComboBox3", "TITEL", "Titel:", "TITEL", 30),
        lookup("ComboBox4", "NAMENSZUSATZ", "Namenszusatz:", "NAMENSZUSATZ", 30),
        line("Edit2", "NAME", "Name:", 100),
        line("Edit3", "VORNAME", "Vorname:", 100),
        line("Edit4", "STRASSE", "Straße, Nr.:", 100),
        line("Edit5", "PLZ", "PLZ:", 10, 0, KeyKind::None, QStringLiteral("Nur Zahlen eingeben.")),
        line("Edit6", "ORT", "Ort:", 100),
        country("ComboBox8"),
        memo("Memo1", "PRIVATADRESSE", "Privatadresse:", 255),
        line("Edit16", "PRIVATTELEFON", "Privattelefon:", 100, 0, phone,
             QStringLiteral("Nur Zahlen, - oder / eingeben.")),
        editable(lookup("ComboBox5", "FACHARZT", "Fachgebiet:", "FACHGEBIET", 60, 1)),
        editable(lookup("ComboBox6", "FUNKTION", "Funktion:", "FUNKTION", 30, 1)),
        editable(lookup("ComboBox7", "ABTEILUNG", "Abteilung:", "ABTEILUNG", 30, 1)),
        line("Edit1", "PRAXIS", "Praxis:", 255, 1),
        line("Edit7", "TELEFON1", "1.Telefon:", 100, 1, phone, phoneHint),
        line("Edit8", "TELEFON2", "2.Telefon:", 100, 1, phone, phoneHint),
        line("Edit9", "FAX", "Fax:", 100, 1, phone, phoneHint),
        line("Edit10", "EMAIL", "Email:", 100, 1),
        line("Edit11", "HOMEPAGE", "Homepage:", 100, 1),
        captureDate("MaskEdit1", 1),
        memo("Memo2", "BEMERKUNG", "Bemerkung:", 200, 1),
        memo("Memo3", "NOTIZEN", "Notizen:", 200, 1),
    };
    type.blankEntry = QStringLiteral(" ");
    // The column list and the control list are paired by position: NAME with Edit2 and VORNAME
    // with Edit3. MaskEdit1 is the capture-date field defined by captureDate above.
    type.duplicate = { { QStringLiteral("NAME"), QStringLiteral("VORNAME") },
                       { QStringLiteral("Edit2"), QStringLiteral("Edit3") },
                       { QStringLiteral("MaskEdit1") } };
    // Edit7 is the editor's TELEFON1. The targets are Edit8, Edit9 and Edit16, which are TELEFON2,
    // FAX and PRIVATTELEFON.
    type.areaCodeSource = QStringLiteral("Edit7");
    type.areaCodeTargets = { QStringLiteral("Edit8"), QStringLiteral("Edit9"), QStringLiteral("Edit16") };
    // The controls are street, PLZ, Ort, Praxis and the Privatadresse memo, in that order.
    type.address = { QStringLiteral("Edit4"), QStringLiteral("Edit5"), QStringLiteral("Edit6"), QStringLiteral("Edit1"),
                     QStringLiteral("Memo1") };
    type.saveButtonText = QStringLiteral("&Daten &speichern");

    type.searchCaption = QStringLiteral("  Therapeut-Suche");
    // These names belong to the search form and mean different fields there: ComboBox1 is
    // Fachgebiet here, but Briefanrede in the editor. Its list comes from the FACHGEBIET lookup
    // table. The telephone criterion searches TELEFON1 only, not TELEFON2, FAX or PRIVATTELEFON.
    type.criteria = {
        criterion("ComboBox1", "Fachgebiet:", ConditionShape::EqualsListValue, "FACHARZT", lookupTable("FACHGEBIET"),
          "FACHARZT"),
        criterion("Edit2", "Name:", ConditionShape::ContainsUpper, "NAME"),
        criterion("Edit3", "Strasse:", ConditionShape::ContainsUpper, "STRASSE", {}, "STRASSE"),
        criterion("Edit4", "PLZ:", ConditionShape::BeginsWith, "PLZ", {}, "PLZ"),
        criterion("Edit5", "Ort:", ConditionShape::ContainsUpper, "ORT", {}, "ORT"),
        criterion("Edit6", "Telefon-Nr:", ConditionShape::TelephoneDigits, "TELEFON1"),
    };
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Therapeut-Übersicht");
    // The nine widths add up to 277, in whatever unit the report uses; widening one column leaves
    // less room for the others.
    type.printColumns = {
        { "Name:", "NAME", 40 },       { "Anrede:", "ANREDE", 22 },      { "Titel:", "TITEL", 22 },
        { "Telefon:", "TELEFON1", 32 }, { "PLZ:", "PLZ", 16 },           { "Ort:", "ORT", 35 },
        { "Strasse:", "STRASSE", 45 },  { "Funktion:", "FUNKTION", 30 }, { "Fachgebiet:", "FACHARZT", 35 },
    };
    return type;
}

} // namespace

const RecordType& therapeutType()
{
    // A function-local static is built exactly once, on the first call, and C++11 guarantees that
    // this start-up is thread-safe; describe() never runs again.
    static const RecordType type = describe();
    return type;
}

RecordContext& therapeutContext()
{
    // The pointer is never null, because describe() always sets it to its static context.
    return *therapeutType().context;
}
