/*
 * Describes the therapy table for the shared record windows: a grid with a picture flag, an editor
 * whose diagnosis list is read from the DIAGNOSE table, a picture-path field, a three-field search
 * and a portrait print. describe() fills one RecordType that therapieType() builds once and keeps.
 * therapieContext() reaches its static RecordContext. Unlike the therapist description, it names
 * the transaction it writes through.
 */
#include "TherapieType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// Only the path of the picture or text file is kept, never the file itself.
EditorField picturePath()
{
    // The field is a file field with a limit of 255 for its path. Its file part names the BILDTYP
    // and BILDDATA columns, the buttons SpeedButton1 and BitBtn5, and their two captions.
    EditorField made = field("Edit4", "BILDPFAD", QStringLiteral("Pfad und Name zum Bild:"), FieldKind::File, 255);
    made.file = { QStringLiteral("BILDTYP"),
                  QStringLiteral("BILDDATA"),
                  {},
                  {},
                  QStringLiteral("SpeedButton1"),
                  QStringLiteral("BitBtn5"),
                  QStringLiteral("Pfad + Datei suchen"),
                  QStringLiteral("Pfad + Datei suchen"),
                  true };
    return made;
}

std::vector<GridColumn> grid()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    // THIDNR has width 0 and no caption, so the key column stays hidden. BILDDATA appears twice:
    // once as a visible flag column and once hidden.
    return {
        { "THIDNR", {}, 0, left },
        { "NAME", "Bezeichnung", 200, left },
        { "DIAGNOSE", "Diagnose", 250, left },
        { "BEMERKUNG", "Bemerkungen", 290, left },
        { "BEHANDLUNG", "Behandlung", 290, left },
        { "BILDDATA", "Bild?", 100, centre, CellFormat::Flag },
        // The picture column is never filled; its hidden column keeps the path's place.
        { "BILDDATA", "Bild", 0, left },
        { "BILDPFAD", "Pfad zur Bilddatei", 280, left },
        { "EDATUM", "Eingabedatum", 90, centre, CellFormat::Date },
    };
}

RecordType describe()
{
    // Static for the same reason as in the therapist description: type.context must outlive
    // describe().
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("THERAPIE");
    type.key = QStringLiteral("THIDNR");
    // Module4 is TDataModule4, whose transaction DataModules.h lists for therapies.
    type.transaction = TransactionOwner::Module4;
    type.context = &context;

    type.overviewCaption = QStringLiteral("Therapien-Übersicht");
    type.pictureHint = QStringLiteral("Therapie");
    type.grid = grid();
    type.sorts = { { "Bezeichnung", "NAME" }, { "Diagnose", "DIAGNOSE" }, { "Behandlung", "BEHANDLUNG" },
                   { "Datum", "EDATUM" } };
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Therapie-Daten können nicht angezeigt werden!");
    type.reviewColour = 4841692;
    type.doubleClickEdits = true;

    type.editorCaptions = { QStringLiteral("Neue Therapie erfassen"), QStringLiteral("'Therapie' bearbeiten"),
                            QStringLiteral("Einzelübersicht einer Therapie") };
    // Built with field() instead of lookup(), because its entries come from the query below rather
    // than from a lookup table.
    EditorField diagnose = editable(field("ComboBox1", "DIAGNOSE", QStringLiteral("Diagnose/n:"), FieldKind::Lookup, 255));
    diagnose.list = { QStringLiteral("select MEDDIAGNOSE from DIAGNOSE order by MEDDIAGNOSE"),
                      { QStringLiteral("MEDDIAGNOSE") }, {} };
    type.fields = {
        line("Edit1", "NAME", "Bezeichnung der Therapie:", 100),
        diagnose,
        line("Edit3", "BEMERKUNG", "Bemerkungen:", 255),
        memo("Memo1", "BEHANDLUNG", "Behandlung:", 1000),
        picturePath(),
    };
    // After saving, no question is asked, and the follow-up question text is cleared.
    type.saveQuestion = SaveQuestion::None;
    type.moreQuestion.clear();
    type.blankEntry = QStringLiteral(" ");

    type.searchCaption = QStringLiteral("Therapie-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // The search list offers only diagnoses already used in THERAPIE, through distinct. The
    // editor's list, by contrast, comes from the DIAGNOSE table.
    type.criteria = {
        criterion("ComboBox1", "Diagnose:", ConditionShape::Contains, "DIAGNOSE",
                  { QStringLiteral("select distinct(DIAGNOSE) from THERAPIE order by DIAGNOSE"),
                    { QStringLiteral("DIAGNOSE") }, {} },
                  "DIAGNOSE"),
        criterion("Edit1", "Bezeichnung:", ConditionShape::ContainsUpper, "NAME"),
        criterion("Edit2", "Bemerkung:", ConditionShape::ContainsUpper, "BEMERKUNG", {}, "BEMERKUNG"),
    };
    // Edit1 is the Bezeichnung criterion.
    type.searchStartField = QStringLiteral("Edit1");
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Therapie-Übersicht");
    type.printPortrait = true;
    // The widths add up to 190 on a portrait page; the date column is printed left-aligned in date
    // format.
    type.printColumns = {
        { "Bezeichnung:", "NAME", 70 },
        { "Diagnose:", "DIAGNOSE", 80 },
        { "Eintragungsdatum:", "EDATUM", 40, Qt::AlignLeft, report::Format::Date },
    };
    return type;
}

} // namespace

const RecordType& therapieType()
{
    // Built exactly once, on the first call, like therapeutType().
    static const RecordType type = describe();
    return type;
}

RecordContext& therapieContext()
{
    return *therapieType().context;
}
