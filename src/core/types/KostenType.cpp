/*
 * Describes the health-cost records, which belong to patients, as one RecordType built on the
 * first call of kostenType. The editor fields, overview grid, search criteria and print columns
 * come from separate helpers, and describe joins them. The overview reads its rows through the
 * patient binding's select, which joins PATIENT and renames the amounts REBETRAG and ERSTBETRAG.
 * The grid and the print columns must name those aliases, not the stored RE_BETRAG and
 * ERST_BETRAG. The search lists come from costValues, each offering every distinct value of the
 * non-deleted costs, narrowed to one patient through the bound query.
 */
#include "KostenType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// Converts the label from UTF-8 because the callers pass plain literals, some with umlauts.
EditorField date(const char* control, const char* column, const char* label)
{
    return field(control, column, QString::fromUtf8(label), FieldKind::Date);
}

// The amount is entered with a decimal comma and kept as hundredths with a € unit. The key rule is
// set after hundredths builds the field, which is why a local copy is needed.
EditorField amount(const char* control, const char* column, const char* label)
{
    EditorField made = hundredths(control, column, QString::fromUtf8(label), numbers::HundredthsForm::Amount,
                                  QStringLiteral("€"));
    made.keys = KeyKind::DecimalComma;
    return made;
}

std::vector<EditorField> fields()
{
    // The patient is chosen from a list. Its query shows NAME and VORNAME and stores PIDNR,
    // offering only patients whose GELOESCHT is 'N', ordered by name.
    EditorField patient = field("ComboBox1", "PIDNR", QStringLiteral("Kosten für Patient:"), FieldKind::Link);
    patient.list = { QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT where GELOESCHT='N' order by NAME"),
                     { QStringLiteral("NAME"), QStringLiteral("VORNAME") }, QStringLiteral("PIDNR") };
    // No empty entry is offered, and clearing the form keeps the chosen patient. The field also
    // sets choosesPatient.
    patient.noneEntry = false;
    patient.keepOnClear = true;
    patient.choosesPatient = true;
    // Only digits are accepted. The unit text "mal im Jahr" follows the input.
    EditorField praxis = integer("Edit4", "ANZ_ARZTBESUCHE", QStringLiteral("Praxisgebühr, gezahlt:"),
                                 QStringLiteral("mal im Jahr"));
    praxis.keys = KeyKind::Digits;
    EditorField art = indexChoice("RadioGroup1", "KO_ART", QStringLiteral("Kostenart:"),
                                  { QStringLiteral("Ambulante Behandlungen"), QStringLiteral("Zahnarztbehandlung"),
                                    QStringLiteral("Arznei-/Verbandmittel"), QStringLiteral("Krankenhaus"),
                                    QStringLiteral("Pflegeversicherung"), QStringLiteral("Brille/Kontaktlinsen"),
                                    QStringLiteral("Sonstiges") },
                                  1);
    // initialValue names the preselected entry by its text. Here it is the first of the seven
    // entries, so it must read exactly as listed.
    art.initialValue = QStringLiteral("Ambulante Behandlungen");
    EditorField erstattung = indexChoice("RadioGroup2", "KO_ERST", QStringLiteral("Erstattung:"),
                                         { QStringLiteral("Voll"), QStringLiteral("Anteilig"), QStringLiteral("Keine") },
                                         1);
    erstattung.initialValue = QStringLiteral("Anteilig");
    EditorField von = indexChoice("RadioGroup3", "KO_ERST_VON", QStringLiteral("Erstattet von:"),
                                  { QStringLiteral("Krankenkasse"), QStringLiteral("Versicherung"),
                                    QStringLiteral("Beihilfe"), QStringLiteral("Unfallgegner"),
                                    QStringLiteral("Sonstiges") },
                                  1);
    von.initialValue = QStringLiteral("Krankenkasse");
    // The order of this list is the order of the editor's fields. The patient comes first, then
    // the capture date and the three other dates.
    return {
        patient,
        field("MaskEdit1", "DATUM", QStringLiteral("Erfassungsdatum:"), FieldKind::CaptureDate),
        date("MaskEdit2", "RE_DATUM", "Rechnungsdatum:"),
        date("MaskEdit3", "BEZ_DATUM", "Bezahlung am:"),
        date("MaskEdit4", "ERST_DATUM", "Erstattung am:"),
        line("Edit3", "RE_VON", QStringLiteral("Rechnung von:"), 100),
        amount("Edit1", "RE_BETRAG", "Rechnungsbetrag:"),
        amount("Edit2", "ERST_BETRAG", "Erstattungsbetrag:"),
        praxis,
        memo("Memo1", "BEMERKUNGEN", "Bemerkungen:", 1000),
        art,
        erstattung,
        von,
    };
}

// REBETRAG and ERSTBETRAG are the binding's aliases, formatted with two decimals and totalled in
// the footer. KOIDNR and PIDNR have width 0 and no PIDNR caption.
std::vector<GridColumn> grid()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        { "KOIDNR", "Lfd.-Nr.", 0, left },
        { "RE_DATUM", "Re.-Datum", 85, centre, CellFormat::Date },
        { "RE_VON", "Rechnung von:", 280, left },
        { "REBETRAG", "Re.-Betrag", 90, right, CellFormat::Decimal2, ColumnFooter::Sum },
        { "ANZ_ARZTBESUCHE", "Anzahl der Arztbesuche", 180, right },
        { "BEZ_DATUM", "Datum Bez.", 85, centre, CellFormat::Date },
        { "ERSTBETRAG", "Erst.-Betrag", 90, right, CellFormat::Decimal2, ColumnFooter::Sum },
        { "ERST_DATUM", "Erst.-Datum", 85, centre, CellFormat::Date },
        { "BEMERKUNGEN", "Bemerkungen", 160, left },
        { "PIDNR", {}, 0, left },
    };
}

// The values offered are the listed costs' own, each once; without the right only the shown
// patient's. `grouped` ends the statement: its grouping and order.
ListSource costValues(const char* shown, const char* grouped)
{
    // The three templates are filled with arg. In all and own, the select replaces %1 and the
    // grouping replaces %2, in one pass. For example, costValues("K.RE_VON as WERT", "group by
    // K.RE_VON order by K.RE_VON") yields "select K.RE_VON as WERT from KOSTEN K join PATIENT P on
    // K.PIDNR = P.PIDNR where K.GELOESCHT='N' group by K.RE_VON order by K.RE_VON".
    const QString from = QStringLiteral("select %1 from KOSTEN K join PATIENT P on K.PIDNR = P.PIDNR");
    const QString all = QStringLiteral("%1 where K.GELOESCHT='N' %2");
    const QString own = QStringLiteral("%1 where K.PIDNR = ? and K.GELOESCHT='N' %2");
    const QString select = from.arg(QLatin1String(shown));
    // The list shows the column WERT, so every shown expression must carry the alias WERT. The own
    // query has a single ? placeholder for the patient's PIDNR.
    return { all.arg(select, QLatin1String(grouped)), { QStringLiteral("WERT") }, {},
             own.arg(select, QLatin1String(grouped)),
             QStringLiteral("Die Kostenauswahlboxen konnten nicht gefüllt werden!") };
}

std::vector<Criterion> criteria()
{
    // Amounts are offered as they are shown, "12,50"; the search looks for their hundredths.
    const char* reBetrag = "replace(cast(K.RE_BETRAG/100 as varchar(24)), '.', ',') as WERT";
    // The stored hundredths are divided by 100, cast to text, and given a comma in place of the
    // point. Each row offers the same text the amount shows.
    const char* erstBetrag = "replace(cast(K.ERST_BETRAG/100 as varchar(24)), '.', ',') as WERT";
    Criterion reVon = criterion("ComboBox1", "Re. von:", ConditionShape::EqualsListValue, "K.RE_VON",
                                costValues("K.RE_VON as WERT", "group by K.RE_VON order by K.RE_VON"), "K.RE_VON");
    // reVon compares the chosen text for equality with K.RE_VON and sets orderChecked. The two
    // amount criteria instead match through their hundredths.
    reVon.orderChecked = true;
    // Amounts in the order of their invoices, as the costs were entered; never as text, where
    // "100,50" would come before "10,50".
    return {
        reVon,
        criterion("ComboBox2", "Re.-Betrag:", ConditionShape::HundredthsDigits, "K.RE_BETRAG",
                  costValues(reBetrag, "group by K.RE_BETRAG order by min(K.RE_DATUM), K.RE_BETRAG"), "K.RE_BETRAG"),
        criterion("ComboBox3", "Erst.-Betrag:", ConditionShape::HundredthsDigits, "K.ERST_BETRAG",
                  costValues(erstBetrag, "group by K.ERST_BETRAG order by min(K.RE_DATUM), K.ERST_BETRAG"),
                  "K.ERST_BETRAG"),
    };
}

// The context is static, so the pointer in type.context outlives describe, and kostenContext can
// hand it out.
RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("KOSTEN");
    type.key = QStringLiteral("KOIDNR");
    // The cost records use the transaction owner Module4.
    type.transaction = TransactionOwner::Module4;
    type.context = &context;

    type.overviewCaption = QStringLiteral("Kosten-Übersicht");
    type.pictureHint = QStringLiteral("Kosten");
    // The binding's select left-joins PATIENT, so a cost whose patient is missing still appears
    // with empty NAME and VORNAME. The patient filter is on K.PIDNR and the deleted flag is
    // K.GELOESCHT. The alias map names K and P for their tables, and the rows are ordered by
    // K.RE_DATUM.
    type.patientBinding = {
        QStringLiteral("select K.KOIDNR, K.DATUM, K.RE_DATUM, K.BEZ_DATUM, K.ERST_DATUM, K.RE_VON, "
                       "K.RE_BETRAG/100 as REBETRAG, K.ERST_BETRAG/100 as ERSTBETRAG, K.KO_ART, K.KO_ERST, "
                       "K.KO_ERST_VON, K.BEMERKUNGEN, K.ANZ_ARZTBESUCHE, K.PIDNR, P.NAME, P.VORNAME "
                       "from KOSTEN K left outer join PATIENT P on K.PIDNR=P.PIDNR"),
        QStringLiteral("K.PIDNR"), QStringLiteral("K.GELOESCHT"), false, true,
        { { QStringLiteral("K"), QStringLiteral("KOSTEN") }, { QStringLiteral("P"), QStringLiteral("PATIENT") } },
        QStringLiteral("K.RE_DATUM")
    };
    type.grid = grid();
    // The sort columns carry the K. prefix because the select joins two tables. An unqualified
    // PIDNR, for instance, would name a column in both KOSTEN and PATIENT.
    type.sorts = { { "Re.-Datum", "K.RE_DATUM" },      { "Erst.-Datum", "K.ERST_DATUM" },
                   { "Re.-Betrag", "K.RE_BETRAG" },    { "Erst.-Betrag", "K.ERST_BETRAG" },
                   { "Re. von", "K.RE_VON" },          { "Datum bez.", "K.BEZ_DATUM" },
                   { "Bemerkungen", "K.BEMERKUNGEN" } };
    type.defaultOrder = QStringLiteral("K.RE_DATUM");
    type.listError = QStringLiteral("Bei der Abfrage Ihrer Kosten trat ein Fehler auf!");
    // A double click in the overview opens the editor.
    type.doubleClickEdits = true;

    type.editorCaptions = { QStringLiteral("Kostenerfassung"), QStringLiteral("Kostenerfassung"),
                            QStringLiteral("Kostenerfassung") };
    type.fields = fields();
    // Saving asks no confirmation question. After a save, moreQuestion offers to record more data,
    // and moreAfterChange is false.
    type.saveQuestion = SaveQuestion::None;
    type.saveButtonHint = QStringLiteral("Speichert die erfassten Daten");
    type.endButtonHint = QStringLiteral("Schließt das Fenster OHNE speichern!");
    type.moreQuestion = QStringLiteral("Wollen Sie noch weitere Daten speichern?");
    type.savedMessage = QStringLiteral("Ihre Daten wurden erfolgreich gespeichert!");
    type.moreAfterChange = false;
    // The blank list entry is a single space.
    type.blankEntry = QStringLiteral(" ");

    type.searchCaption = QStringLiteral("Kosten-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // The search windows default to ordering by K.RE_VON, while the overview defaults to
    // K.RE_DATUM.
    type.criteria = criteria();
    type.defaultSearchOrder = QStringLiteral("K.RE_VON");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Kosten-Liste");
    type.printSubjectCaption = QStringLiteral("Patient:");
    // NAME and VORNAME come from the PATIENT join of the binding's select, not from KOSTEN.
    type.printSubjectFields = { QStringLiteral("NAME"), QStringLiteral("VORNAME") };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Like the grid, the print uses the REBETRAG and ERSTBETRAG aliases, with two decimals and
    // right-aligned.
    type.printColumns = {
        { "Re.-Datum", "RE_DATUM", 25, Qt::AlignLeft, report::Format::Date },
        { "Re. von", "RE_VON", 70 },
        { "Re.-Betrag [€]", "REBETRAG", 30, right, report::Format::Decimal2 },
        { "Datum bez.", "BEZ_DATUM", 25, Qt::AlignLeft, report::Format::Date },
        { "Erst.-Betrag [€]", "ERSTBETRAG", 30, right, report::Format::Decimal2 },
        { "Erst.-Datum", "ERST_DATUM", 25, Qt::AlignLeft, report::Format::Date },
        { "Bemerkung", "BEMERKUNGEN", 72 },
    };
    return type;
}

} // namespace

const RecordType& kostenType()
{
    // This is built once, on the first call, and shared afterwards.
    static const RecordType type = describe();
    return type;
}

RecordContext& kostenContext()
{
    // Returns the static context from describe, building the type first if needed.
    return *kostenType().context;
}
