#include "AenderungType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// The values a list of the search offers; without the right only those of the user's own
// patient's entries, so the lists reveal nothing of the others.
ListSource distinctValues(const char* column)
{
    const QString name = QString::fromLatin1(column);
    return { QStringLiteral("select distinct %1 from AENDERUNG order by %1").arg(name),
             { name },
             {},
             QStringLiteral("select distinct %1 from AENDERUNG where PIDNR = ? order by %1").arg(name) };
}

RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("AENDERUNG");
    type.key = QStringLiteral("AEIDNR");
    type.context = &context;

    type.overviewCaption = QStringLiteral("Änderungsprotokoll");
    type.pictureHint = QStringLiteral("Änderungsprotokoll");
    // With the user right every entry, also those of records that belong to no patient;
    // without it only the entries of the user's own patient, which he may still search.
    type.patientBinding = { QStringLiteral("select AEIDNR, ZEITPUNKT, BENUTZER, TABELLE, SCHLUESSEL, ART, SPALTEN, "
                                           "PIDNR from AENDERUNG"),
                            QStringLiteral("PIDNR"), {}, true, true };
    type.patientBinding.offersPatients = false;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    type.grid = {
        { "AEIDNR", {}, 0, left },
        { "ZEITPUNKT", "Zeitpunkt", 140, left },
        { "BENUTZER", "Benutzer", 110, left },
        { "TABELLE", "Tabelle", 130, left },
        { "SCHLUESSEL", "Schlüssel", 110, left },
        { "ART", "Art", 80, left },
        { "SPALTEN", "Änderungen", 420, left },
        { "PIDNR", "Patient-Nr.", 80, Qt::AlignRight | Qt::AlignVCenter },
    };
    // The newest first in every order.
    type.sorts = { { "Zeitpunkt", "AEIDNR desc" },
                   { "Benutzer", "BENUTZER, AEIDNR desc" },
                   { "Tabelle", "TABELLE, AEIDNR desc" } };
    type.defaultOrder = QStringLiteral("AEIDNR desc");
    type.listError = QStringLiteral("FEHLER: Das Änderungsprotokoll kann nicht angezeigt werden!");

    type.searchCaption = QStringLiteral("Änderungsprotokoll-Suche");
    Criterion period = criterion("MaskEdit1", "Zeitraum von:", ConditionShape::DateRange, "CAST(ZEITPUNKT AS DATE)");
    period.untilControl = QStringLiteral("MaskEdit2");
    period.untilColumn = QStringLiteral("CAST(ZEITPUNKT AS DATE)");
    type.criteria = {
        period,
        criterion("ComboBox1", "Benutzer:", ConditionShape::EqualsListValue, "BENUTZER", distinctValues("BENUTZER"),
                  "BENUTZER, AEIDNR desc"),
        criterion("ComboBox2", "Tabelle:", ConditionShape::EqualsListValue, "TABELLE", distinctValues("TABELLE"),
                  "TABELLE, AEIDNR desc"),
        criterion("Edit1", "Schlüssel:", ConditionShape::EqualsListValue, "SCHLUESSEL"),
    };
    type.defaultSearchOrder = QStringLiteral("AEIDNR desc");
    return type;
}

} // namespace

const RecordType& aenderungType()
{
    static const RecordType type = describe();
    return type;
}

RecordContext& aenderungContext()
{
    return *aenderungType().context;
}
