/*
 * Describes the health events for the generic record windows and provides the helpers the header
 * exports. personText turns a joined doctor or therapist into one display text in SQL, personList
 * and namedList build list sources, and linked and listed wrap those lists into editor fields.
 * fields, grid and criteria assemble the editor, the overview columns and the search; describe
 * ties them to the EREIGNIS table together with a joined query stored in patientBinding.
 * ereignisType builds the description once, and ereignisContext and ereignisInputs give every
 * window the same context and the same EreignisInputs object.
 */
#include "EreignisType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// "TITEL NAME, VORNAME, PLZ ORT" of a doctor or therapist, also when parts are missing;
// nothing when the event names none.
QString personText(const char* alias, const char* key, const char* as)
{
    // Example: TITEL null, NAME 'A', VORNAME 'B', PLZ null and ORT 'C' give 'A, B, C', because a
    // null TITEL makes TITEL || ' ' null so coalesce drops the space too, and the inner trim
    // removes the blank left before ORT. The test is on the key column of the joined alias, so an
    // event whose left join found no person yields null instead of a string of bare commas.
    return QStringLiteral("case when %1.%2 is null then null else trim(coalesce(%1.TITEL || ' ', '') || "
                          "coalesce(%1.NAME, '') || ', ' || coalesce(%1.VORNAME, '') || ', ' || "
                          "trim(coalesce(%1.PLZ, '') || ' ' || coalesce(%1.ORT, ''))) end as %3")
        .arg(QLatin1String(alias), QLatin1String(key), QLatin1String(as));
}

// Doctors and therapists as the lists show them: "NAME, VORNAME, TITEL, PLZ ORT".
ListSource personList(const char* table, const char* key, const char* condition, const char* failure)
{
    // condition is pasted verbatim between the table and order by, so it must be a whole where
    // clause or empty: the editor passes where GELOESCHT='N', the search passes an empty string to
    // list deleted people too. PLZORT is joined the same way personText joins PLZ and ORT; the SQL
    // parts are read as Latin-1, the failure text as UTF-8.
    return { QStringLiteral("select NAME, VORNAME, TITEL, trim(coalesce(PLZ, '') || ' ' || coalesce(ORT, '')) as PLZORT, "
                            "%1 from %2 %3 order by NAME")
                 .arg(QLatin1String(key), QLatin1String(table), QLatin1String(condition)),
             { QStringLiteral("NAME"), QStringLiteral("VORNAME"), QStringLiteral("TITEL"), QStringLiteral("PLZORT") },
             QString::fromLatin1(key), {}, QString::fromUtf8(failure) };
}

// For lists with a single shown column and a key; the fourth member, which eventNames fills with a
// per-patient query, stays empty here.
ListSource namedList(const char* sql, const char* display, const char* key, const char* failure)
{
    return { QString::fromLatin1(sql), { QString::fromLatin1(display) }, QString::fromLatin1(key), {},
             QString::fromUtf8(failure) };
}


// Body regions are kept by their text, with no key column; the editor's ComboBox11 and the
// search's ComboBox7 both use this list, so both offer the same entries.
ListSource koerperbereiche()
{
    return { QStringLiteral("select KBEREICH from KOERPERBEREICH order by KBEREICH"), { QStringLiteral("KBEREICH") },
             {}, {}, QStringLiteral("Die Körperbereichauswahlbox konnte nicht gefüllt werden!") };
}

// Every caller passes a list that names a key column; the field length is 0 and the pane defaults
// to 0.
EditorField linked(const char* control, const char* column, const char* label, ListSource list, int pane = 0)
{
    EditorField made = field(control, column, QString::fromUtf8(label), FieldKind::Link, 0, pane);
    made.list = std::move(list);
    return made;
}

// Used with lists that hold plain text and no key column, such as the body regions, the event
// names and the applications.
EditorField listed(const char* control, const char* column, const char* label, ListSource list, int pane = 0)
{
    EditorField made = field(control, column, QString::fromUtf8(label), FieldKind::Lookup, 0, pane);
    made.list = std::move(list);
    return made;
}

// The vector's order is the editor's field order; from the medication field onwards every field is
// in pane 1, the ones before it in pane 0.
std::vector<EditorField> fields()
{
    // The list shows NAME and VORNAME of undeleted patients and yields PIDNR; the flags below turn
    // off its none entry, keep the chosen patient when the editor is cleared and mark this field
    // as the one that chooses the patient.
    EditorField patient = linked("ComboBox12", "PIDNR", "Ereignis für Patient:",
                                 { QStringLiteral("select NAME, VORNAME, PIDNR from PATIENT where GELOESCHT='N' "
                                                  "order by NAME"),
                                   { QStringLiteral("NAME"), QStringLiteral("VORNAME") }, QStringLiteral("PIDNR") });
    patient.noneEntry = false;
    patient.keepOnClear = true;
    patient.choosesPatient = true;
    // The event name may be typed or picked from the names used before; eventNames supplies both
    // the full query and the per-patient one.
    EditorField name = editable(listed("ComboBox1", "EREIGNIS", "Ereignis:", eventNames()));
    // The picture path has no column and stored is off, so it is never written to the event table.
    EditorField bild = line("Edit3", "", QStringLiteral("Befund-Bild:"), 255, 1);
    bild.stored = false;
    // The follow-up check box and ARZNEIENDEDATUM both keep their values when the editor is
    // cleared, while BEGINNDATUM is set to today instead.
    EditorField folge = field("CheckBox1", "FOLGEEREIGNIS", QStringLiteral("Dies ist ein Folgeereignis von/vom:"),
                              FieldKind::Check, 0, 1);
    folge.keepOnClear = true;
    folge.labelAbove = true;
    EditorField beginn = field("MaskEdit2", "BEGINNDATUM", QStringLiteral("Beginn des Ereignisses:"), FieldKind::Date);
    beginn.todayWhenCleared = true;
    EditorField arzneiEnde = field("MaskEdit4", "ARZNEIENDEDATUM", QStringLiteral("Ende der Arznei-Einnahme:"),
                                   FieldKind::Date, 0, 1);
    arzneiEnde.keepOnClear = true;
    // Only the editor's person lists leave out deleted records; criteria builds the same lists
    // with an empty condition.
    const char* noneDeleted = "where GELOESCHT='N'";
    // The therapy is stored in BIDNR although its list yields THIDNR, the same pairing as the join
    // E.BIDNR=B.THIDNR in describe. Medications and home remedies both come from ARZNEI, split by
    // EIGENARZNEI 'N' or 'J', and are stored in ANIDNR and EIGENANIDNR. All three ratings use
    // bewertungsliste.
    return {
        patient,
        name,
        field("MaskEdit1", "DATUM", QStringLiteral("Erfassungsdatum:"), FieldKind::CaptureDate),
        beginn,
        field("MaskEdit3", "ENDEDATUM", QStringLiteral("Ende des Ereignisses:"), FieldKind::Date),
        listed("ComboBox11", "KBEREICH", "Körperbereich:", koerperbereiche()),
        linked("ComboBox8", "AIDNR", "Behandelnder Arzt:",
               personList("ARZT", "AIDNR", noneDeleted, "Die Arztauswahlbox konnte nicht gefüllt werden!")),
        linked("ComboBox9", "DIDNR", "Diagnose:",
               namedList("select MEDDIAGNOSE, DIDNR from DIAGNOSE order by MEDDIAGNOSE", "MEDDIAGNOSE", "DIDNR",
                         "Die Diagnoseauswahlbox konnte nicht gefüllt werden!")),
        linked("ComboBox5", "BIDNR", "Therapie:",
               namedList("select NAME, THIDNR from THERAPIE where GELOESCHT='N' order by NAME", "NAME", "THIDNR",
                         "Die Therapieauswahlbox konnte nicht gefüllt werden!")),
        fixedList("ComboBox2", "THERAPIEWIRKUNG", QStringLiteral("Therapiewirkung:"), bewertungsliste()),
        linked("ComboBox10", "TIDNR", "Therapeut:",
               personList("THERAPEUT", "TIDNR", noneDeleted, "Die Therapeutauswahlbox konnte nicht gefüllt werden!")),
        linked("ComboBox6", "ANIDNR", "Arznei:",
               namedList("select NAME, ANIDNR from ARZNEI where (EIGENARZNEI='N' and GELOESCHT='N') order by NAME",
                         "NAME", "ANIDNR", "Die Arzneiauswahlbox konnte nicht gefüllt werden!"),
               1),
        fixedList("ComboBox3", "ARZNEIWIRKUNG", QStringLiteral("Arzneiwirkung:"), bewertungsliste(), 1),
        arzneiEnde,
        linked("ComboBox7", "EIGENANIDNR", "Hausmittel:",
               namedList("select NAME, ANIDNR from ARZNEI where (EIGENARZNEI='J' and GELOESCHT='N') order by NAME",
                         "NAME", "ANIDNR", "Die Eigenarzneiauswahlbox konnte nicht gefüllt werden!"),
               1),
        fixedList("ComboBox4", "EIGENARZNEIWIRKUNG", QStringLiteral("Hausmittelwirkung:"), bewertungsliste(), 1),
        listed("ComboBox13", "ANWENDUNG", "Anwendung:",
               { QStringLiteral("select ANWENDUNG from ANWENDUNG order by ANWENDUNG"), { QStringLiteral("ANWENDUNG") },
                 {}, {}, QStringLiteral("Die Anwendungauswahlbox konnte nicht gefüllt werden!") },
               1),
        memo("Memo1", "BEMERKUNGEN", "Bemerkung:", 0, 1),
        line("Edit1", "DATEIPFAD", QStringLiteral("Befund-Datei:"), 255, 1),
        bild,
        folge,
        line("Edit2", "FOLGEEREIGNISID", QStringLiteral("Ereignis-Nummern:"), 200, 1),
    };
}

// The columns name the aliases of the joined query: ARZT and THERAPEUT come from personText, and
// MDIAGNOSE, BEHANDLUNG, ARZNEI and HAUSMITTEL from the select in describe; ERIDNR and PIDNR have
// width 0 and no heading.
std::vector<GridColumn> grid()
{
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    return {
        { "ERIDNR", {}, 0, left },
        { "EREIGNIS", "Ereignis", 140, left },
        { "BEGINNDATUM", "Beginn", 100, centre, CellFormat::Date },
        { "ENDEDATUM", "Ende", 100, centre, CellFormat::Date },
        { "KBEREICH", "Körperbereich", 120, left },
        { "ARZT", "Arzt", 280, left },
        { "MDIAGNOSE", "Med. Diagnose", 150, left },
        { "BEHANDLUNG", "Therapie", 190, left },
        { "ARZNEI", "Arzneiname", 150, left },
        { "ARZNEIWIRKUNG", "Arzneiwirkung", 160, left },
        { "ARZNEIENDEDATUM", "Einnahmeende", 100, centre, CellFormat::Date },
        { "THERAPEUT", "Therapeut", 200, left },
        { "THERAPIEWIRKUNG", "Therapiewirkung", 160, left },
        { "HAUSMITTEL", "Hausmittel", 160, left },
        { "EIGENARZNEIWIRKUNG", "Hausmittelwirkung", 160, left },
        { "BEMERKUNGEN", "Bemerkung", 190, left },
        { "DATUM", "Datum", 80, centre, CellFormat::Date },
        { "PIDNR", {}, 0, left },
        { "ANWENDUNG", "Anwendung", 100, left },
    };
}

// One criterion at a time, chosen by its radio button; the lists hold deleted records too,
// since older events may name them.
std::vector<Criterion> criteria()
{
    // Each link criterion compares the chosen key with a column qualified by E, since the search
    // runs on the joined query, where AIDNR, TIDNR and ANIDNR also exist in the joined tables.
    const auto link = [](const char* control, const char* label, const char* column, ListSource list) {
        return criterion(control, label, ConditionShape::LinkKey, column, std::move(list));
    };
    // One entry covers both dates: the from value in MaskEdit1 against E.BEGINNDATUM and the until
    // value in MaskEdit2 against E.ENDEDATUM, under the heading set here.
    Criterion datum = criterion("MaskEdit1", "von:", ConditionShape::DateRange, "E.BEGINNDATUM");
    datum.heading = QStringLiteral("Datum:");
    datum.untilControl = QStringLiteral("MaskEdit2");
    datum.untilColumn = QStringLiteral("E.ENDEDATUM");
    return {
        criterion("ComboBox1", "Ereignis:", ConditionShape::EqualsListValue, "E.EREIGNIS", eventNames()),
        link("ComboBox2", "Arzt:", "E.AIDNR",
             personList("ARZT", "AIDNR", "", "Die Arztauswahlbox konnte nicht gefüllt werden!")),
        link("ComboBox3", "Arznei:", "E.ANIDNR",
             namedList("select NAME, ANIDNR from ARZNEI where EIGENARZNEI='N' order by NAME", "NAME", "ANIDNR",
                       "Die Arzneiauswahlbox konnte nicht gefüllt werden!")),
        link("ComboBox4", "Therapeut:", "E.TIDNR",
             personList("THERAPEUT", "TIDNR", "", "Die Therapeutauswahlbox konnte nicht gefüllt werden!")),
        link("ComboBox5", "Hausmittel:", "E.EIGENANIDNR",
             namedList("select NAME, ANIDNR from ARZNEI where EIGENARZNEI='J' order by NAME", "NAME", "ANIDNR",
                       "Die Eigenarzneiauswahlbox konnte nicht gefüllt werden!")),
        link("ComboBox6", "Diagnose:", "E.DIDNR",
             namedList("select MEDDIAGNOSE, DIDNR from DIAGNOSE order by MEDDIAGNOSE", "MEDDIAGNOSE", "DIDNR",
                       "Die Diagnoseauswahlbox konnte nicht gefüllt werden!")),
        criterion("ComboBox7", "Körperbereich:", ConditionShape::EqualsListValue, "E.KBEREICH", koerperbereiche()),
        datum,
        criterion("Edit1", "Bemerkung:", ConditionShape::Contains, "E.BEMERKUNGEN"),
    };
}

RecordType describe()
{
    // Static because type.context is a raw pointer that must outlive this function.
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("EREIGNIS");
    type.key = QStringLiteral("ERIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Ereignis-Datenbank");
    type.pictureHint = QStringLiteral("Ereignis");
    // Every join is a left outer join, so an event without a therapy, medication, doctor,
    // therapist, patient or diagnosis still appears, with nulls in those columns. ARZNEI is joined
    // twice, as ARZN for the home remedy and as A for the medication, so the alias map points both
    // at ARZNEI. E.PIDNR and E.GELOESCHT are the patient and deleted-flag columns.
    type.patientBinding = {
        QStringLiteral("select E.ERIDNR, E.EREIGNIS, E.DATUM, E.ARZNEIWIRKUNG, E.EIGENARZNEIWIRKUNG, "
                       "E.THERAPIEWIRKUNG, E.BEGINNDATUM, E.ENDEDATUM, E.BEMERKUNGEN, E.ANWENDUNG, "
                       "P.NAME as NAME, P.VORNAME as VORNAME, ARZN.NAME as HAUSMITTEL, E.PIDNR, "
                       "B.NAME as BEHANDLUNG, A.NAME as ARZNEI, E.KBEREICH, E.ARZNEIENDEDATUM, ")
            + personText("Z", "AIDNR", "ARZT") + QStringLiteral(", ") + personText("T", "TIDNR", "THERAPEUT")
            + QStringLiteral(", D.MEDDIAGNOSE as MDIAGNOSE from EREIGNIS E "
                             "left outer join THERAPIE B on E.BIDNR=B.THIDNR "
                             "left outer join ARZNEI ARZN on E.EIGENANIDNR=ARZN.ANIDNR "
                             "left outer join ARZNEI A on E.ANIDNR=A.ANIDNR "
                             "left outer join ARZT Z on E.AIDNR=Z.AIDNR "
                             "left outer join THERAPEUT T on E.TIDNR=T.TIDNR "
                             "left outer join PATIENT P on E.PIDNR=P.PIDNR "
                             "left outer join DIAGNOSE D on E.DIDNR=D.DIDNR"),
        QStringLiteral("E.PIDNR"), QStringLiteral("E.GELOESCHT"), false, true,
        { { QStringLiteral("E"), QStringLiteral("EREIGNIS") }, { QStringLiteral("B"), QStringLiteral("THERAPIE") },
          { QStringLiteral("ARZN"), QStringLiteral("ARZNEI") }, { QStringLiteral("A"), QStringLiteral("ARZNEI") },
          { QStringLiteral("Z"), QStringLiteral("ARZT") }, { QStringLiteral("T"), QStringLiteral("THERAPEUT") },
          { QStringLiteral("P"), QStringLiteral("PATIENT") }, { QStringLiteral("D"), QStringLiteral("DIAGNOSE") } }
    };
    type.grid = grid();
    // The sort columns use the query's aliases; Arzt sorts by Z.NAME, not by the composed ARZT
    // text.
    type.sorts = { { "Ereignis", "E.EREIGNIS" },      { "Arzt", "Z.NAME" },          { "Arznei", "A.NAME" },
                   { "Diagnose", "D.MEDDIAGNOSE" },   { "Hausmittel", "ARZN.NAME" }, { "Körperbereich", "E.KBEREICH" },
                   { "Therapie", "B.NAME" },          { "Ereignisbeginn", "E.BEGINNDATUM" } };
    type.defaultOrder = QStringLiteral("E.EREIGNIS");
    type.listError = QStringLiteral("FEHLER: Die Ereignis-Daten können nicht angezeigt werden!");

    type.editorCaptions = { QStringLiteral("Neues Ereignis erfassen"), QStringLiteral("Ereignis bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Ereignis") };
    type.fields = fields();
    // Events are saved with no save question and no follow-up text, unlike the doctors.
    type.saveQuestion = SaveQuestion::None;
    type.moreQuestion.clear();
    // The same single space that ends bewertungsliste.
    type.blankEntry = QStringLiteral(" ");

    type.searchCaption = QStringLiteral("Ereignis-Suche");
    // The search window has no heading text, unlike the home pharmacy's.
    type.searchHeading = QString();
    type.criteria = criteria();
    type.oneCriterion = true;
    // Search results are ordered by the event's beginning, while the overview opens ordered by the
    // event name.
    type.defaultSearchOrder = QStringLiteral("E.BEGINNDATUM");

    type.printTitle = QStringLiteral("Ereignis-Übersicht");
    // The printed subject is the patient, from NAME and VORNAME, the P columns of the joined
    // query.
    type.printSubjectCaption = QStringLiteral("Patient:");
    type.printSubjectFields = { QStringLiteral("NAME"), QStringLiteral("VORNAME") };
    // Wide enough for every header in the headers' own font: "Ende der Arzneieinnahme" was
    // printed smaller than the others to fit.
    type.printColumns = {
        { "Ereignis", "EREIGNIS", 42 },
        { "Beginn", "BEGINNDATUM", 22, Qt::AlignLeft, report::Format::Date },
        { "Ende", "ENDEDATUM", 22, Qt::AlignLeft, report::Format::Date },
        { "Behandelnder Arzt", "ARZT", 58 },
        { "Diagnose", "MDIAGNOSE", 42 },
        { "Arznei:", "ARZNEI", 38 },
        { "Ende der Arzneieinnahme", "ARZNEIENDEDATUM", 50, Qt::AlignLeft, report::Format::Date },
    };
    // Text printed before each page number.
    type.printPagePrefix = QStringLiteral("Seite: ");
    return type;
}

} // namespace

// Both queries leave out empty names; the fourth member is the same list for a single patient,
// whose PIDNR must be bound to the ? before it runs.
ListSource eventNames()
{
    return { QStringLiteral("select distinct(EREIGNIS) from EREIGNIS where EREIGNIS <> '' order by EREIGNIS"),
             { QStringLiteral("EREIGNIS") }, {},
             QStringLiteral("select distinct(EREIGNIS) from EREIGNIS where PIDNR = ? and EREIGNIS <> '' "
                            "order by EREIGNIS"),
             QStringLiteral("Die Ereignisauswahlbox konnte nicht gefüllt werden!") };
}

// Built once on the first call and shared afterwards; its context is the static inside describe.
const RecordType& ereignisType()
{
    static const RecordType type = describe();
    return type;
}

// The pointer is set by describe on every path, so it is never null here.
RecordContext& ereignisContext()
{
    return *ereignisType().context;
}

// One object for the whole program, created on the first call; values one window sets stay there
// for the next window until they are overwritten.
EreignisInputs& ereignisInputs()
{
    static EreignisInputs inputs;
    return inputs;
}

// Six grades, then a single space as the blank entry, not an empty string.
QStringList bewertungsliste()
{
    return { QStringLiteral("sehr gut"),    QStringLiteral("gut"),       QStringLiteral("befriedigend"),
             QStringLiteral("ausreichend"), QStringLiteral("mangelhaft"), QStringLiteral("ungenügend"),
             QStringLiteral(" ") };
}
