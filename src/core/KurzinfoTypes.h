#pragma once

#include <QString>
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

struct KurzinfoType {
    int typ = 0;
    QString table; // info types: the table the key belongs to
    QString key;
    std::vector<KurzinfoLine> lines;
};

// The description of a type; nullptr for a type the dialog does not know (6 and beyond 28).
const KurzinfoType* kurzinfoType(int typ);

inline bool isKurzinfoEditType(int typ)
{
    return typ >= 11 && typ <= 28;
}
