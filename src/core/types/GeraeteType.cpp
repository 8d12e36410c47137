/*
 * Describes the device records: the GERAETE table with key GIDNR, an overview grid, and an editor
 * with a name list, a supplier link, description memos and a file field for a picture or text,
 * plus a duplicate check on the name. geraeteType builds the description once and geraeteContext
 * reaches the static context inside describe. describe sets no sort choices, search criteria or
 * print columns.
 */
#include "GeraeteType.h"

#include "core/EditorFields.h"

using namespace editorfields;

namespace {

RecordType describe()
{
    static RecordContext context;
    RecordType type;
    type.table = QStringLiteral("GERAETE");
    type.key = QStringLiteral("GIDNR");
    // Unlike the other record types here, the transaction owner is set, to Module2.
    type.transaction = TransactionOwner::Module2;
    type.context = &context;

    type.overviewCaption = QStringLiteral("Geräteübersicht");
    type.pictureHint = QStringLiteral("Geräte");
    type.gridName = QStringLiteral("DBAdvGrid1");
    type.colouredRows = false;
    // LIDNR shows the supplier's key number right-aligned, since the grid reads GERAETE without a
    // join; BILDTYP has width 0.
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    // The stored picture (BILD) is read only when its cell is clicked.
    type.grid = {
        { "GIDNR", {}, 0, left },
        { "NAME", "Name", 190, left },
        { "BESCHREIBUNG", "Beschreibung", 140, left },
        { "VERWENDUNG", "Verwendung", 190, left },
        { "WIRKUNG", "Wirkung", 200, left },
        { "TECHNISCHEDATEN", "Technische Daten", 180, left },
        { "BEMERKUNG", "Bemerkung", 180, left },
        { "NOTIZEN", "Notizen", 180, left },
        { "BILDDATA", "Bilddaten", 60, Qt::AlignCenter },
        { "BILDTYP", "Bildtyp", 0, left },
        { "LIDNR", "Lieferant", 80, Qt::AlignRight | Qt::AlignVCenter },
        { "BILDPFAD", "Bild-Pfad", 120, left },
    };
    type.defaultOrder = QStringLiteral("NAME");
    type.listError = QStringLiteral("FEHLER: Die Geräte-Daten können nicht angezeigt werden!");
    type.changeHint = QStringLiteral("Bitte Klicken Sie doppelt auf denjenigen Datensatz in der Tabelle, den Sie "
                                     "ändern möchten.");

    type.editorCaptions = { QStringLiteral("Neues Gerät erfassen"), QStringLiteral("'Gerät' bearbeiten"),
                            QStringLiteral("Einzelübersicht eines Gerätes") };
    // The name may be typed or picked from the names already in GERAETE; there is no GELOESCHT
    // condition, so deleted devices' names are offered too.
    EditorField name = editable(field("ComboBox1", "NAME", QStringLiteral("Bezeichnung:"), FieldKind::Lookup, 100));
    name.list = { QStringLiteral("select distinct(NAME) from GERAETE order by NAME"), { QStringLiteral("NAME") }, {} };
    // Only suppliers with GELOESCHT='N' are offered, shown by FIRMA and stored as LIDNR.
    EditorField lieferant = field("ComboBox2", "LIDNR", QStringLiteral("Lieferant:"), FieldKind::Link);
    lieferant.list = { QStringLiteral("select FIRMA, LIDNR from LIEFERANT where GELOESCHT='N' order by FIRMA"),
                       { QStringLiteral("FIRMA") }, QStringLiteral("LIDNR") };
    // The path is kept in BILDPFAD, in pane 1; the file settings name BILDTYP and BILDDATA, which
    // are also grid columns, plus BILD, the controls and the captions. showCaption and
    // chooseMessage are set after the aggregate.
    EditorField bild = field("Memo7", "BILDPFAD", QStringLiteral("Bild/Text hinzufügen"), FieldKind::File, 255, 1);
    bild.file = { QStringLiteral("BILDTYP"), QStringLiteral("BILDDATA"), QStringLiteral("BILD"),
                  QStringLiteral("CheckBox1"), QStringLiteral("SpeedButton4"), QStringLiteral("BitBtn1"),
                  QStringLiteral("Pfad und Datei suchen"), QStringLiteral("Bild/Text hinzufügen"), true };
    bild.file.showCaption = QStringLiteral("Bild/Text anzeigen");
    bild.file.chooseMessage = QStringLiteral("Bitte suchen Sie im nächsten Fenster Namen+Pfad des Bildes!");
    type.fields = {
        name,
        memo("Memo1", "BESCHREIBUNG", "Beschreibung:", 0),
        memo("Memo2", "VERWENDUNG", "Verwendung:", 200),
        memo("Memo3", "TECHNISCHEDATEN", "Technische Daten:", 0),
        memo("Memo4", "WIRKUNG", "Wirkung:", 0),
        lieferant,
        memo("Memo5", "BEMERKUNG", "Bemerkung:", 0, 1),
        memo("Memo6", "NOTIZEN", "Notizen:", 0, 1),
        bild,
    };
    type.moreQuestion.clear();
    type.insertsGeloescht = false;
    // The check names the NAME column and its control ComboBox1, the question whether to save
    // anyway, and the message for a name already present.
    type.duplicateQuestion = { { QStringLiteral("NAME") }, { QStringLiteral("ComboBox1") },
                               QStringLiteral("Wollen Sie die Daten trotzdem speichern?"), false,
                               QStringLiteral("Dieser Eintrag ist bereits enthalten.") };
    return type;
}

} // namespace

// Built once on the first call and shared afterwards; its context is the static inside describe.
const RecordType& geraeteType()
{
    static const RecordType type = describe();
    return type;
}

RecordContext& geraeteContext()
{
    return *geraeteType().context;
}
