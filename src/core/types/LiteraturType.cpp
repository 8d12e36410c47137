/*
 * Describes the literature records as one RecordType, built on the first call of literaturType.
 * The record can carry a stored text document. A file field names the columns and buttons for it,
 * and the grid leaves the document column out. When the author and title match an existing record,
 * the user is asked before saving. The search can narrow by owner flag, year and month, and the
 * last two both look at DATUM.
 */
#include "LiteraturType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    // The context is static, so the pointer in type.context outlives describe.
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("LITERATUR");
    type.key = QStringLiteral("LTIDNR");
    // The literature records use the transaction owner Module2.
    type.transaction = TransactionOwner::Module2;
    type.context = &context;

    type.overviewCaption = QStringLiteral("Literatur-Datenbank");
    type.pictureHint = QStringLiteral("Literatur");
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The stored document (TEXT) is read only when its cell is clicked.
    type.grid = {
        { "LTIDNR", {}, 0, left },
        { "AUTOR", "Autor", 180, left },
        { "TITEL", "Titel", 250, left },
        { "THEMA", "Thema", 220, left },
        { "BESCHREIBUNG", "Beschreibung", 220, left },
        { "PREIS", "Preis", 120, right, CellFormat::Hundredths },
        { "DATUM", "Datum", 80, Qt::AlignCenter, CellFormat::Date },
        { "ISBN", "ISBN", 120, left },
        { "VERLAG", "Verlag", 140, left },
        { "BEMERKUNG", "Bemerkung", 180, left },
        { "EIGENBESITZ", "Eigentum", 90, Qt::AlignCenter },
        { "AUSSCHNITT", "Ausschnitt_Memo", 0, left },
        { "NURAUSSCHNITT", "Ausschnitt", 80, Qt::AlignCenter },
        { "TEXTDATA", "Textdatei", 90, Qt::AlignCenter },
    };
    type.sorts = { { "Autor", "AUTOR" }, { "Titel", "TITEL" },           { "Thema", "THEMA" },
                   { "ISBN", "ISBN" },   { "Eigenbesitz", "EIGENBESITZ" }, { "Datum", "DATUM" } };
    type.defaultOrder = QStringLiteral("AUTOR");
    type.listError = QStringLiteral("FEHLER: Die Literatur-Daten können nicht angezeigt werden!");

    type.editorCaptions = { QStringLiteral("Neues Literaturwerk erfassen"), QStringLiteral("'Literaturwerk' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Literaturwerkes") };
    type.endButtonHint = QStringLiteral("Fenster schliessen");
    type.moreFocus = QStringLiteral("Edit1"); // the title
    EditorField datum = field("MaskEdit1", "DATUM", QStringLiteral("Aufnahmedatum:"), FieldKind::Date);
    datum.hint = QStringLiteral("Bitte nur Zahlen eingeben");
    // This field has no column of its own. Its file settings name BILDTYP, TEXTDATA and TEXT, the
    // buttons SpeedButton2 and BitBtn1, and a hint and caption.
    EditorField text = field("Memo5", "", QStringLiteral("Pfad zum\nAusschnitt:"), FieldKind::File, 0, 1);
    text.file = { QStringLiteral("BILDTYP"), QStringLiteral("TEXTDATA"), QStringLiteral("TEXT"), {},
                  QStringLiteral("SpeedButton2"), QStringLiteral("BitBtn1"),
                  QStringLiteral("Ort und Namen des Textes angeben"), QStringLiteral("Ausschnitt als Textdatei"), true };
    // showCaption and deflate are set after the aggregate initialisation rather than inside it.
    text.file.showCaption = QStringLiteral("Text anzeigen");
    text.file.deflate = true;
    // The order of this list is the order of the editor's fields. The date sits between the
    // publisher and the two check boxes.
    type.fields = {
        memo("Memo1", "AUTOR", "Autor:", 100),
        line("Edit1", "TITEL", "Titel:", 200),
        memo("Memo2", "THEMA", "Thema:", 200),
        memo("Memo3", "BESCHREIBUNG", "Beschreibung:", 200),
        hundredths("Edit2", "PREIS", QStringLiteral("Preis:"), numbers::HundredthsForm::Amount),
        line("Edit3", "ISBN", "ISBN:", 30),
        line("Edit4", "VERLAG", "Verlag:", 200),
        datum,
        field("CheckBox1", "EIGENBESITZ", QStringLiteral("Eigenbesitz"), FieldKind::Check, 0, 1),
        field("CheckBox3", "NURAUSSCHNITT", QStringLiteral("Nur einen Ausschnitt"), FieldKind::Check, 0, 1),
        memo("Memo4", "AUSSCHNITT", "Ausschnitt:", 0, 1),
        text,
        memo("Memo6", "BEMERKUNG", "Bemerkung:", 200, 1),
    };
    type.insertsGeloescht = false;
    // Only the third part is filled, naming MaskEdit1, the capture date.
    type.duplicate = { {}, {}, { QStringLiteral("MaskEdit1") } };
    // The columns and controls pair by position, as in the field list: AUTOR with Memo1 and TITEL
    // with Edit1. The message asks whether to save anyway.
    type.duplicateQuestion = { { QStringLiteral("AUTOR"), QStringLiteral("TITEL") },
                               { QStringLiteral("Memo1"), QStringLiteral("Edit1") },
                               QStringLiteral("Dieser Eintrag ist bereits enthalten.\nWollen Sie die Daten dennoch speichern?") };

    type.searchCaption = QStringLiteral("Literatur-Suche");
    Criterion eigenbesitz = criterion("ComboBox2", "Eigenbesitz:", ConditionShape::EqualsListValue, "EIGENBESITZ", {},
                                      "EIGENBESITZ");
    // The owner flag is chosen from the fixed entries J and N, and the chosen value must equal
    // EIGENBESITZ.
    eigenbesitz.entries = { QStringLiteral("J"), QStringLiteral("N") };
    // The year criterion looks at DATUM and carries the heading "Datum:".
    Criterion jahr = criterion("Edit4", "Jahr:", ConditionShape::Year, "DATUM", {}, "DATUM");
    jahr.heading = QStringLiteral("Datum:");
    Criterion monat = criterion("ComboBox3", "Monat:", ConditionShape::Month, "DATUM");
    // The month entries are "1" to "12", without leading zeros. The month criterion also looks at
    // DATUM.
    for (int month = 1; month <= 12; ++month)
        monat.entries << QString::number(month);
    // The author combo box lists AUTOR from LITERATUR, ordered by author. ISBN uses plain
    // contains, while title and topic compare in upper case.
    type.criteria = {
        criterion("ComboBox1", "Autor:", ConditionShape::Contains, "AUTOR",
                  { QStringLiteral("select AUTOR from LITERATUR order by AUTOR"), { QStringLiteral("AUTOR") }, {} }),
        criterion("Edit1", "Titel:", ConditionShape::ContainsUpper, "TITEL", {}, "TITEL"),
        criterion("Edit2", "Thema:", ConditionShape::ContainsUpper, "THEMA", {}, "THEMA"),
        criterion("Edit3", "ISBN:", ConditionShape::Contains, "ISBN", {}, "ISBN"),
        eigenbesitz,
        jahr,
        monat,
    };
    type.defaultSearchOrder = QStringLiteral("AUTOR");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher erfolgt \"Abbruch\" !");

    type.printTitle = QStringLiteral("Literatur-Übersicht");
    // PREIS prints from hundredths with a € unit. The check columns EIGENBESITZ and NURAUSSCHNITT
    // are centred.
    type.printColumns = {
        { "Autor:", "AUTOR", 40 },
        { "Titel:", "TITEL", 60 },
        { "Thema:", "THEMA", 34 },
        { "ISBN:", "ISBN", 40 },
        { "Preis:", "PREIS", 24, right, report::Format::Hundredths, QStringLiteral("€") },
        { "Datum:", "DATUM", 26, Qt::AlignCenter, report::Format::Date },
        { "Eigentum:", "EIGENBESITZ", 24, Qt::AlignCenter },
        { "Ausschnitt:", "NURAUSSCHNITT", 26, Qt::AlignCenter },
    };
    return type;
}

} // namespace

const RecordType& literaturType()
{
    // This is built once, on the first call, and shared afterwards.
    static const RecordType type = describe();
    return type;
}

RecordContext& literaturContext()
{
    // Returns the static context from describe, building the type first if needed.
    return *literaturType().context;
}
