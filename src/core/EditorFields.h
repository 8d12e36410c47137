#pragma once

#include "RecordType.h"

// Short forms for the editor fields and search criteria of a record type's description.
namespace editorfields {

// A one-column lookup table, read in its own order: "select TITEL from TITEL order by TITEL".
inline ListSource lookupTable(const QString& table)
{
    return { QStringLiteral("select %1 from %1 order by %1").arg(table), { table }, {} };
}

inline EditorField field(const char* control, const char* column, const QString& label, FieldKind kind,
                         int maxLength = 0, int pane = 0)
{
    EditorField made;
    made.control = QString::fromLatin1(control);
    made.column = QString::fromLatin1(column);
    made.label = label;
    made.kind = kind;
    made.maxLength = maxLength;
    made.pane = pane;
    return made;
}

inline EditorField line(const char* control, const char* column, const QString& label, int maxLength, int pane = 0,
                        KeyKind keys = KeyKind::None, const QString& hint = {})
{
    EditorField made = field(control, column, label, FieldKind::Line, maxLength, pane);
    made.keys = keys;
    made.hint = hint;
    return made;
}

inline EditorField memo(const char* control, const char* column, const QString& label, int maxLength, int pane = 0)
{
    return field(control, column, label, FieldKind::Memo, maxLength, pane);
}

// A drop-down list of the lookup table's values.
inline EditorField lookup(const char* control, const char* column, const QString& label, const char* table,
                          int maxLength, int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::Lookup, maxLength, pane);
    made.list = lookupTable(QString::fromLatin1(table));
    return made;
}

// The list also takes a value typed into it.
inline EditorField editable(EditorField made)
{
    made.editable = true;
    return made;
}

// The country list: "D" chosen at first, kept by "Alle Felder leeren".
inline EditorField country(const char* control, int pane = 0)
{
    EditorField made = lookup(control, "LAND", "Land:", "LAND", 5, pane);
    made.initialValue = QStringLiteral("D");
    made.keepOnClear = true;
    return made;
}

// A drop-down list of fixed entries; stores the chosen text.
inline EditorField fixedList(const char* control, const char* column, const QString& label, const QStringList& entries,
                             int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::FixedList, 0, pane);
    made.entries = entries;
    return made;
}

// A radio group of fixed entries stored as the chosen entry's index.
inline EditorField indexChoice(const char* control, const char* column, const QString& label,
                               const QStringList& entries, int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::IndexChoice, 0, pane);
    made.entries = entries;
    return made;
}

// An amount or a measure stored as hundredths, with its unit right of it.
inline EditorField hundredths(const char* control, const char* column, const QString& label,
                              numbers::HundredthsForm form, const QString& unit = {}, int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::Hundredths, 0, pane);
    made.hundredths = form;
    made.unit = unit;
    return made;
}

// A whole number with its unit right of it.
inline EditorField integer(const char* control, const char* column, const QString& label, const QString& unit = {},
                           int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::Integer, 0, pane);
    made.unit = unit;
    return made;
}

// A time of day; the hint shows how it is written.
inline EditorField time(const char* control, const char* column, const QString& label, const QString& hint = {},
                        int pane = 0)
{
    EditorField made = field(control, column, label, FieldKind::Time, 0, pane);
    made.hint = hint;
    return made;
}

// The field on a tab page, within a titled box when a group is given.
inline EditorField placed(EditorField made, const QString& tab, const QString& group = {})
{
    made.tab = tab;
    made.group = group;
    return made;
}

inline EditorField captureDate(const char* control, int pane = 0)
{
    return field(control, "ANLAGEDATUM", QStringLiteral("Anlagedatum:"), FieldKind::CaptureDate, 0, pane);
}

// A search criterion; the rarer parts (fixed entries, no blank entry) are set afterwards.
inline Criterion criterion(const char* control, const char* label, ConditionShape shape, const char* column,
                           ListSource list = {}, const char* orderColumn = "")
{
    Criterion made;
    made.control = QString::fromLatin1(control);
    made.label = QString::fromUtf8(label);
    made.shape = shape;
    made.column = QString::fromLatin1(column);
    made.list = std::move(list);
    made.orderColumn = QString::fromLatin1(orderColumn);
    return made;
}

} // namespace editorfields
