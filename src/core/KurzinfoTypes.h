#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// The lines the short information dialog shows for one type.
struct KurzinfoLine {
    QString caption;
    // Info types: the value composed from the row's columns ("{TITEL} {NAME}, {VORNAME}").
    QString value;
    // Edit types: the buffer (0..6) the field is filled from and written back to,
    // and the field's width in characters (the column it ends up in).
    int buffer = -1;
    int maxLength = 100;
    bool textField = false; // one of the multi-line fields below the lines
    int widthPixels = 0;    // 0: the standard width
};

// The kinds of short information, numbered as callers pass them to the dialog (KurzinfoTyp):
// up to Patient a stored record is shown, from Abteilung on one lookup entry is edited.
enum class KurzinfoKind {
    Arzt = 1, Diagnose, Therapie, Therapeut, Arznei,
    Lieferant = 7, Hersteller, Krankenkasse, Patient,
    Abteilung, Anrede, Anwendung, Briefanrede, DiagnoseEintrag, Einheiten, Facharzt, Fachgebiet, Funktion,
    Informationsherkunft, Koerperbereich, Land, MwStSatz, Namenszusatz, Postleitdaten, Titel, Verpackung, Wirkstoff,
};

struct KurzinfoType {
    KurzinfoKind kind = KurzinfoKind::Arzt;
    QString table; // info types: the table the key belongs to
    QString key;
    std::vector<KurzinfoLine> lines;

    // The columns the lines' values name, each once, in their order.
    QStringList columns() const;
};

// "{NAME}" in a line's value stands for the column NAME of the shown record.
const QRegularExpression& kurzinfoPlaceholder();

// The description of a kind by its number; nullptr for a number the dialog does not know
// (6 and beyond 28).
const KurzinfoType* kurzinfoType(int typ);

inline bool isKurzinfoEditKind(KurzinfoKind kind)
{
    return kind >= KurzinfoKind::Abteilung;
}
