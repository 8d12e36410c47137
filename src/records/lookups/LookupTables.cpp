/*
 * Defines each lookup table of the program as a static LookupTable description. It covers the
 * caption, the table and key column, the sort column, the grid columns, the editable values with
 * their maximum lengths, the short information kind, the closing mode and a pointer to the table's
 * own mode byte. Most tables hold one value column and come from valueTable, which uses that
 * column as key, sort order and only grid column; the rest fill the fields themselves or adjust
 * valueTable's result. Every table edits its entries through showKurzinfo. Each accessor builds
 * its table on first call and returns the same object afterwards.
 */
#include "LookupTables.h"

#include "evaluation/kurzinfo/TKurzinfoForm.h"

namespace lookups {
namespace {

using Closing = LookupTable::Closing;

// Every lookup table edits its entries in the short information dialog.
LookupTable newTable()
{
    // The starting point for every table, so every one gets showKurzinfo as its entry dialog.
    LookupTable t;
    t.entryDialog = showKurzinfo;
    return t;
}

// A one-column table keyed by its value, of at most maxLength characters.
LookupTable valueTable(const char* caption, const char* table, const char* title, int width, KurzinfoKind kurzinfo,
                       int maxLength, bool navigatorInsert, Closing closing, quint8* modus,
                       const char* column = nullptr)
{
    // The value column defaults to the table name. For example, ANREDE is both table and column,
    // while einheiten passes EINHEIT for table EINHEITEN.
    const QString value = QString::fromLatin1(column ? column : table);
    LookupTable t = newTable();
    // Captions and titles are read as UTF-8 because some carry umlauts, as in
    // "Körperbereich-Datenbank". Table and column names are read as Latin-1.
    t.caption = QString::fromUtf8(caption);
    t.table = QString::fromLatin1(table);
    t.key = value;
    t.orderBy = value;
    t.columns = { GridColumn { value, QString::fromUtf8(title), width } };
    t.kurzinfo = kurzinfo;
    // The value is the only editable field and takes at most maxLength characters.
    t.values = { { value, maxLength } };
    t.navigatorInsert = navigatorInsert;
    t.closing = closing;
    // The table stores the address of the caller's static mode byte, so writes through it reach
    // that one byte for every later use of the table.
    t.modus = modus;
    return t;
}

} // namespace

const LookupTable& abteilung()
{
    // Each accessor owns a mode byte that starts at 1 and lives for the whole program, so the
    // pointer kept in the table stays valid.
    static quint8 AbteilungModus = 1;
    // The immediately called lambda runs once, on the first call. C++11 initializes function-local
    // statics exactly once, even when threads race.
    static const LookupTable table = [] {
        // The title is empty, so the single grid column has no heading text.
        LookupTable t = valueTable("Abteilung-Datenbank", "ABTEILUNG", "", 260, KurzinfoKind::Abteilung, 30, false,
                                   Closing::CommitRetaining, &AbteilungModus);
        // Only this table sets buttonsOnlyInEditMode and turns inPlaceEditing off.
        t.buttonsOnlyInEditMode = true;
        t.inPlaceEditing = false;
        return t;
    }();
    return table;
}

const LookupTable& anrede()
{
    static quint8 AnredeModus = 1;
    // PATIENT, ARZT, THERAPEUT, KRANKENKASSE and ANSPRECHPARTNER keep it in 30 characters.
    static const LookupTable table =
        valueTable("Anrede-Datenbank", "ANREDE", "Anrede", 260, KurzinfoKind::Anrede, 30, true, Closing::FullCommit, &AnredeModus);
    return table;
}

const LookupTable& anwendung()
{
    static quint8 AnwendungModus = 1;
    static const LookupTable table = valueTable("Anwendung-Datenbank", "ANWENDUNG", "Anwendung", 300, KurzinfoKind::Anwendung, 100,
                                                true, Closing::CommitRetaining, &AnwendungModus);
    return table;
}

const LookupTable& briefanrede()
{
    static quint8 BriefanredeModus = 1;
    // ARZT, THERAPEUT and KRANKENKASSE keep it in BRIEFANRDEDE, 30 characters.
    static const LookupTable table = valueTable("Briefanrede-Datenbank", "BRIEFANREDE", "Briefanrede", 260, KurzinfoKind::Briefanrede,
                                                30, true, Closing::FullCommit, &BriefanredeModus);
    return table;
}

const LookupTable& diagnose()
{
    static quint8 DiagnoseModus = 1;
    static const LookupTable table = [] {
        LookupTable t = newTable();
        t.caption = QStringLiteral("Diagnose-Datenbank");
        t.table = QStringLiteral("DIAGNOSE");
        t.key = QStringLiteral("DIDNR");
        // Keyed by the number DIDNR but sorted by the medical diagnosis. DIDNR is listed first
        // with no title and width 0.
        t.orderBy = QStringLiteral("MEDDIAGNOSE");
        t.columns = { { "DIDNR", {}, 0 },
                      { "MEDDIAGNOSE", "Medizinische Diagnose", 180 },
                      { "ALLGDIAGNOSE", "Allgemeine Diagnose", 180 },
                      { "ERKLAERUNG", "Erklärung", 120 } };
        t.kurzinfo = KurzinfoKind::DiagnoseEintrag;
        t.values = { { QStringLiteral("MEDDIAGNOSE"), 200 },
                     { QStringLiteral("ALLGDIAGNOSE"), 200 },
                     { QStringLiteral("ERKLAERUNG"), 0 } };
        // Neither navigatorInsert nor closing is set from valueTable here. closing keeps whatever
        // default LookupTable gives it.
        t.navigatorInsert = false;
        t.modus = &DiagnoseModus;
        return t;
    }();
    return table;
}

const LookupTable& einheiten()
{
    static quint8 EinheitenModus = 1;
    static const LookupTable table = [] {
        LookupTable t = valueTable("Einheiten-Datenbank", "EINHEITEN", "Einheit", 260, KurzinfoKind::Einheiten, 100, true,
                                   Closing::CommitRetaining, &EinheitenModus, "EINHEIT");
        // Only the key changes to EIDNR; grid, sort order and value stay EINHEIT. Unlike the VAT
        // and active-ingredient tables, no EIDNR column is added.
        t.key = QStringLiteral("EIDNR");
        return t;
    }();
    return table;
}

const LookupTable& facharzt()
{
    static quint8 FacharztModus = 1;
    // ARZT.FACHARZT takes 60 characters.
    static const LookupTable table = valueTable("Facharzt-Datenbank", "FACHARZT", "Facharzt", 260, KurzinfoKind::Facharzt, 60, true,
                                                Closing::CommitRetaining, &FacharztModus);
    return table;
}

const LookupTable& fachgebiet()
{
    static quint8 FachgebietModus = 1;
    // The therapist keeps his field in THERAPEUT.FACHARZT, 60 characters.
    static const LookupTable table = valueTable("Fachgebiet-Datenbank", "FACHGEBIET", "Fachgebiet", 260, KurzinfoKind::Fachgebiet, 60,
                                                true, Closing::CommitRetaining, &FachgebietModus);
    return table;
}

const LookupTable& funktion()
{
    static quint8 FunktionModus = 1;
    // ARZT and THERAPEUT keep it in 30 characters.
    static const LookupTable table = valueTable("Funktion-Datenbank", "FUNKTION", "Funktion", 260, KurzinfoKind::Funktion, 30, true,
                                                Closing::CommitRetaining, &FunktionModus);
    return table;
}

const LookupTable& informationsherkunft()
{
    static quint8 InfoHerkunftModus = 1;
    static const LookupTable table = [] {
        LookupTable t = newTable();
        t.caption = QStringLiteral("Informationsherkunft-Datenbank");
        t.table = QStringLiteral("INFORMATIONSHERKUNFT");
        t.key = QStringLiteral("IIDNR");
        t.orderBy = QStringLiteral("NAME");
        // Seven columns are shown; FAX, EMAIL, HOMEPAGE and BEMERKUNG have no title. All seven are
        // editable, each with its own length limit.
        t.columns = { { "NAME", "Name", 150 },     { "ADRESSE", "Adresse", 240 },
                      { "TELEFON", "Telefon", 100 }, { "FAX", {}, 100 },
                      { "EMAIL", {}, 160 },          { "HOMEPAGE", {}, 150 },
                      { "BEMERKUNG", {}, 180 } };
        t.kurzinfo = KurzinfoKind::Informationsherkunft;
        t.values = { { QStringLiteral("NAME"), 100 },     { QStringLiteral("ADRESSE"), 255 },
                     { QStringLiteral("TELEFON"), 100 },  { QStringLiteral("FAX"), 100 },
                     { QStringLiteral("EMAIL"), 100 },    { QStringLiteral("HOMEPAGE"), 100 },
                     { QStringLiteral("BEMERKUNG"), 255 } };
        t.modus = &InfoHerkunftModus;
        return t;
    }();
    return table;
}

const LookupTable& kbereich()
{
    static quint8 KBereichModus = 1;
    static const LookupTable table = [] {
        LookupTable t = valueTable("Körperbereich-Datenbank", "KOERPERBEREICH", "Körperbereich", 100, KurzinfoKind::Koerperbereich, 40, false,
                                   Closing::CommitRetaining, &KBereichModus, "KBEREICH");
        // Only this table names a transaction owner; the others keep the default.
        t.transaction = TransactionOwner::Module4;
        return t;
    }();
    return table;
}

const LookupTable& land()
{
    static quint8 LandModus = 1;
    // Country values are at most 5 characters, the shortest limit of the one-column tables.
    static const LookupTable table =
        valueTable("Land-Datenbank", "LAND", "Land", 150, KurzinfoKind::Land, 5, true, Closing::CommitRetaining, &LandModus);
    return table;
}

const LookupTable& mwstSaetze()
{
    static quint8 MWStModus = 1;
    static const LookupTable table = [] {
        LookupTable t = valueTable("MWStSaetze-Datenbank", "MWSTSAETZE", "Mehrwertsteuer-Sätze", 260, KurzinfoKind::MwStSatz, 100, true,
                                   Closing::CommitRetaining, &MWStModus, "MWSTSATZ");
        // The key becomes MWSTIDNR. A width-0, untitled MWSTIDNR column is appended after MWSTSATZ
        // so the grid also carries the key.
        t.key = QStringLiteral("MWSTIDNR");
        t.columns.push_back(GridColumn { "MWSTIDNR", {}, 0 });
        return t;
    }();
    return table;
}

const LookupTable& namenszusatz()
{
    static quint8 NamenszusatzModus = 1;
    // PATIENT, ARZT and THERAPEUT keep it in 30 characters (KRANKENKASSE in 100).
    static const LookupTable table = valueTable("Namenszusatz-Datenbank", "NAMENSZUSATZ", "Namenszusatz", 260, KurzinfoKind::Namenszusatz,
                                                30, true, Closing::CommitRetaining, &NamenszusatzModus);
    return table;
}

const LookupTable& postleitdaten()
{
    static quint8 PostleitdatenModus = 1;
    static const LookupTable table = [] {
        LookupTable t = newTable();
        t.caption = QStringLiteral("Postleitdaten-Datenbank");
        t.table = QStringLiteral("DP");
        // Keyed by postcode PLZ (at most 10 characters) but sorted by town ORT, which is shown
        // first.
        t.key = QStringLiteral("PLZ");
        t.orderBy = QStringLiteral("ORT");
        t.columns = { { "ORT", "Ort", 160 }, { "PLZ", {}, 80 } };
        t.kurzinfo = KurzinfoKind::Postleitdaten;
        t.values = { { QStringLiteral("ORT"), 100 }, { QStringLiteral("PLZ"), 10 } };
        t.modus = &PostleitdatenModus;
        return t;
    }();
    return table;
}

const LookupTable& titel()
{
    static quint8 TitelModus = 1;
    // PATIENT, ARZT, THERAPEUT, KRANKENKASSE and ANSPRECHPARTNER keep it in 30 characters.
    static const LookupTable table =
        valueTable("Titel-Datenbank", "TITEL", "Titel", 120, KurzinfoKind::Titel, 30, true, Closing::CommitRetaining, &TitelModus);
    return table;
}

const LookupTable& verpackung()
{
    static quint8 VerpackungModus = 1;
    // Like Abteilung, Körperbereich and Wirkstoff, this table passes false for navigatorInsert.
    static const LookupTable table = valueTable("Verpackung-Datenbank", "VERPACKUNG", "Verpackung", 120, KurzinfoKind::Verpackung, 30,
                                                false, Closing::CommitRetaining, &VerpackungModus);
    return table;
}

const LookupTable& wirkstoff()
{
    static quint8 WirkstoffModus = 1;
    static const LookupTable table = [] {
        LookupTable t = valueTable("Wirkstoff-Datenbank", "WIRKSTOFF", "Wirkstoff", 200, KurzinfoKind::Wirkstoff, 100, false,
                                   Closing::CommitRetaining, &WirkstoffModus);
        // Same pattern as the VAT rates: key WIDNR, appended as a width-0 column, while the grid
        // sorts and edits by WIRKSTOFF.
        t.key = QStringLiteral("WIDNR");
        t.columns.push_back(GridColumn { "WIDNR", {}, 0 });
        return t;
    }();
    return table;
}

} // namespace lookups
