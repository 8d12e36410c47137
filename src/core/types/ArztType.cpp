/*
 * Describes the doctor records for the generic record windows: one RecordType holds the table and
 * key, the overview grid and its sort choices, the editor fields, the search criteria and the
 * printed list. describe fills that description, arztType builds it once on its first call and
 * returns the same object afterwards, and arztContext reaches the RecordContext the description
 * points to. The context is a function-local static inside describe, so the pointer stored in the
 * type stays valid for the whole run and every caller of arztContext shares that one context.
 */
#include "ArztType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// Runs only from the static in arztType; a second call would build a new type that still points at
// the same static context.
RecordType describe()
{
    // Static because type.context is a raw pointer that must outlive this function and the copy it
    // returns.
    static RecordContext context;
    const QString telephoneHint = QStringLiteral("Bitte nur Zahlen, -, /, +, ( oder ) eingeben!");
    const auto phone = KeyKind::Telephone;
    RecordType type;
    type.table = QStringLiteral("ARZT");
    type.key = QStringLiteral("AIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Arzt-Datenbank");
    type.pictureHint = QStringLiteral("Arzt");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // Each column gives the query column, its heading, its width and its alignment; the key AIDNR
    // has width 0 and no heading, while PLZ and KHIDNR have a width but no heading.
    type.grid = {
        { "AIDNR", {}, 0, left },
        { "NAME", "Name", 120, left },
        { "VORNAME", "Vorname", 80, left },
        { "ANREDE", "Anrede", 80, left },
        { "NAMENSZUSATZ", "Namenszusatz", 90, left },
        { "TITEL", "Titel", 80, left },
        { "FACHARZT", "Facharzt", 120, left },
        { "PLZ", {}, 60, right },
        { "ORT", "Ort", 120, left },
        { "STRASSE", "Straße", 120, left },
        { "TELEFON1", "1.Telefon", 100, right },
        { "TELEFON2", "2.Telefon", 100, right },
        { "FAX", "Fax", 100, right },
        { "EMAIL", "Email", 160, left },
        { "HOMEPAGE", "Homepage", 160, left },
        { "KHIDNR", {}, 100, left },
        { "FUNKTION", "Funktion", 120, left },
        { "ABTEILUNG", "Abteilung", 120, left },
        { "PRAXIS", "Praxis", 220, left },
        { "PRIVATADRESSE", "Privatadresse", 180, left },
        { "PRIVATTELEFON", "Privattelefon", 100, right },
        { "ANLAGEDATUM", "Anlagedatum", 100, Qt::AlignCenter, CellFormat::Date },
        { "BEMERKUNG", "Bemerkung", 180, left },
        { "NOTIZEN", "Notizen", 180, left },
        { "LAND", "Land", 60, left },
        { "BRIEFANRDEDE", "Briefanrede", 90, left },
    };
    // Each choice pairs the label offered to the user with the column ordered by; NAME, the
    // default order below, is also the first choice.
    type.sorts = { { "Name", "NAME" }, { "PLZ", "PLZ" }, { "Ort", "ORT" }, { "Facharzt", "FACHARZT" } };
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Ärzte-Daten können nicht angezeigt werden!");
    type.doubleClickEdits = true;

    type.editorCaptions = { QStringLiteral("Neuen Arzt erfassen"), QStringLiteral("'Arzt' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Arztes") };
    // The hospital is picked from a list rather than typed: the list shows NAME and yields KHIDNR,
    // the value kept in the doctor's KHIDNR column, and only hospitals with GELOESCHT='N' are
    // offered.
    EditorField hospital = field("ComboBox8", "KHIDNR", QStringLiteral("Krankenhaus:"), FieldKind::Link, 0, 1);
    hospital.list = { QStringLiteral("select NAME, KHIDNR from KRANKENHAUS where GELOESCHT='N' order by NAME"),
                      { QStringLiteral("NAME") }, QStringLiteral("KHIDNR") };
    // The private telephone and both practice telephones get KeyKind::Telephone with
    // telephoneHint, while PLZ gets its own hint with KeyKind::None.
    type.fields = {
        lookup("ComboBox1", "ANREDE", "Anrede:", "ANREDE", 30, 0),
        lookup("ComboBox2", "BRIEFANRDEDE", "Briefanrede:", "BRIEFANREDE", 30, 0),
        lookup("ComboBox3", "TITEL", "Titel:", "TITEL", 30, 0),
        lookup("ComboBox4", "NAMENSZUSATZ", "Namenszusatz:", "NAMENSZUSATZ", 30, 0),
        line("Edit1", "NAME", "Name:", 100, 0),
        line("Edit2", "VORNAME", "Vorname:", 100, 0),
        line("Edit3", "STRASSE", "Straße, Nr.:", 100, 0),
        line("Edit15", "PLZ", "PLZ:", 10, 0, KeyKind::None, QStringLiteral("Nur Zahlen eingeben.")),
        line("Edit16", "ORT", "Ort:", 100, 0),
        country("ComboBox11"),
        memo("Memo1", "PRIVATADRESSE", "Privatadresse:", 255, 0),
        line("Edit13", "PRIVATTELEFON", "Privattelefon:", 100, 0, phone, telephoneHint),
        lookup("ComboBox5", "FACHARZT", "Facharzt:", "FACHARZT", 60, 1),
        lookup("ComboBox6", "FUNKTION", "Funktion:", "FUNKTION", 30, 1),
        lookup("ComboBox7", "ABTEILUNG", "Abteilung:", "ABTEILUNG", 30, 1),
        hospital,
        line("Edit14", "PRAXIS", "Praxis:", 255, 1),
        line("Edit4", "TELEFON1", "1.Telefon:", 100, 1, phone, telephoneHint),
        line("Edit5", "TELEFON2", "2.Telefon:", 100, 1, phone, telephoneHint),
        line("Edit6", "FAX", "Fax:", 100, 1, phone, telephoneHint),
        line("Edit7", "EMAIL", "Email:", 100, 1),
        line("Edit8", "HOMEPAGE", "Homepage:", 100, 1),
        captureDate("MaskEdit1", 1),
        memo("Memo2", "BEMERKUNG", "Bemerkung:", 200, 1),
        memo("Memo3", "NOTIZEN", "Notizen:", 200, 1),
    };
    // A confirmation is asked before saving, and moreQuestion holds the text of the question about
    // saving further data.
    type.saveQuestion = SaveQuestion::Confirmation;
    type.moreQuestion = QStringLiteral("Wollen Sie noch weitere Daten speichern?");
    // Edit4 is the first telephone and Edit5 and Edit6 are the second telephone and the fax, so
    // source and targets are all practice numbers; the private telephone Edit13 takes no part.
    type.areaCodeSource = QStringLiteral("Edit4");
    type.areaCodeTargets = { QStringLiteral("Edit5"), QStringLiteral("Edit6") };
    // In the editor fields these controls are street, PLZ, place, practice and private address, in
    // that order.
    type.address = { QStringLiteral("Edit3"), QStringLiteral("Edit15"), QStringLiteral("Edit16"), QStringLiteral("Edit14"),
                     QStringLiteral("Memo1") };

    type.searchCaption = QStringLiteral("Arzt-Suche");
    // Edit5 searches only TELEFON1, so a number stored only in TELEFON2, FAX or PRIVATTELEFON is
    // not found; the speciality list comes from the same FACHARZT table the editor's ComboBox5
    // lookup names.
    type.criteria = {
        criterion("ComboBox1", "Facharzt:", ConditionShape::EqualsListValue, "FACHARZT", lookupTable(QStringLiteral("FACHARZT"))),
        criterion("Edit1", "Name:", ConditionShape::ContainsUpper, "NAME", {}, "NAME"),
        criterion("Edit2", "PLZ:", ConditionShape::BeginsWith, "PLZ", {}, "PLZ"),
        criterion("Edit3", "Straße:", ConditionShape::ContainsUpper, "STRASSE", {}, "STRASSE"),
        criterion("Edit4", "Ort:", ConditionShape::ContainsUpper, "ORT", {}, "ORT"),
        criterion("Edit5", "Telefonnr.:", ConditionShape::TelephoneDigits, "TELEFON1"),
    };
    // Search results are ordered by speciality, while the overview opens ordered by NAME.
    type.defaultSearchOrder = QStringLiteral("FACHARZT");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Arzt-Übersicht");
    // The widths add up to 277; the Funktion heading keeps its colon, unlike the other headings.
    type.printColumns = {
        { "Name", "NAME", 40 },     { "Anrede", "ANREDE", 22 },     { "Titel", "TITEL", 22 },
        { "Telefon", "TELEFON1", 32 }, { "PLZ", "PLZ", 16 },        { "Ort", "ORT", 35 },
        { "Straße", "STRASSE", 45 }, { "Funktion:", "FUNKTION", 30 }, { "Facharzt", "FACHARZT", 35 },
    };
    return type;
}

} // namespace

// Function-local static: built on the first call, with initialisation guarded against concurrent
// first calls by the C++ rules, and the same reference returned afterwards.
const RecordType& arztType()
{
    static const RecordType type = describe();
    return type;
}

// The pointer is set by describe on every path, so it is never null here.
RecordContext& arztContext()
{
    return *arztType().context;
}
