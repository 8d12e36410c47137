/*
 * Describes the patient records as one RecordType: a list query joining each patient with its
 * insurer, grid columns read from that query, editor inputs, a duplicate rule, search criteria and
 * print columns. describe() runs once through patientType(), and patientContext() returns the
 * static context that the type points to.
 */
#include "PatientType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// Called once through patientType(). The static context outlives the call, so the pointer stored
// in the type stays valid.
RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("PATIENT");
    type.key = QStringLiteral("PIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Patienten-Datenbank");
    type.pictureHint = QStringLiteral("Patient");
    // Starting from KRANKENKASSE, the right outer join keeps every patient, so a patient whose
    // KIDNR matches no insurer still appears, with KASSENAME null. Each grid column below is
    // selected here; KK_MITGLNR is also selected but has no grid column.
    type.patientBinding = {
        QStringLiteral("select P.PIDNR, P.NAME, P.VORNAME, P.GEBDATUM, P.ANREDE, P.NAMENSZUSATZ, P.TITEL, "
                       "P.TELEFON1, P.TELEFON2, P.PLZ, P.ORT, P.STRASSE, P.FAX, P.EMAIL, P.KK_MITGLNR, "
                       "P.BEMERKUNG1, P.BEMERKUNG2, P.ANLAGEDATUM, P.LAND, P.KIDNR, K.KASSENAME, "
                       "P.ORGANSPENDER, P.STERBEVERF, P.DATEIPFAD "
                       "from KRANKENKASSE K right outer join PATIENT P on P.KIDNR=K.KIDNR"),
        QStringLiteral("P.PIDNR"), QStringLiteral("P.GELOESCHT"), true
    };
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // PIDNR and KIDNR are kept with width 0 and no title, so both keys sit in the grid without
    // being seen.
    type.grid = {
        { "PIDNR", {}, 0, left },
        { "NAME", "Name", 120, left },
        { "VORNAME", "Vorname", 100, left },
        { "GEBDATUM", "Geburtsdatum", 100, Qt::AlignCenter, CellFormat::Date },
        { "ORGANSPENDER", "Organspender", 100, Qt::AlignCenter },
        { "ANREDE", "Anrede", 80, left },
        { "NAMENSZUSATZ", "Namenszusatz", 100, left },
        { "TITEL", "Titel", 80, left },
        { "TELEFON1", "1.Telefon", 100, right },
        { "TELEFON2", "2.Telefon", 100, right },
        { "PLZ", "PLZ", 80, right },
        { "ORT", "Ort", 100, left },
        { "STRASSE", "Straße", 160, left },
        { "FAX", "Fax", 100, right },
        { "EMAIL", "Email", 180, left },
        { "BEMERKUNG1", "1.Bemerkung", 180, left },
        { "BEMERKUNG2", "2.Bemerkung", 140, left },
        { "ANLAGEDATUM", "Anlagedatum", 100, Qt::AlignCenter, CellFormat::Date },
        { "LAND", "Land", 80, Qt::AlignCenter },
        { "KIDNR", {}, 0, left },
        { "KASSENAME", "Kassenname", 160, left },
        { "STERBEVERF", "Sterbeverfügung", 100, Qt::AlignCenter },
        { "DATEIPFAD", "Dateipfad", 160, left },
    };
    // The Krankenkasse sort orders by the insurer key P.KIDNR, not by the insurer name.
    type.sorts = { { "Name", "P.NAME" },     { "Krankenkasse", "P.KIDNR" }, { "PLZ", "P.PLZ" },
                   { "Ort", "P.ORT" },       { "Straße", "P.STRASSE" },     { "Telefon", "P.TELEFON1" },
                   { "Geburtsdatum", "P.GEBDATUM" } };
    type.defaultOrder = QStringLiteral("P.NAME");
    type.listError = QStringLiteral("FEHLER: Die Patienten-Daten können nicht angezeigt werden!");
    type.reloadCaption = QStringLiteral("Alle Daten\n&neu zeichnen");
    type.doubleClickEdits = true;

    type.editorCaptions = { QStringLiteral("Neuen Patienten erfassen"), QStringLiteral("'Patienten' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Patienten") };
    const auto phone = KeyKind::Telephone;
    const QString phoneHint = QStringLiteral("Nur Zahlen, - oder / eingeben.");
    // Insurer chooser that shows KASSENAME and stores KIDNR.
    EditorField insurer = field("ComboBox5", "KIDNR", QStringLiteral("Krankenkasse:"), FieldKind::Link);
    insurer.list = { QStringLiteral("select KASSENAME, KIDNR from KRANKENKASSE order by KASSENAME"), { QStringLiteral("KASSENAME") },
                     QStringLiteral("KIDNR") };
    // Birth date input that accepts only digits.
    EditorField birth = field("MaskEdit1", "GEBDATUM", QStringLiteral("Geburtsdatum:"), FieldKind::Date);
    birth.keys = KeyKind::Digits;
    birth.hint = QStringLiteral("Nur Zahlen eingeben");
    EditorField captured = captureDate("MaskEdit2", 1);
    captured.hint = QStringLiteral("Bitte nur Zahlen eingeben.");
    // Editor inputs in their order. The insurer, birth and capture-date inputs are built
    // beforehand because they need settings the helper calls do not take.
    type.fields = {
        insurer,
        line("Edit1", "KK_MITGLNR", QStringLiteral("Mitgliedsnr.:"), 25),
        lookup("ComboBox1", "ANREDE", QStringLiteral("Anrede:"), "ANREDE", 30),
        lookup("ComboBox2", "TITEL", QStringLiteral("Titel:"), "TITEL", 30),
        lookup("ComboBox3", "NAMENSZUSATZ", QStringLiteral("Namenszusatz:"), "NAMENSZUSATZ", 30),
        line("Edit5", "NAME", QStringLiteral("Name:"), 100),
        line("Edit6", "VORNAME", QStringLiteral("Vorname:"), 100),
        birth,
        line("Edit7", "STRASSE", QStringLiteral("Straße, Nr.:"), 100),
        line("Edit8", "PLZ", QStringLiteral("PLZ:"), 10, 0, KeyKind::Digits),
        line("Edit9", "ORT", QStringLiteral("Ort:"), 100),
        country("ComboBox4"),
        line("Edit10", "TELEFON1", QStringLiteral("1.Telefon:"), 100, 1, phone, phoneHint),
        line("Edit11", "TELEFON2", QStringLiteral("2.Telefon:"), 100, 1, phone, phoneHint),
        line("Edit12", "FAX", QStringLiteral("Fax:"), 100, 1, phone, phoneHint),
        line("Edit13", "EMAIL", QStringLiteral("Email:"), 100, 1),
        field("CheckBox1", "STERBEVERF", QStringLiteral("Sterbeverfügung:"), FieldKind::Check, 0, 1),
        line("Edit2", "DATEIPFAD", QStringLiteral("Datei der Verfügung:"), 255, 1),
        captured,
        memo("Memo1", "BEMERKUNG1", QStringLiteral("1.Bemerkung:"), 200, 1),
        memo("Memo2", "BEMERKUNG2", QStringLiteral("2.Bemerkung:"), 200, 1),
        field("CheckBox2", "ORGANSPENDER", QStringLiteral("Organspender"), FieldKind::Check, 0, 1),
    };
    type.blankEntry = QStringLiteral(" ");
    type.insertsGeloescht = false;
    // Names the column KK_MITGLNR, its input Edit1, and the two date inputs MaskEdit1 and
    // MaskEdit2.
    type.duplicate = { { QStringLiteral("KK_MITGLNR") },
                       { QStringLiteral("Edit1") }, { QStringLiteral("MaskEdit1"), QStringLiteral("MaskEdit2") } };
    // The first phone input, Edit10, is the source, and the second phone and fax inputs, Edit11
    // and Edit12, are the targets.
    type.areaCodeSource = QStringLiteral("Edit10");
    type.areaCodeTargets = { QStringLiteral("Edit11"), QStringLiteral("Edit12") };

    type.searchCaption = QStringLiteral("Patient-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // Month entries 1 to 12 and day entries 1 to 31, as text.
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QString::number(month);
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    // Because of the join, only insurers that at least one patient references are offered, ordered
    // by KIDNR rather than by name.
    Criterion insurers = criterion("ComboBox1", "Krankenkasse:", ConditionShape::LinkKey, "P.KIDNR",
                         { QStringLiteral("select distinct K.KIDNR, K.KASSENAME from PATIENT P, KRANKENKASSE K "
                                          "where P.KIDNR=K.KIDNR order by K.KIDNR"),
                           { QStringLiteral("KASSENAME") }, QStringLiteral("KIDNR") },
                         "P.KIDNR");
    // Year, month and day all test P.GEBDATUM. Only the year criterion carries the Geburtsdatum
    // heading.
    Criterion year = criterion("Edit7", "Jahr:", ConditionShape::Year, "P.GEBDATUM");
    year.heading = QStringLiteral("Geburtsdatum:");
    Criterion month = criterion("ComboBox2", "Monat:", ConditionShape::Month, "P.GEBDATUM");
    month.entries = months;
    Criterion day = criterion("ComboBox3", "Tag:", ConditionShape::Day, "P.GEBDATUM");
    day.entries = days;
    type.criteria = {
        insurers,
        criterion("Edit2", "Name:", ConditionShape::ContainsUpper, "P.NAME"),
        criterion("Edit3", "PLZ:", ConditionShape::Contains, "P.PLZ", {}, "P.PLZ"),
        criterion("Edit4", "Ort:", ConditionShape::ContainsUpper, "P.ORT", {}, "P.ORT"),
        criterion("Edit5", "Straße:", ConditionShape::ContainsUpper, "P.STRASSE", {}, "P.STRASSE"),
        criterion("Edit6", "Telefon:", ConditionShape::Contains, "P.TELEFON1"),
        year,
        month,
        day,
    };
    // The search begins in the name input, Edit2, which is the second criterion, not the first.
    type.searchStartField = QStringLiteral("Edit2");
    type.defaultSearchOrder = QStringLiteral("P.NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher erfolgt \"Abbruch\" !");

    type.printTitle = QStringLiteral("Patient-Übersicht");
    // Each print column gives a caption, a field and a width. Only the birth date sets an
    // alignment and a date format.
    type.printColumns = {
        { "Krankenkasse:", "KASSENAME", 40 }, { "Name:", "NAME", 38 },      { "Vorname:", "VORNAME", 32 },
        { "Telefon:", "TELEFON1", 32 },       { "PLZ:", "PLZ", 16 },        { "Ort:", "ORT", 35 },
        { "Straße:", "STRASSE", 50 },         { "Geburtsdatum:", "GEBDATUM", 28, Qt::AlignLeft, report::Format::Date },
    };
    return type;
}

} // namespace

// Built once, on the first call, and then returned by reference to every later caller.
const RecordType& patientType()
{
    static const RecordType type = describe();
    return type;
}

// Returns the static context that describe() stored in the patient type.
RecordContext& patientContext()
{
    return *patientType().context;
}
