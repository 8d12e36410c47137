/*
 * Describes the home pharmacy: packages of medications from ARZNEI with purchase and expiry date,
 * leaflet info, a disposed flag and a body region. The overview reads a join of HAUSAPOTHEKE with
 * ARZNEI, so sorts and search criteria use the aliases H and A. numbersUpTo and distinctOf fill
 * the month and value lists of the search. hausapoType builds the description once and
 * hausapoContext reaches its static context.
 */
#include "HausapoType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

// numbersUpTo(12) gives "1" to "12"; a last below 1 gives an empty list.
QStringList numbersUpTo(int last)
{
    QStringList numbers;
    for (int number = 1; number <= last; ++number)
        numbers << QString::number(number);
    return numbers;
}

// distinctOf("ENTSORGT") gives select distinct(ENTSORGT) from HAUSAPOTHEKE order by ENTSORGT, the
// values used so far, deleted rows included; the name is pasted verbatim, so it must be a real
// column.
ListSource distinctOf(const char* column)
{
    return { QStringLiteral("select distinct(%1) from HAUSAPOTHEKE order by %1").arg(QLatin1String(column)),
             { QString::fromLatin1(column) }, {} };
}

std::vector<Criterion> criteria()
{
    // Each date is searched by a year typed into an Edit and a month picked from 1 to 12; the
    // heading is set only on the year criterion of each pair, and only the purchase year has the
    // hint.
    Criterion kaufJahr = criterion("Edit1", "Jahr:", ConditionShape::Year, "H.KAUFDATUM", {}, "H.KAUFDATUM");
    kaufJahr.heading = QStringLiteral("Kaufdatum:");
    kaufJahr.keys = KeyKind::DateParts;
    kaufJahr.hint = QStringLiteral("Bitte Zahlen eingeben");
    Criterion kaufMonat = criterion("ComboBox5", "Monat:", ConditionShape::Month, "H.KAUFDATUM");
    kaufMonat.entries = numbersUpTo(12);
    Criterion verfallJahr = criterion("Edit2", "Jahr:", ConditionShape::Year, "H.VERFALLDATUM", {}, "H.VERFALLDATUM");
    verfallJahr.heading = QStringLiteral("Verfalldatum:");
    verfallJahr.keys = KeyKind::DateParts;
    Criterion verfallMonat = criterion("ComboBox6", "Monat:", ConditionShape::Month, "H.VERFALLDATUM");
    verfallMonat.entries = numbersUpTo(12);
    // The medication list offers only medications that occur in HAUSAPOTHEKE, through the inner
    // join.
    return {
        kaufJahr,
        kaufMonat,
        verfallJahr,
        verfallMonat,
        criterion("ComboBox2", "Beipack-Info:", ConditionShape::Contains, "H.WOBEIPACKINFO", distinctOf("WOBEIPACKINFO"),
                  "H.WOBEIPACKINFO"),
        criterion("ComboBox1", "Entsorgt:", ConditionShape::Contains, "H.ENTSORGT", distinctOf("ENTSORGT"), "H.ENTSORGT"),
        // The chosen medication by its key: two medications of the same name stay apart.
        criterion("ComboBox3", "Arznei:", ConditionShape::LinkKey, "H.ANIDNR",
                  { QStringLiteral("select distinct A.NAME, A.ANIDNR from ARZNEI A join HAUSAPOTHEKE H "
                                   "on A.ANIDNR = H.ANIDNR order by A.NAME"),
                    { QStringLiteral("NAME") }, QStringLiteral("ANIDNR") }),
        criterion("ComboBox4", "Körperbereich:", ConditionShape::Contains, "H.KBEREICH", distinctOf("KBEREICH"),
                  "H.KBEREICH"),
    };
}

RecordType describe()
{
    // Static because type.context is a raw pointer that must outlive this function.
    static RecordContext context;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    RecordType type;
    type.table = QStringLiteral("HAUSAPOTHEKE");
    type.key = QStringLiteral("HAIDNR");
    type.context = &context;
    // The left join keeps packages whose ANIDNR finds no medication, with NAME null; H.GELOESCHT
    // is the deleted flag, and the map resolves the aliases H and A.
    type.joinedList = { QStringLiteral("select H.HAIDNR, H.ANIDNR, A.NAME, H.KAUFDATUM, H.VERFALLDATUM, "
                                       "H.WOBEIPACKINFO, H.ENTSORGT, H.KBEREICH "
                                       "from HAUSAPOTHEKE H left join ARZNEI A on (H.ANIDNR = A.ANIDNR)"),
                        QStringLiteral("H.GELOESCHT"),
                        { { QStringLiteral("H"), QStringLiteral("HAUSAPOTHEKE") },
                          { QStringLiteral("A"), QStringLiteral("ARZNEI") } } };

    type.overviewCaption = QStringLiteral("Hausapotheke-Datenbank");
    type.pictureHint = QStringLiteral("Hausapotheke");
    type.grid = {
        { "HAIDNR", {}, 0, left },
        { "NAME", "Arznei", 120, left },
        { "KAUFDATUM", "Kaufdatum", 120, Qt::AlignCenter, CellFormat::Date },
        { "VERFALLDATUM", "Verfalldatum", 120, Qt::AlignCenter, CellFormat::Date },
        { "WOBEIPACKINFO", "Beipackzettel", 180, left },
        { "ENTSORGT", "Entsorgt?", 80, Qt::AlignRight | Qt::AlignVCenter, CellFormat::Flag },
        { "KBEREICH", "Körperbereich", 90, left },
    };
    // A.NAME, the default order, is not among these choices; opensInDefaultOrder applies it when
    // the overview opens.
    type.sorts = { { "Kaufdatum", "H.KAUFDATUM" },
                   { "Verfalldatum", "H.VERFALLDATUM" },
                   { "Beipack-Info", "H.WOBEIPACKINFO" },
                   { "Entsorgt?", "H.ENTSORGT" },
                   { "Körperbereich", "H.KBEREICH" } };
    type.defaultOrder = QStringLiteral("A.NAME");
    type.opensInDefaultOrder = true;
    type.listError = QStringLiteral("FEHLER: Die Hausapotheken-Daten können nicht angezeigt werden!");
    // The \n splits the button caption over two lines, and & marks the next letter as its keyboard
    // shortcut, as in Qt button texts.
    type.reloadCaption = QStringLiteral(" Alle Daten \n&neu zeichnen");
    // BitBtn3 shows the packages at hand.
    type.changeButton = QStringLiteral("BitBtn5");
    type.deleteButton = QStringLiteral("BitBtn4");

    type.editorCaptions = { QStringLiteral("Neue Arznei in der Hausapotheke erfassen"),
                            QStringLiteral("'Arznei' in der Hausapotheke bearbeiten"),
                            QStringLiteral("Einzelübersicht einer Arznei in der Hausapotheke") };
    // Only medications with GELOESCHT='N' are offered, shown by NAME and stored as ANIDNR.
    EditorField arznei = field("ComboBox1", "ANIDNR", QStringLiteral("Arznei:"), FieldKind::Link);
    arznei.list = { QStringLiteral("select NAME, ANIDNR from ARZNEI where GELOESCHT='N' order by NAME"),
                    { QStringLiteral("NAME") }, QStringLiteral("ANIDNR") };
    EditorField kaufdatum = field("MaskEdit1", "KAUFDATUM", QStringLiteral("Kaufdatum:"), FieldKind::Date);
    kaufdatum.todayWhenCleared = true;
    // The list assigned below replaces whatever list lookup set, with an explicit query on the
    // KOERPERBEREICH table.
    EditorField koerper = lookup("ComboBox2", "KBEREICH", "Körperbereich:", "KOERPERBEREICH", 40);
    koerper.list = { QStringLiteral("select KBEREICH from KOERPERBEREICH order by KBEREICH"),
                     { QStringLiteral("KBEREICH") }, {} };
    type.fields = {
        arznei,
        kaufdatum,
        field("MaskEdit2", "VERFALLDATUM", QStringLiteral("Verfalldatum:"), FieldKind::Date),
        memo("Memo1", "WOBEIPACKINFO", "Beipackzettel:", 200),
        field("Checkbox1", "ENTSORGT", QStringLiteral("entsorgt"), FieldKind::Check),
        koerper,
    };
    // A single space serves as the blank list entry, as for the events.
    type.blankEntry = QStringLiteral(" ");
    // Both dates are needed for every package.
    type.duplicate = { {}, {}, { QStringLiteral("MaskEdit1"), QStringLiteral("MaskEdit2") } };

    type.searchCaption = QStringLiteral("Hausapotheke-Suche");
    type.searchHeading = QStringLiteral("sortiert nach:");
    type.criteria = criteria();
    // The search opens on ComboBox3, the medication criterion.
    type.searchStartField = QStringLiteral("ComboBox3");
    // Search results are ordered by medication name, as the overview is.
    type.defaultSearchOrder = QStringLiteral("A.NAME");

    type.printTitle = QStringLiteral("Hausapotheke-Übersicht");
    type.printColumns = {
        { "Arznei:", "NAME", 60 },
        { "Beipackinfo:", "WOBEIPACKINFO", 72 },
        { "Kaufdatum:", "KAUFDATUM", 28, Qt::AlignLeft, report::Format::Date },
        { "Verfalldatum:", "VERFALLDATUM", 32, Qt::AlignLeft, report::Format::Date },
        { "entsorgt:", "ENTSORGT", 26 },
        { "Körperbereich:", "KBEREICH", 40 },
    };
    return type;
}

} // namespace

// Built once on the first call and shared afterwards; its context is the static inside describe.
const RecordType& hausapoType()
{
    static const RecordType type = describe();
    return type;
}

// The pointer is set by describe on every path, so it is never null here.
RecordContext& hausapoContext()
{
    return *hausapoType().context;
}
