/*
 * Describes the medication table once for the generic record windows. Small builders make the
 * repeated pieces: companies and company give a link field whose choices come from a company
 * table, and attachedFile turns a memo into the picture input. grid and fields return the list
 * columns and editor inputs, and describe combines them with sorts, search criteria and print
 * layout. arzneiType keeps the result in a function-local static built on first call, and
 * arzneiContext reaches the static context that describe stores a pointer to.
 */
#include "ArzneiType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

ListSource companies(const char* table, const char* key)
{
    // Lists the key and FIRMA of the given table, sorted by company name, shows FIRMA and passes
    // the key's name as the third part. For HERSTELLER and HIDNR this is "select HIDNR, FIRMA from
    // HERSTELLER order by FIRMA".
    return { QStringLiteral("select %1, FIRMA from %2 order by FIRMA").arg(QLatin1String(key), QLatin1String(table)),
             { QStringLiteral("FIRMA") },
             QString::fromLatin1(key) };
}

EditorField company(const char* control, const char* column, const QString& label, const char* table)
{
    EditorField made = field(control, column, label, FieldKind::Link);
    // The editor column doubles as the company table's key. So the list query works only if HIDNR
    // is also the key column of HERSTELLER, and LIDNR that of LIEFERANT.
    made.list = companies(table, column);
    return made;
}

EditorField attachedFile()
{
    // Starts from a memo so it keeps what memo sets for it, then changes only the kind and adds
    // the file details.
    EditorField made = memo("Memo5", "PFAD", QStringLiteral("Bild hinzufügen:"), 200, 1);
    made.kind = FieldKind::File;
    made.file = { QStringLiteral("BILDTYP"),
                  QStringLiteral("BILDDATA"),
                  QStringLiteral("BILD"),
                  QStringLiteral("CheckBox6"),
                  QStringLiteral("SpeedButton1"),
                  QStringLiteral("BitBtn1"),
                  QStringLiteral("Bild für diese Arznei aussuchen"),
                  QStringLiteral("Bild für diese Arznei aussuchen"),
                  true };
    return made;
}

std::vector<GridColumn> grid()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Width 0 hides a column while keeping it in each row. The key ANIDNR and the link keys HIDNR,
    // IIDNR, LIDNR, LTIDNR and WIDNR travel with the list but are not shown. PREIS is held in
    // hundredths and formatted that way.
    return {
        { "ANIDNR", {}, 0, left },
        { "NAME", "Name", 200, left },
        { "WIRKSTOFF", "Wirkstoff", 150, left },
        { "VERWENDUNG", "Verwendung", 200, left },
        { "BESCHREIBUNG", "Beschreibung", 200, left },
        { "KBEREICH", "Körperbereich", 90, left },
        { "NEBENWIRKH", "Warnungen", 290, left },
        { "NEBENWIRKE", "Nebenwirkungen", 200, left },
        { "ALTERNATIVE", "Alternative", 140, left },
        { "KASSEZAHLT", "zahlt Kasse", 120, centre, CellFormat::CheckBox },
        { "REISEAPOTHEKE", "in Reiseapotheke", 90, centre, CellFormat::CheckBox },
        { "VERSCHREIBUNG", "Verschreibungspflicht", 140, centre, CellFormat::CheckBox },
        { "NICHTBERICHT", "Geheim", 100, centre, CellFormat::CheckBox },
        { "EIGENARZNEI", "Hausmittel", 80, centre, CellFormat::CheckBox },
        { "AUFBEWAHRUNG", "Aufbewahrung", 140, left },
        { "PREIS", "Preis [€]", 120, right, CellFormat::Hundredths },
        { "VEMENGE", "Verpackungseinheitenmenge", 190, right },
        { "VERPACKUNG", "Verpackung", 190, left },
        { "BEMERKUNG", "Bemerkung", 120, left },
        // The picture itself is never read into the list; its hidden column keeps its place.
        { "BILDDATA", "Bild", 0, left },
        { "BILDDATA", "Bild", 30, centre, CellFormat::CheckBox },
        { "BILDTYP", "Bildtyp", 0, left },
        { "PFAD", "Bildpfad", 220, left },
        { "HIDNR", "Hersteller", 0, left },
        { "IIDNR", {}, 0, left },
        { "LIDNR", {}, 0, left },
        { "LTIDNR", {}, 0, left },
        { "WIDNR", {}, 0, left },
    };
}

std::vector<EditorField> fields()
{
    EditorField verpackung = editable(lookup("ComboBox2", "VERPACKUNG", "Verpackungsart:", "VERPACKUNG", 30));
    EditorField menge = integer("Edit5", "VEMENGE", QStringLiteral("Verpackungs-\neinheitsmenge:"));
    EditorField koerper = lookup("ComboBox5", "KBEREICH", "Körperbereich:", "KOERPERBEREICH", 40);
    // Gives koerper an explicit list: KBEREICH from the KOERPERBEREICH table, sorted, with an
    // empty key part.
    koerper.list = { QStringLiteral("select KBEREICH from KOERPERBEREICH order by KBEREICH"),
                     { QStringLiteral("KBEREICH") }, {} };
    // The order returned is the order of the editor's inputs. koerper, verpackung and menge are
    // prepared above and placed between the text lines and the price.
    return {
        line("Edit1", "NAME", "Name:", 100),
        lookup("ComboBox1", "WIRKSTOFF", "Wirkstoff:", "WIRKSTOFF", 100),
        line("Edit2", "BESCHREIBUNG", "Beschreibung:", 200),
        line("Edit3", "ALTERNATIVE", "Alternative:", 200),
        line("Edit4", "AUFBEWAHRUNG", "Aufbewahrung:", 200),
        koerper,
        verpackung,
        menge,
        hundredths("Edit6", "PREIS", QStringLiteral("Preis:"), numbers::HundredthsForm::Amount, QStringLiteral("€")),
        company("ComboBox4", "HIDNR", QStringLiteral("Hersteller:"), "HERSTELLER"),
        company("ComboBox3", "LIDNR", QStringLiteral("Lieferant:"), "LIEFERANT"),
        field("CheckBox1", "EIGENARZNEI", QStringLiteral("ist Hausmittel"), FieldKind::Check),
        field("CheckBox2", "VERSCHREIBUNG", QStringLiteral("Verschreibungspflichtig"), FieldKind::Check),
        field("CheckBox3", "KASSEZAHLT", QStringLiteral("Kasse zahlt"), FieldKind::Check),
        field("CheckBox4", "REISEAPOTHEKE", QStringLiteral("Reiseapotheke"), FieldKind::Check),
        field("CheckBox5", "NICHTBERICHT", QStringLiteral("Nicht in den Bericht"), FieldKind::Check),
        memo("Memo1", "NEBENWIRKE", "Nebenwirkungen:", 0, 1),
        memo("Memo2", "NEBENWIRKH", "Warnungen:", 0, 1),
        memo("Memo3", "VERWENDUNG", "Anwendung:", 0, 1),
        memo("Memo4", "BEMERKUNG", "Bemerkung:", 200, 1),
        attachedFile(),
    };
}

RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("ARZNEI");
    type.key = QStringLiteral("ANIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Arznei-Datenbank");
    type.pictureHint = QStringLiteral("Arznei");
    type.grid = grid();
    // Each sort pairs the caption shown with its order-by text. Hausmittel and Reiseapotheke sort
    // by their check-box columns.
    type.sorts = { { "Name", "NAME" },
                   { "Wirkstoff", "WIRKSTOFF" },
                   { "Körperbereich", "KBEREICH" },
                   { "Hausmittel", "EIGENARZNEI" },
                   { "Reiseapotheke", "REISEAPOTHEKE" } };
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Arznei-Daten können nicht angezeigt werden!");
    type.reviewColour = 4841692;

    type.editorCaptions = { QStringLiteral("Neue Arznei erfassen"), QStringLiteral("'Arznei' bearbeiten"),
                            QStringLiteral("Einzelübersicht einer Arznei") };
    type.fields = fields();
    type.moreQuestion = QStringLiteral("Wollen Sie noch weitere Daten speichern?");
    type.blankEntry = QStringLiteral(" ");
    // Asks before saving when an entry with the same NAME already exists. The column and the
    // control Edit1 are listed in matching order.
    type.duplicateQuestion = { { QStringLiteral("NAME") },
                               { QStringLiteral("Edit1") },
                               QStringLiteral("Dieser Eintrag ist bereits enthalten.\nWollen Sie die Daten dennoch speichern?"),
                               true };

    type.searchCaption = QStringLiteral("Arznei-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // Wirkstoff and Körperbereich offer the distinct values already in ARZNEI rather than the
    // lookup tables the editor uses, so only values that some medication has can be chosen.
    // Beschreibung sorts its hits by NAME, while Wirkstoff, Körperbereich and Alternative sort by
    // their own column.
    type.criteria = {
        criterion("Edit1", "Name:", ConditionShape::ContainsUpper, "NAME"),
        criterion("ComboBox1", "Wirkstoff:", ConditionShape::Contains, "WIRKSTOFF",
                  { QStringLiteral("select distinct(WIRKSTOFF) from ARZNEI order by WIRKSTOFF"),
                    { QStringLiteral("WIRKSTOFF") }, {} },
                  "WIRKSTOFF"),
        criterion("ComboBox2", "Körperbereich:", ConditionShape::Contains, "KBEREICH",
                  { QStringLiteral("select distinct(KBEREICH) from ARZNEI order by KBEREICH"),
                    { QStringLiteral("KBEREICH") }, {} },
                  "KBEREICH"),
        criterion("Edit2", "Beschreibung:", ConditionShape::ContainsUpper, "BESCHREIBUNG", {}, "NAME"),
        criterion("Edit3", "Alternative:", ConditionShape::ContainsUpper, "ALTERNATIVE", {}, "ALTERNATIVE"),
    };
    type.searchStartField = QStringLiteral("Edit1");
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Arznei-Übersicht");
    // Each printed column has a heading, a column and a width. The flags KASSEZAHLT and
    // REISEAPOTHEKE print between Wirkstoff and Körperbereich.
    type.printColumns = {
        { "Name:", "NAME", 55 },          { "Wirkstoff:", "WIRKSTOFF", 45 },
        { "Kasse zahlt:", "KASSEZAHLT", 27 }, { "Reiseapotheke:", "REISEAPOTHEKE", 33 },
        { "Körperbereich:", "KBEREICH", 35 }, { "Beschreibung:", "BESCHREIBUNG", 82 },
    };
    return type;
}

} // namespace

const RecordType& arzneiType()
{
    static const RecordType type = describe();
    return type;
}

RecordContext& arzneiContext()
{
    // The pointer comes from describe's static context, so it is never null.
    return *arzneiType().context;
}
