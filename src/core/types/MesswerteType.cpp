/*
 * Describes the measured-values records: one static table of quantities drives the editor inputs,
 * the list query and, through matching aliases, the grid columns. fields() walks messgroessen() in
 * order and turns each entry into a numeric input, putting a text input for the value's name in
 * front of each of the two extra values. listSelect() walks the same table and reads each stored
 * column back divided by 100 under its alias, and grid() gives those aliases titles and widths.
 * describe() combines these with captions, sorts and search criteria into one RecordType.
 * messwerteType() builds that type once, and its context is a static that messwerteContext() hands
 * out.
 */
#include "MesswerteType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// Page names. Each one is used as the tab of the quantities listed under it in messgroessen().
// fields() compares each entry's tab with zusatz, so that page alone gets the example text in
// place of a unit.
const char* const allgemein = "Allgemein";
const char* const kleinesBlutbild = "Kleines Blutbild";
const char* const differential = "Differentialblutbild";
const char* const labor = "Laborwerte";
const char* const zusatz = "Zusatzwerte";
// Titles of the boxes that group quantities within a page. They are carried in the group member,
// not in the tab.
const char* const richtwerte = "Richtwerte (Männer / Frauen)";
const char* const granulozyten = "Granulozyten: Anteil im Blut (Richtwerte)";

} // namespace

// The table is built on the first call and lives for the whole program, so the returned reference
// stays valid. Its order is the order of the editor inputs and of the selected columns. Each
// column holds the value times 100, and each alias is the name grid() uses for that value. Edit51
// and Edit53 are absent here because fields() inserts those two name inputs itself.
const std::vector<Messgroesse>& messgroessen()
{
    static const std::vector<Messgroesse> all {
        { "Edit1", "Temperatur:", "°C", "TEMPERATUR", "TEMPERGET", allgemein, 0, "", "" },
        { "Edit2", "Körpergewicht:", "kg", "KOERPERGEWICHT", "GEWICHTGET", allgemein, 0, "", "" },
        { "Edit3", "Systole:", "mm HG", "BLUTDRUCKSYS", "SYSGET", allgemein, 0, "Blutdruck:", "" },
        { "Edit4", "Diastole:", "mm HG", "BLUTDRUCKDIA", "DIAGET", allgemein, 0, "Blutdruck:", "" },
        { "Edit5", "Frequenz:", "Hz", "PULS", "PU", allgemein, 1, "Pulsfrequenz:", "" },
        { "Edit6", "rechtes Auge:", "", "AUGENDRUCKRE", "AUGRGET", allgemein, 1, "Augeninnendruck:", "" },
        { "Edit7", "linkes Auge:", "", "AUGENDRUCKLI", "AUGLGET", allgemein, 1, "Augeninnendruck:", "" },
        { "Edit8", "Blutzucker:", "", "BLUTZUCKER", "ZUCKERGET", allgemein, 1, "", "" },

        { "Edit9", "Erythrozyten:", "/pl", "ERYTHROZYTEN", "ERYGET", kleinesBlutbild, 0, richtwerte,
          "4,2 - 6,0/pl  |  3,9 - 5,3/pl" },
        { "Edit10", "Hämoglobin:", "g/dl", "HAEMOGLOBIN", "HAEMGLOGET", kleinesBlutbild, 0, richtwerte,
          "14 - 18 g/dl  |  12 - 16 g/dl" },
        { "Edit11", "Hämatokrit:", "%", "HAEMATOKRIT", "HAEMGET", kleinesBlutbild, 0, richtwerte,
          "38 - 52 %  |  36 - 46 %" },
        { "Edit12", "MCHC:", "g/dl", "MCHC", "MCHCGET", kleinesBlutbild, 0, richtwerte, "33 - 36 g/dl" },
        { "Edit13", "Retikulozyten:", "%", "RETIKULO", "RETGET", kleinesBlutbild, 0, richtwerte,
          "0,8 -2,2 %  |  0.8 - 4,1 %" },
        { "Edit14", "Thrombozyten:", "/nl", "THROMBOZYTEN", "THROMBOGET", kleinesBlutbild, 0, richtwerte,
          "150 - 400/nl  |  150 - 400/nl" },
        { "Edit15", "Leukozyten:", "/nl", "LEUKOZYTEN", "LEUKOGET", kleinesBlutbild, 0, richtwerte,
          "4 -10/nl  |  4 -10/nl" },
        { "Edit16", "MCH:", "fmol", "MCH", "MCHGET", kleinesBlutbild, 0, richtwerte, "1,7 - 2,0 fmol" },

        { "Edit17", "stabkernige Neutrophile", "%", "STABNEUTRO", "STABGET", differential, 0, granulozyten,
          " 3  -  5 %" },
        { "Edit18", "segmentk. Neutrophile", "%", "SEGNEUTRO", "SEGGET", differential, 0, granulozyten, "54 - 62 %" },
        { "Edit19", "Eosinophile", "%", "EOS", "EOSGET", differential, 0, granulozyten, " 1  -  4 %" },
        { "Edit20", "Basophile", "%", "BASO", "BASOGET", differential, 0, granulozyten, " 0  -  1 %" },
        { "Edit21", "Monozyten", "%", "MONO", "MONOGET", differential, 0, granulozyten, " 3  -  8 %" },
        { "Edit22", "Lymphozyten", "%", "LYMPH", "LYMPHGET", differential, 0, granulozyten, "20 - 40 %" },

        { "Edit23", "Calcium:", "mmol/l", "CALCIUM", "CAGET", labor, 0, "", "" },
        { "Edit24", "Eisen:", "mikromol/l", "EISEN", "FEGET", labor, 0, "", "" },
        { "Edit25", "Kupfer:", "mikromol/l", "CU", "CUGET", labor, 0, "", "" },
        { "Edit26", "Magnesium:", "mmol/l", "MAGNESIUM", "MGGET", labor, 0, "", "" },
        { "Edit27", "Natrium:", "mmol/l", "NA", "NAGET", labor, 0, "", "" },
        { "Edit28", "Gesamteiweiss:", "g/l", "GESAMTEIWEISS", "PROTEINGET", labor, 0, "", "" },
        { "Edit29", "Glucose:", "mmol/l", "GLUCOSESE", "GLUCGET", labor, 0, "", "" },
        { "Edit30", "Harnsäure:", "mikromol/l", "HARNSAEURE", "HARNSGET", labor, 0, "", "" },
        { "Edit31", "Harnstoff:", "mmol/l", "HARNSTOFF", "HARNGET", labor, 0, "", "" },
        { "Edit32", "Kalium:", "mmol/l", "KALIUM", "KGET", labor, 0, "", "" },
        { "Edit33", "Cholesterin:", "mg/dl", "CHOLESTERIN", "CHOLGET", labor, 0, "", "" },
        { "Edit34", "HDL-Cholesterin:", "mg/dl", "HDL", "HDLGET", labor, 0, "", "" },
        { "Edit35", "LDL-Cholesterin", "mg/dl", "LDL", "LDLGET", labor, 0, "", "" },
        { "Edit36", "Triglyceride:", "mg/dl", "TRIGLYCERIDE", "TRIGLYGET", labor, 0, "", "" },
        { "Edit37", "GOT:", "U/l", "GOT", "GOTGET", labor, 1, "", "" },
        { "Edit38", "GPT:", "U/l", "GPT", "GPTGET", labor, 1, "", "" },
        { "Edit39", "GGT:", "U/l", "GGT", "GGTGET", labor, 1, "", "" },
        { "Edit40", "ALT:", "U/l", "ALT", "ALTGET", labor, 1, "", "" },
        { "Edit41", "AST:", "U/l", "AST", "ASTGET", labor, 1, "", "" },
        { "Edit42", "Alk. Phosphatase:", "U/l", "ALKALPHOSPHAT", "ALKGET", labor, 1, "", "" },
        { "Edit43", "Laktatdeh.(=LDH):", "U/l", "LDH", "LDHGET", labor, 1, "", "" },
        { "Edit44", "Bilirubin:", "mikromol/l", "BILIRUBINGE", "BILIGET", labor, 1, "", "" },
        { "Edit45", "Amylase:", "U/l", "AMYLASE", "AMYGET", labor, 1, "", "" },
        { "Edit46", "Lipase:", "U/l", "LIPASE", "LIPGET", labor, 1, "", "" },
        { "Edit47", "Kreatinin:", "mikromol/l", "CREATININ", "CREAGET", labor, 1, "", "" },
        { "Edit48", "IgA:", "g/l", "IGA", "IGAGET", labor, 1, "", "" },
        { "Edit49", "IgG:", "g/l", "IGG", "IGGGET", labor, 1, "", "" },
        { "Edit50", "IgM:", "g/l", "IGM", "IGMGET", labor, 1, "", "" },

        { "Edit52", "Wert:", "", "ZUSATZ1ZAHL", "ZU1GET", zusatz, 1, "", "" },
        { "Edit54", "Wert:", "", "ZUSATZ2ZAHL", "ZU2GET", zusatz, 1, "", "" },
    };
    return all;
}

namespace {

// Builds one hundredths input from a table entry. Label, unit, page and box are converted from
// UTF-8, and typing is limited to decimal-comma keys. A reference note goes after the unit with
// six spaces between them, so for Hämoglobin the text beside the field reads "g/dl      14 - 18
// g/dl  |  12 - 16 g/dl".
EditorField numeric(const Messgroesse& quantity)
{
    EditorField made = hundredths(quantity.control, quantity.column, QString::fromUtf8(quantity.label),
                                  numbers::HundredthsForm::Measure, QString::fromUtf8(quantity.unit), quantity.pane);
    made.keys = KeyKind::DecimalComma;
    made.hint = QStringLiteral("Bitte nur Zahlen oder',' eingeben");
    made.tab = QString::fromUtf8(quantity.tab);
    made.group = QString::fromUtf8(quantity.group);
    // An absent note is the empty string, so testing its first character skips the append. The
    // note pointer itself must not be null, because it is dereferenced here.
    if (*quantity.note)
        made.unit += QStringLiteral("      ") + QString::fromUtf8(quantity.note);
    // Every numeric input gets the same width of 80. It is set after the helper call, so it
    // replaces any width the helper chose.
    made.width = 80;
    return made;
}

// Text input for the name of one of the two extra values, for example ZUSATZ1, which names the
// number stored in ZUSATZ1ZAHL. fields() calls it just before adding the matching numeric input.
EditorField valueName(const char* control, const char* column)
{
    EditorField made = line(control, column, QStringLiteral("Name des Wertes:"), 100, 0, KeyKind::None,
                            QStringLiteral("(z.B. Cholinesterase)"));
    made.tab = QString::fromUtf8(zusatz);
    made.unit = made.hint; // the example stands beside the field, not only in its tooltip
    return made;
}

// Returns the editor inputs in order: patient, date and time first, then one input per table
// entry. The last page therefore ends up as Edit51, Edit52, Edit53, Edit54, with each name input
// before its value.
std::vector<EditorField> fields()
{
    // Patient chooser. Its list shows NAME and VORNAME and stores PIDNR. It offers no empty
    // choice, keeps its value when the form is cleared, and is the input flagged as choosing the
    // patient.
    EditorField patient = field("ComboBox1", "PIDNR", QStringLiteral("Patient: "), FieldKind::Link);
    patient.list = { QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT order by NAME"),
                     { QStringLiteral("NAME"), QStringLiteral("VORNAME") }, QStringLiteral("PIDNR") };
    patient.noneEntry = false;
    patient.keepOnClear = true;
    patient.choosesPatient = true;
    EditorField datum = placed(field("DateTimePicker1", "DATUM", QStringLiteral("Datum:"), FieldKind::Date),
                               QString::fromUtf8(allgemein));
    // Clearing the form resets the date to today. The time input instead starts at 08:00.
    datum.todayWhenCleared = true;
    EditorField zeit = placed(time("DateTimePicker2", "ZEIT", QStringLiteral("Uhrzeit:")), QString::fromUtf8(allgemein));
    zeit.initialValue = QStringLiteral("08:00");
    std::vector<EditorField> made { patient, datum, zeit };
    // The check runs on each entry's column name, so each name input lands directly before
    // ZUSATZ1ZAHL or ZUSATZ2ZAHL wherever those rows sit in the table.
    for (const Messgroesse& quantity : messgroessen()) {
        if (QLatin1String(quantity.column) == QLatin1String("ZUSATZ1ZAHL"))
            made.push_back(valueName("Edit51", "ZUSATZ1"));
        if (QLatin1String(quantity.column) == QLatin1String("ZUSATZ2ZAHL"))
            made.push_back(valueName("Edit53", "ZUSATZ2"));
        EditorField number = numeric(quantity);
        // The extra values have no unit of their own, so the example text replaces the unit text.
        // This overwrites anything numeric() put there, including a note.
        if (QLatin1String(quantity.tab) == QLatin1String(zusatz)) {
            number.hint = QStringLiteral("(z.B. 4000)");
            number.unit = number.hint;
        }
        made.push_back(number);
    }
    return made;
}

// The quantities in the list's order, each with its title and width.
std::vector<GridColumn> grid()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // MIDNR, and later GIDNR and PIDNR, get width 0 and no title. They sit in the grid without
    // being visible. listSelect() selects all three.
    std::vector<GridColumn> columns { { "MIDNR", {}, 0, left },
                                      { "DATUM", "Datum", 120, Qt::AlignCenter, CellFormat::Date },
                                      { "ZEIT", "Zeit", 80, Qt::AlignCenter, CellFormat::Time } };
    // Maps each alias from listSelect() to a title and a width. The order differs slightly from
    // messgroessen(): Diastole comes before Systole, and Hämatokrit before Hämoglobin. ZU1GET and
    // ZU2GET are left out of this array and added below, next to their names.
    const std::pair<const char*, std::pair<const char*, int>> shown[] = {
        { "TEMPERGET", { "Temperatur", 100 } },       { "GEWICHTGET", { "Körpergewicht", 120 } },
        { "DIAGET", { "Blutdruck, diast.", 120 } },   { "SYSGET", { "Blutdruck, syst.", 120 } },
        { "PU", { "Puls", 60 } },                     { "AUGRGET", { "Augendruck, rechts", 120 } },
        { "AUGLGET", { "Augendruck,links", 120 } },   { "ZUCKERGET", { "Blutzucker", 80 } },
        { "ERYGET", { "Erythrozyten", 80 } },         { "HAEMGET", { "Hämatokrit", 80 } },
        { "HAEMGLOGET", { "Hämoglobin", 80 } },       { "MCHCGET", { "MCHC", 60 } },
        { "RETGET", { "Retikulozyten", 120 } },       { "THROMBOGET", { "Thrombozyten", 120 } },
        { "LEUKOGET", { "Leukozyten", 120 } },        { "MCHGET", { "MCH", 60 } },
        { "STABGET", { "stabk. Neutrophile", 120 } }, { "SEGGET", { "seg. Neutrophile", 120 } },
        { "EOSGET", { "EOS", 120 } },                 { "BASOGET", { "Basophile", 120 } },
        { "MONOGET", { "Monozyten", 120 } },          { "LYMPHGET", { "Lymphozyten", 120 } },
        { "CAGET", { "Calcium", 80 } },               { "FEGET", { "Eisen", 80 } },
        { "CUGET", { "Kupfer", 120 } },               { "MGGET", { "Magnesium", 80 } },
        { "NAGET", { "Natrium", 80 } },               { "PROTEINGET", { "Gesamteiweiss", 120 } },
        { "GLUCGET", { "Glucose", 80 } },             { "HARNSGET", { "Harnsäure", 120 } },
        { "HARNGET", { "Harnstoff", 120 } },          { "KGET", { "Kalium", 80 } },
        { "CHOLGET", { "Cholesterin", 120 } },        { "HDLGET", { "HDL", 60 } },
        { "LDLGET", { "LDL", 60 } },                  { "TRIGLYGET", { "Triglyceride", 120 } },
        { "GOTGET", { "GOT", 60 } },                  { "GPTGET", { "GPT", 60 } },
        { "GGTGET", { "GGT", 60 } },                  { "ALTGET", { "ALT", 60 } },
        { "ASTGET", { "AST", 60 } },                  { "ALKGET", { "Alk.-phosphat", 120 } },
        { "LDHGET", { "LDH", 60 } },                  { "BILIGET", { "Bilirubin", 120 } },
        { "AMYGET", { "Amylase", 120 } },             { "LIPGET", { "Lipase", 120 } },
        { "CREAGET", { "Creatinin", 120 } },          { "IGAGET", { "IgA", 60 } },
        { "IGGGET", { "IgG", 60 } },                  { "IGMGET", { "IgM", 60 } },
    };
    // Each measured value is right-aligned with one decimal place. The values arrive already
    // divided by 100 in the select.
    for (const auto& [alias, title] : shown)
        columns.emplace_back(QString::fromLatin1(alias), QString::fromUtf8(title.first), title.second, right,
                             CellFormat::OneDecimal);
    // The extra values come last, each name beside its value. ZUSATZ1 is the raw text column, and
    // ZU1GET is the alias for ZUSATZ1ZAHL/100.
    columns.emplace_back(QStringLiteral("ZUSATZ1"), QStringLiteral("Zusatz1"), 120, left);
    columns.emplace_back(QStringLiteral("ZU1GET"), QStringLiteral("ZusatzWert1"), 120, right, CellFormat::OneDecimal);
    columns.emplace_back(QStringLiteral("ZUSATZ2"), QStringLiteral("Zusatz2"), 120, left);
    columns.emplace_back(QStringLiteral("ZU2GET"), QStringLiteral("ZusatzWert2"), 120, right, CellFormat::OneDecimal);
    columns.emplace_back(QStringLiteral("GIDNR"), QString(), 0, left);
    columns.emplace_back(QStringLiteral("PIDNR"), QString(), 0, left);
    return columns;
}

// Builds the list query from the quantity table, so adding a row there also adds its column here.
// Each stored value is divided by 100 under its alias; the TEMPERATUR row, for example, yields
// "M.TEMPERATUR/100 as TEMPERGET". The left outer join keeps measurements whose PIDNR matches no
// patient, with P.NAME and P.VORNAME null.
QString listSelect()
{
    QStringList columns { QStringLiteral("M.MIDNR"), QStringLiteral("M.GIDNR"), QStringLiteral("M.DATUM"),
                          QStringLiteral("M.ZEIT") };
    for (const Messgroesse& quantity : messgroessen())
        columns << QStringLiteral("M.%1/100 as %2").arg(QLatin1String(quantity.column), QLatin1String(quantity.alias));
    columns << QStringLiteral("M.ZUSATZ1") << QStringLiteral("M.ZUSATZ2") << QStringLiteral("M.PIDNR")
            << QStringLiteral("P.NAME") << QStringLiteral("P.VORNAME");
    return QStringLiteral("select %1 from MESSWERTE M left outer join PATIENT P on M.PIDNR=P.PIDNR")
        .arg(columns.join(QStringLiteral(", ")));
}

std::vector<Criterion> criteria()
{
    // Month offers 1 to 12 and day offers 1 to 31. The single loop below fills both lists, and
    // both criteria test M.DATUM.
    Criterion monat = criterion("ComboBox1", "Monat:", ConditionShape::Month, "M.DATUM");
    Criterion tag = criterion("ComboBox2", "Tag:", ConditionShape::Day, "M.DATUM");
    for (int number = 1; number <= 31; ++number) {
        if (number <= 12)
            monat.entries << QString::number(number);
        tag.entries << QString::number(number);
    }
    // Only the devices of the shown patient's measurements, without the right to see others'.
    Criterion geraet = criterion("ComboBox3", "Gerät:", ConditionShape::LinkKey, "M.GIDNR",
                                 { QStringLiteral("select distinct G.NAME, G.GIDNR from MESSWERTE M join GERAETE G "
                                                  "on M.GIDNR = G.GIDNR order by G.NAME"),
                                   { QStringLiteral("NAME") }, QStringLiteral("GIDNR"),
                                   QStringLiteral("select distinct G.NAME, G.GIDNR from MESSWERTE M join GERAETE G "
                                                  "on M.GIDNR = G.GIDNR where M.PIDNR = ? order by G.NAME") },
                                 "M.GIDNR");
    // Year comes first, and its input Edit1 is the start field set in describe(). Month, day and
    // device follow.
    return { criterion("Edit1", "Jahr:", ConditionShape::YearNumber, "M.DATUM"), monat, tag, geraet };
}

// Assembles the full description and is called once through messwerteType(). The context is a
// function-level static, so the pointer stored in the type stays valid for the rest of the run.
RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("MESSWERTE");
    type.key = QStringLiteral("MIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Messwerte-Datenbank");
    type.pictureHint = QStringLiteral("Messwerte");
    // Rows come from listSelect(), with M.PIDNR and M.GELOESCHT named as columns of the MESSWERTE
    // alias. The alias pairs map M and P to their tables in that query.
    type.patientBinding = { listSelect(), QStringLiteral("M.PIDNR"), QStringLiteral("M.GELOESCHT"), false, true,
                            { { QStringLiteral("M"), QStringLiteral("MESSWERTE") },
                              { QStringLiteral("P"), QStringLiteral("PATIENT") } } };
    type.grid = grid();
    // Newest date first, and within a day time ascending. The same order string is the default for
    // both the list and the search.
    type.sorts = { { "Datum + Uhrzeit", "M.DATUM desc, M.ZEIT" }, { "Gerät", "M.GIDNR" } };
    type.defaultOrder = QStringLiteral("M.DATUM desc, M.ZEIT");
    type.listError = QStringLiteral("FEHLER: Die Messwerte können nicht angezeigt werden!");
    type.reloadCaption = QStringLiteral("Alle Daten\n&neu zeichnen");
    type.doubleClickEdits = true;

    type.editorCaptions = { QStringLiteral("Neue Messwerte erfassen"), QStringLiteral("'Messwerte' bearbeiten"),
                            QStringLiteral("Einzelübersicht von Messwerten") };
    type.fields = fields();
    type.moreQuestion = QStringLiteral("Wollen Sie noch weitere Daten speichern?");
    type.insertsGeloescht = false;
    type.endButtonText = QStringLiteral("&Abbruch");
    type.saveButtonHint = QStringLiteral("Daten speichern");
    type.endButtonHint = QStringLiteral("Fenster schließen");
    // Five clear buttons, one for each of the five page names the inputs use.
    type.tabClearButtons = { QStringLiteral("Button3"), QStringLiteral("Button5"), QStringLiteral("Button6"),
                             QStringLiteral("Button7"), QStringLiteral("Button8") };
    type.sizeableEditor = true;

    type.searchCaption = QStringLiteral("Messwerte-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    type.criteria = criteria();
    type.searchStartField = QStringLiteral("Edit1");
    type.defaultSearchOrder = QStringLiteral("M.DATUM desc, M.ZEIT");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Messwerte-Übersicht");
    type.printSubjectCaption = QStringLiteral("für Patient:");
    // NAME and VORNAME are present in the list rows only because listSelect() joins PATIENT.
    type.printSubjectFields = { QStringLiteral("NAME"), QStringLiteral("VORNAME") };
    return type;
}

} // namespace

// Built on the first call; C++ runs this static initialization only once, even when several
// threads make that first call at the same time.
const RecordType& messwerteType()
{
    static const RecordType type = describe();
    return type;
}

// Returns the RecordContext that describe() stored. Every caller of either function shares that
// one context.
RecordContext& messwerteContext()
{
    return *messwerteType().context;
}
