/*
 * Describes the contact-person table once for the generic record windows: list columns, sort
 * choices, editor inputs, search criteria and print layout. ansprPartnType builds the description
 * on its first call through a function-local static and returns that same object afterwards.
 * ansprPartnContext reaches the context that describe keeps in its own static, so the context
 * exists for the program's lifetime.
 */
#include "AnsprPartnType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// The check box's own text says the kind; only the first one carries the row label.
EditorField flag(const char* control, const char* column, const QString& label = {})
{
    return field(control, column, label, FieldKind::Check, 0, 1);
}

RecordType describe()
{
    // The context is static so that the pointer stored in type.context stays valid after describe
    // returns.
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("ANSPRECHPARTNER");
    type.key = QStringLiteral("ASPIDNR");
    type.transaction = TransactionOwner::Module2;
    type.context = &context;

    type.overviewCaption = QStringLiteral("Ansprechpartner-Datenbank");
    type.pictureHint = QStringLiteral("Ansprechpartner");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // The first column is the key. Its width is 0, so it is carried in each row without being
    // shown. The five kind columns use the flag cell format.
    type.grid = {
        { "ASPIDNR", {}, 0, left },
        { "NAME", "Name", 120, left },
        { "VORNAME", "Vorname", 80, left },
        { "TITEL", "Titel", 80, left },
        { "ANREDE", "Anrede", 80, left },
        { "ARZT", "Arzt", 80, left, CellFormat::Flag },
        { "KRANKENHAUS", "Krankenhaus", 80, left, CellFormat::Flag },
        { "ABTEILUNG", "Abteilung", 80, left },
        { "KRANKENKASSE", "Krankenkasse", 90, left, CellFormat::Flag },
        { "HERSTELLER", "Hersteller", 80, left, CellFormat::Flag },
        { "LIEFERANT", "Lieferant", 80, left, CellFormat::Flag },
        { "TELEFON1", "1.Telefon", 110, right },
        { "TELEFON2", "2.Telefon", 110, right },
        { "TELEFON3", "3.Telefon", 110, right },
        { "FAX", "Fax", 110, right },
        { "EMAIL", "Email", 160, left },
        { "BEMERKUNG", "Bemerkung", 180, left },
        { "GEBDATUM", "Geburtsdatum", 120, Qt::AlignCenter, CellFormat::Date },
    };
    // Each entry pairs the caption offered to the user with the order-by text used for it.
    type.sorts = { { "Name", "NAME" },           { "Arzt", "ARZT" },           { "Krankenhaus", "KRANKENHAUS" },
                   { "Krankenkasse", "KRANKENKASSE" }, { "Hersteller", "HERSTELLER" }, { "Lieferant", "LIEFERANT" },
                   { "Telefon", "TELEFON1" } };
    // The list opens in capture order, although the sort list shows "Name".
    type.defaultOrder = QStringLiteral("ASPIDNR");
    type.opensInDefaultOrder = true;
    type.listError = QStringLiteral("FEHLER: Die Ansprechpartner-Daten können nicht angezeigt werden!");
    type.reviewColour = 8454143;

    type.editorCaptions = { QStringLiteral("Neuen Ansprechpartner erfassen"),
                            QStringLiteral("'Ansprechpartner' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Ansprechpartners") };
    // The order here is the order of the editor's inputs. The five flags give one check box to
    // each kind column, the same columns the grid and the search criterion below use.
    type.fields = {
        lookup("ComboBox1", "ANREDE", "Anrede:", "ANREDE", 30),
        lookup("ComboBox3", "TITEL", "Titel:", "TITEL", 30),
        line("Edit1", "NAME", "Name:", 100, 0),
        line("Edit2", "VORNAME", "Vorname:", 100, 0),
        field("MaskEdit1", "GEBDATUM", QStringLiteral("Geburtsdatum:"), FieldKind::Date),
        lookup("ComboBox2", "ABTEILUNG", "Abteilung:", "ABTEILUNG", 30),
        memo("Memo1", "BEMERKUNG", QStringLiteral("Bemerkung:"), 255),
        flag("CheckBox1", "ARZT", QStringLiteral("Ansprechpartner ist:")),
        flag("CheckBox2", "KRANKENKASSE"),
        flag("CheckBox3", "KRANKENHAUS"),
        flag("CheckBox4", "HERSTELLER"),
        flag("CheckBox5", "LIEFERANT"),
        line("Edit4", "TELEFON1", "1.Telefon:", 100, 1),
        line("Edit5", "TELEFON2", "2.Telefon:", 100, 1),
        line("Edit3", "TELEFON3", "3.Telefon:", 100, 1),
        line("Edit6", "FAX", "Fax:", 100, 1),
        line("Edit7", "EMAIL", "Email:", 100, 1),
    };
    type.saveQuestion = SaveQuestion::Confirmation;
    type.blankEntry = QStringLiteral(" ");
    type.sizeableEditor = true;

    type.searchCaption = QStringLiteral("Ansprechpartner-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // The column is empty because this criterion takes its column from the chosen entry. entries
    // and entryColumns are parallel lists matched by index, so choosing "Krankenhaus" (index 1)
    // stands for the column KRANKENHAUS.
    Criterion kind = criterion("ComboBox1", "Ansprechpartner:", ConditionShape::FlagOfEntry, "");
    kind.entries = { QStringLiteral("Arzt"), QStringLiteral("Krankenhaus"), QStringLiteral("Krankenkasse"),
                     QStringLiteral("Hersteller"), QStringLiteral("Lieferant") };
    kind.entryColumns = { QStringLiteral("ARZT"), QStringLiteral("KRANKENHAUS"), QStringLiteral("KRANKENKASSE"),
                          QStringLiteral("HERSTELLER"), QStringLiteral("LIEFERANT") };
    kind.orderByChosenEntry = true;
    // Only TELEFON1 is given as the telephone criterion's column. The second and third telephone
    // numbers and the fax are not passed to it.
    type.criteria = {
        kind,
        criterion("Edit2", "Name:", ConditionShape::ContainsUpper, "NAME"),
        criterion("Edit3", "Telefon:", ConditionShape::TelephoneDigitsAnywhere, "TELEFON1"),
    };
    type.defaultSearchOrder = QStringLiteral("NAME");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Ansprechpartner-Übersicht");
    // Each print column is a heading, a column and a width. The kind flags print after the contact
    // details, in a different order from the grid.
    type.printColumns = {
        { "Name", "NAME", 32 },          { "Anrede", "ANREDE", 18 },         { "Titel", "TITEL", 18 },
        { "Telefon", "TELEFON1", 26 },    { "Fax", "FAX", 24 },               { "Email", "EMAIL", 36 },
        { "Arzt", "ARZT", 12 },           { "Hersteller", "HERSTELLER", 25 }, { "Lieferant", "LIEFERANT", 24 },
        { "Krankenhaus", "KRANKENHAUS", 30 }, { "Krankenkasse", "KRANKENKASSE", 31 },
    };
    type.printPagePrefix = QStringLiteral("Seite: ");
    return type;
}

} // namespace

const RecordType& ansprPartnType()
{
    static const RecordType type = describe();
    return type;
}

RecordContext& ansprPartnContext()
{
    // Dereferences the pointer that describe sets to its static context, so it is never null here.
    return *ansprPartnType().context;
}
