#pragma once

#include <QString>
#include <Qt>
#include <utility>

// How a cell shows its column's value.
enum class CellFormat {
    Text,     // the value as the query delivers it
    Decimal2, // two decimals with a comma, "12,50"
    Hundredths, // an amount stored as hundredths: 1250 shows "12,50"
    OneDecimal, // a number rounded to one decimal with a comma: 37.25 shows "37,3"
    Date,     // "dd.MM.yyyy"
    Time,     // "hh:mm"
    Flag,     // "J"/"N" as stored
    CheckBox, // "J"/"N" shown as a ticked or an empty box; printed and exported as stored
};

// What the footer row under the list shows for a column.
enum class ColumnFooter {
    None,
    Sum, // the sum over every row of the list, formatted like the column
};

// One column of a record list. A column of width 0 is hidden but its text stays readable;
// record lists put their key first that way.
struct GridColumn {
    // Braces work as for a plain struct: { "NAME", "Name", 120, Qt::AlignLeft }.
    GridColumn(QString field, QString title = {}, int width = 0, Qt::Alignment align = Qt::AlignLeft,
               CellFormat format = CellFormat::Text, ColumnFooter footer = ColumnFooter::None)
        : field(std::move(field)), title(std::move(title)), width(width), align(align), format(format), footer(footer)
    {
    }

    QString field; // column of the query, by name
    QString title; // may be empty
    int width; // pixels; 0 hides the column
    Qt::Alignment align;
    CellFormat format;
    ColumnFooter footer;
};
