#pragma once

#include "core/KurzinfoTypes.h"
#include "core/RecordType.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;
struct KurzinfoExchange;

// A value the entry dialog edits, and the most characters it may have: no more than the
// narrowest column it is stored in, in its own table and in every record that copies it,
// so whatever is entered here can be chosen in every record.
struct LookupValue {
    QString column;
    int maxLength = 0; // 0: a long text without a limit
};

// One lookup table and how its window differs from the others.
struct LookupTable {
    enum class Closing { CommitRetaining, FullCommit };

    QString caption; // "Abteilung-Datenbank"
    QString table;   // "ABTEILUNG"
    QString key;     // the key column: the value itself, or a number
    QString orderBy;
    TransactionOwner transaction = TransactionOwner::Module2;
    std::vector<GridColumn> columns; // the key is appended hidden when it is not among them
    KurzinfoKind kurzinfo = KurzinfoKind::Abteilung; // the kind that edits an entry
    std::vector<LookupValue> values; // KurzinfoWert1.. → these columns
    bool navigatorInsert = true;
    bool buttonsOnlyInEditMode = false; // the department window hides new and change in review mode
    bool inPlaceEditing = true;         // cells can be changed right in the list (in edit mode)
    Closing closing = Closing::CommitRetaining;
    quint8* modus = nullptr;            // <Table>Modus: 1 edit, 2 review
    // Shows the dialog that edits one entry; it stores through the exchange's save.
    std::function<bool(KurzinfoExchange& exchange, QWidget* parent)> entryDialog;
};
