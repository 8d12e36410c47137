/*
 * Describes the appointment records as a RecordType with grid, sorts, search criteria and print
 * columns, built once through planungType(). Unlike the measured-values and patient types, it sets
 * no patient binding and no editor inputs. planungGroupings() holds the grouping names used by the
 * search, and planungID() holds one shared id string.
 */
#include "PlanungType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("PLANUNG");
    type.key = QStringLiteral("ITEMKEY");
    type.context = &context;

    type.overviewCaption = QStringLiteral("  Planungs-Datenbank");
    type.pictureHint = QStringLiteral("Planung");
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // ITEMKEY, ITEMIMAGE and PIDNR get width 0 and no title, so they are present without being
    // seen.
    type.grid = {
        { "ITEMKEY", {}, 0, left },
        { "ITEMSUBJ", "Betreff", 200, left },
        { "ITEMDESC", "Beschreibung", 290, left },
        { "ITEMBEGIN", "Beginn", 120, left },
        { "ITEMEND", "Ende", 120, left },
        { "ITEMCOLOR", "Eingruppierung", 140, Qt::AlignRight | Qt::AlignVCenter },
        { "ITEMIMAGE", {}, 0, left },
        { "PIDNR", {}, 0, left },
    };
    type.sorts = { { "Beginn", "ITEMBEGIN" }, { "Eingruppierung", "ITEMCOLOR" }, { "Betreff", "ITEMSUBJ" },
                   { "Beschreibung", "ITEMDESC" } };
    type.defaultOrder = QStringLiteral("ITEMBEGIN");
    type.listError = QStringLiteral("FEHLER: Die Planungs-Daten können nicht angezeigt werden!");
    type.reloadCaption = QStringLiteral("Alle Daten neu\n   zeichnen");

    type.editorCaptions = { QStringLiteral("Neuen Termin erfassen"), QStringLiteral("'Termin' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Termins") };

    type.searchCaption = QStringLiteral("Planung-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    // Entries and entryCodes pair up by position: gebucht 1, mit Vorbehalt 2, abwesend 3, frei 4.
    // Reordering planungGroupings() without changing these codes changes which code each name
    // searches for.
    Criterion grouping = criterion("ComboBox1", "Eingruppierung:", ConditionShape::CodeOfEntry, "ITEMCOLOR");
    grouping.entries = planungGroupings();
    grouping.entryCodes = { 1, 2, 3, 4 };
    type.criteria = {
        grouping,
        criterion("Edit1", "Betreff:", ConditionShape::ContainsUpper, "ITEMSUBJ", {}, "ITEMSUBJ"),
        criterion("Edit3", "Beschreibung:", ConditionShape::ContainsUpper, "ITEMDESC", {}, "ITEMDESC"),
        criterion("Edit2", "Beginn:", ConditionShape::Contains, "ITEMBEGIN", {}, "ITEMBEGIN"),
    };
    type.searchStartField = QStringLiteral("ComboBox1");
    type.defaultSearchOrder = QStringLiteral("ITEMBEGIN");
    type.nothingEntered = QStringLiteral("Sie haben KEIN Feld ausgefüllt, daher wird die Suche beendet.");

    type.printTitle = QStringLiteral("Planung-Übersicht");
    type.printColumns = {
        { "Betreff", "ITEMSUBJ", 60 },        { "Beschreibung", "ITEMDESC", 95 },
        { "Eingruppierung", "ITEMCOLOR", 30 }, { "Beginn", "ITEMBEGIN", 42 },
        { "Ende", "ITEMEND", 42 },
    };
    return type;
}

} // namespace

const RecordType& planungType()
{
    static const RecordType type = describe();
    return type;
}

RecordContext& planungContext()
{
    return *planungType().context;
}

// One string shared by every caller. It is empty until a caller assigns to it through the returned
// reference.
QString& planungID()
{
    static QString id;
    return id;
}

// Built once. Its order fixes which of the codes 1 to 4, set in describe(), each name stands for.
const QStringList& planungGroupings()
{
    static const QStringList groupings { QStringLiteral("gebucht"), QStringLiteral("mit Vorbehalt"),
                                         QStringLiteral("abwesend"), QStringLiteral("frei") };
    return groupings;
}
