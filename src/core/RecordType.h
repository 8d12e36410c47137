#pragma once

#include "core/GridColumn.h"
#include "KeyKind.h"
#include "ListColumn.h"
#include "RecordContext.h"
#include "Numbers.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class DataModules;
namespace db {
class Transaction;
}

// One record type, described once: its table, list, editor, search and print list.
// The generic windows of the families work from this; a member adds code only where its
// window really differs.

enum class FieldKind {
    Line,        // single-line edit
    Memo,        // multi-line edit
    Lookup,      // drop-down list of lookup values; stores the chosen text
    Link,        // drop-down list of records ("display, (key)"); stores the key
    Check,       // "J" / "N"
    Date,        // masked date; empty stores NULL
    CaptureDate, // the date of capture: shown, not editable, today for a new record
    Choice,      // radio group: the chosen item's column stores "J", every other item's "N";
                 // loading chooses the last item whose column is "J", else the first
    Hundredths,  // a decimal comma number stored as hundredths (the value times 100)
    IndexChoice, // radio group of the fixed entries; stores the chosen entry's index
    FixedList,   // drop-down list of the fixed entries; stores the chosen text
    Time,        // masked "hh:mm"; empty stores NULL
    Integer,     // a whole number of digits; empty stores NULL, or 0 with emptyIsZero
    File,        // an attached file: its path, chosen by a file button, with its kind and flag
};

// The columns and companion controls of an attached file. The path field is the field's
// control and column; without a column the path is only the way to choose a file, and a
// stored file stays while no other is chosen.
struct AttachedFileBinding {
    QString kindColumn;  // the file kind by extension (2 text, 3 bitmap, 4 JPEG); NULL for others
    QString flagColumn;  // "J" while a file is attached
    QString bytesColumn; // empty: only the path is stored; else the file's bytes, written
                         // only when another file was chosen
    QString box;         // the check box that attaches (a click opens the file dialog) and
                         // removes; empty: none, the file button alone chooses
    QString chooseButton;
    QString showButton;
    QString chooseHint;
    QString dialogTitle;
    // Only text, bitmap and JPEG files are stored; another file counts as none chosen: a new
    // record gets no file and a changed one keeps its stored file.
    bool knownKindsOnly = false;
    QString showCaption = QStringLiteral("Bild anzeigen");
    QString chooseMessage = {}; // shown before the file dialog that the box opens
    bool deflate = false;       // the bytes are stored as a zlib stream
};

// Where a drop-down list's entries come from: a select read on the scratch query, and
// the columns that make an entry's text (Lookup: the value; Link: the display, then the key).
struct ListSource {
    QString sql;
    QStringList displayColumns;
    QString keyColumn; // Link only
    // Lists of patients' data: the select for a user who may see only one patient's records,
    // with that patient's number as its one parameter. Empty: the list is no patient's data.
    QString ownPatientSql = {};
    QString fillFailure = {}; // shown when the list cannot be read ("Die Arztauswahlbox ...")
    QList<db::Value> values = {}; // bound to the select's parameters in order
};

// One item of a Choice field and the yes/no column it stands for.
struct ChoiceItem {
    QString label;
    QString column;
};

struct EditorField {
    QString control; // object name: "Edit1", "ComboBox5", "MaskEdit1"
    QString column;  // the table column it loads and stores
    QString label;   // "Name:"
    FieldKind kind = FieldKind::Line;
    int maxLength = 0;                          // 0: the column decides
    KeyKind keys = KeyKind::None;
    QString hint;
    ListSource list;                            // Lookup and Link
    QString initialValue;                       // selected after filling ("D" for the country);
                                                // IndexChoice: the entry chosen on clearing;
                                                // Time: the time a cleared field shows ("08:00")
    bool keepOnClear = false;                   // "Alle Felder leeren" leaves it alone
    int pane = 0;                               // 0 left, 1 right
    bool editable = false;                      // Lookup: a value typed into the list is stored as typed
    bool hidden = false;                        // stored and loaded, but not shown in the form
    std::vector<ChoiceItem> choices;            // Choice: the items, the first chosen at first
    QStringList entries;                        // FixedList, IndexChoice: the fixed entries
    numbers::HundredthsForm hundredths = numbers::HundredthsForm::Amount;
    bool emptyIsZero = false;                   // Integer: an empty field stores 0
    bool todayWhenCleared = false;              // Date: a cleared field shows today
    bool noneEntry = true;                      // Lookup, Link: the type's blank entry ends the list
    bool stored = true;                         // false: shown and cleared, never loaded or stored
    // Link: the record's patient. A new record starts with the context's patient; the list
    // is offered only when the context lets the user choose another.
    bool choosesPatient = false;
    AttachedFileBinding file;                   // File
    // Layout only: the tab page (empty: above the tabs), the titled box within the pane,
    // the unit right of the control, the label above instead of left of it (a check box's
    // as its own text, across the row), and the control's width (fixed for one-line fields,
    // the least for memos; 0: its own).
    QString tab;
    QString group;
    QString unit;
    bool labelAbove = false;
    int width = 0;
};

// Leaving the street, postcode or town of a new or changed address fills the one-line
// practice address and starts the private address, unless the user wrote there himself.
struct AddressComposition {
    QString street;
    QString postcode;
    QString town;
    QString practice;
    QString privateAddress;
    bool isEmpty() const { return street.isEmpty(); }
};

enum class SaveQuestion {
    Confirmation,    // the confirmation dialog
    Meldungsfenster, // the message box captioned "Meldungsfenster"
    None,            // saved without asking
};

// A search criterion and the condition it gives (see SearchConditions.h).
enum class ConditionShape {
    ContainsUpper,
    Contains,
    BeginsWith,
    EqualsListValue,
    LinkKey, // the entry is the key of the chosen record
    TelephoneDigits,
    TelephoneDigitsAnywhere, // the digits in order anywhere in the number, not only from its start
    HundredthsDigits, // an amount column stored as hundredths holding the entry's digits: "12,5"
                      // looks for 1250, an entry without comma for its digits as they stand
    Year,
    Month,
    Day,
    YearNumber, // exactly that year, typed as a number
    FlagOfEntry, // the chosen fixed entry names a yes/no column that must be "J"
    CodeOfEntry, // the chosen fixed entry stands for the code stored in the column
    DateRange,   // column on or after the first date, untilColumn on or before the second
};

struct Criterion {
    QString control; // "ComboBox1", "Edit1"
    QString label;   // "Name:"
    ConditionShape shape = ConditionShape::ContainsUpper;
    QString column;
    ListSource list;     // a drop-down criterion filled from the database
    QString orderColumn; // the order its radio button selects; empty: no radio button
    bool blankEntry = true;        // the list ends with an entry meaning "no criterion"
    QStringList entries;           // FlagOfEntry: the fixed entries ...
    QStringList entryColumns;      // ... and the column each stands for
    QList<int> entryCodes;         // CodeOfEntry: the code each fixed entry stands for
    bool orderByChosenEntry = false; // the radio button orders by the chosen entry's column
    QString heading;                 // a heading line above the criterion ("Geburtsdatum:")
    bool orderChecked = false;       // its radio button is checked when the window opens
    KeyKind keys = KeyKind::None;    // a text criterion's key filter
    QString hint = {};               // a text criterion's tooltip
    // DateRange: the second date field of the row and the column it bounds; an empty first
    // field means 01.01.1900, an empty second one today.
    QString untilControl = {};
    QString untilColumn = {};
};

// Some editors look the entered record up before they ask to save: when no stored row has
// the same values (ignoring case), every listed date field must be filled.
struct DuplicateCheck {
    QStringList columns;     // compared columns (none: always check the dates) ...
    QStringList controls;    // ... with these fields
    QStringList dateControls;
};

// Some editors look for a stored record with the same entries (ignoring case, deleted ones
// included) and then ask this instead of the plain save question.
struct DuplicateQuestion {
    QStringList columns;  // compared columns ...
    QStringList controls; // ... with these fields
    QString question;     // "Dieser Eintrag ist bereits enthalten.\nWollen Sie die Daten dennoch speichern?"
    bool newRecordsOnly = false; // a change is saved with the plain question
    QString message = {};        // shown before the question
    bool isEmpty() const { return columns.isEmpty(); }
};

// A list whose records belong to patients. Without the area's right it shows only the
// signed-in user's patient and offers no other; with it the user picks the patient.
struct PatientBinding {
    QString selectFrom;    // the select and its joins, up to "where"
    QString patientColumn; // "P.PIDNR"
    QString deletedColumn; // "P.GELOESCHT"; empty: the table keeps no deleted rows
    bool allWithRight = false; // with the right every patient's records are listed at once
    // Without the right the list still sorts and searches: its search lists hold only the
    // shown patient's values.
    bool searchesOwnRecords = false;
    // The tables behind the aliases its columns and orders are written with, as JoinedList's.
    std::vector<std::pair<QString, QString>> aliases = {};
    // The date whose year a list of one year looks at; empty: the list has no such mode.
    QString yearColumn = {};
    // Whether the list offers the patient list beside its buttons; a list of every
    // patient's records at once may have no patient to choose.
    bool offersPatients = true;
    bool isBound() const { return !selectFrom.isEmpty(); }
};

// A list that shows columns of a linked table too. Its columns, orders and conditions are
// written qualified ("H.KBEREICH", "A.NAME"), since both tables may have a column of the name.
struct JoinedList {
    QString selectFrom;    // the select and its join, up to "where"
    QString deletedColumn; // "H.GELOESCHT"
    std::vector<std::pair<QString, QString>> aliases; // alias, table: { "H", "HAUSAPOTHEKE" }
    bool isJoined() const { return !selectFrom.isEmpty(); }
};

// Whose records a patient-bound list shows now.
struct PatientScope {
    bool all = false;
    QString pidnr;
    int year = 0; // only the records of that year; 0 every year
};

struct SortChoice {
    QString label;
    QString orderBy;
};

// Which data module's transaction the type's lists and writes use.
enum class TransactionOwner { Module1, Module2, Module4 };
db::Transaction& transactionOf(DataModules& modules, TransactionOwner owner);

struct RecordType {
    QString table; // "ARZT"
    QString key;   // "AIDNR"
    TransactionOwner transaction = TransactionOwner::Module1;
    RecordContext* context = nullptr;

    // Overview
    QString overviewCaption;
    QString pictureHint;
    std::vector<GridColumn> grid; // the first is the key, width 0
    std::vector<SortChoice> sorts;
    QString defaultOrder;
    // The list opens in the default order with the sort list on its first entry, as after a
    // reload; otherwise it opens in the first sort order.
    bool opensInDefaultOrder = false;
    QString listError; // "FEHLER: Die Ärzte-Daten können nicht angezeigt werden!"
    QString reloadCaption = QStringLiteral("Alle Daten\n&neu anzeigen");
    QString searchButton = QStringLiteral("BitBtn2"); // some overviews name it "SpeedButton3"
    QString changeButton = QStringLiteral("BitBtn4");
    QString deleteButton = QStringLiteral("BitBtn3");
    // What the change button says: records are changed by a double-click.
    QString changeHint = QStringLiteral("Klicken Sie bitte doppelt auf denjenigen Datensatz in der Tabelle, den Sie "
                                        "ändern möchten.");
    std::optional<int> reviewColour; // as the colour number $BBGGRR; none: the usual review colour
    bool doubleClickEdits = false;
    PatientBinding patientBinding;
    JoinedList joinedList;
    QString gridName = QStringLiteral("DBAdvStringGrid1");
    bool colouredRows = true; // even rows and the clicked row are coloured

    // Editor
    std::array<QString, 3> editorCaptions; // modes 0, 1, 2
    std::vector<EditorField> fields;
    SaveQuestion saveQuestion = SaveQuestion::Meldungsfenster;
    QString moreQuestion = QStringLiteral("Wollen Sie noch Weiteres speichern?"); // empty: close after saving
    QString moreFocus = {}; // the field that takes the focus for the next record; empty: the first
    QString savedMessage = QStringLiteral("Die Daten wurden erfolgreich gespeichert!");
    bool moreAfterChange = true; // false: a saved change closes the editor without asking
    QString blankEntry;           // the entry that means "none" at the end of every list
    DuplicateCheck duplicate;
    DuplicateQuestion duplicateQuestion;
    bool insertsGeloescht = true; // the insert lists GELOESCHT and passes "N"
    QString areaCodeSource;      // first telephone field: its area code is copied ...
    QStringList areaCodeTargets; // ... into these fields of a new record
    AddressComposition address;
    QString saveButtonText = QStringLiteral("Daten &speichern");
    QString endButtonText = QStringLiteral("Be&enden");
    QString saveButtonHint = {};
    QString endButtonHint = {};
    // Each tab page has its own "Alle Felder &leeren" at its bottom, named here in the pages'
    // order, which clears that page only; the editor then has no button clearing them all.
    QStringList tabClearButtons;
    bool sizeableEditor = false;

    // Search
    QString searchCaption;
    QString searchHeading = QStringLiteral("Sortiert nach:");
    std::vector<Criterion> criteria;
    QString searchStartField; // the criterion the focus starts in; empty: the first
    QString defaultSearchOrder;
    QString nothingEntered; // "Sie haben KEIN Feld ausgefüllt, ..."; empty: closes without a message
    bool oneCriterion = false; // a radio button beside each row chooses the one criterion searched

    // Print list
    QString printTitle;
    std::vector<report::ListColumn> printColumns;
    QString printPagePrefix = QStringLiteral("Seite:"); // some lists print "Seite: "
    bool printPortrait = false; // most lists are printed across the page
    QString printSubjectCaption = {}; // below the title, before the first row's subject fields
    QStringList printSubjectFields = {};

    // Every column name that may follow "order by": sort choices and search orders, each once.
    QStringList orderColumns() const;
    bool isOrderColumn(const QString& column) const { return orderColumns().contains(column); }
    // The columns a list of the type reads: the key, then the grid's and the print list's
    // columns, each once.
    QStringList listedColumns() const;
};
