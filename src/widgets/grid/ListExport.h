#pragma once

#include "core/GridColumn.h"
#include "core/SearchCondition.h"

#include <QString>
#include <functional>
#include <vector>

class QIODevice;

namespace db {
class Transaction;
}

// A list as its window shows it, for export: the statement of the rows shown (searched and
// sorted), the grid's columns and the window's title. Only the visible columns are written,
// each value as its cell shows it. The rows are read afresh and written as they come, so a
// list of any length takes no more memory than a few rows.
struct ListExport {
    db::Transaction* transaction = nullptr;
    ListStatement statement;
    std::vector<GridColumn> columns;
    QString title;
    // The list's own print list as a PDF file; false when it could not be written. None:
    // the visible columns are printed as a plain list.
    std::function<bool(const QString& path)> pdf = {};

    // Semicolon-separated UTF-8 with a byte order mark, lines ended by CR LF, a header line
    // with the column titles; a field holding a semicolon, a quote or a line break is quoted.
    // Returns the number of rows written; db::Error when the rows cannot be read.
    qint64 writeCsv(QIODevice& device) const;
    // Into the file, which is replaced only when everything was written. Empty when done,
    // else why not (German).
    QString saveCsv(const QString& path, qint64* rows = nullptr) const;
    // The print list of the visible columns: the title, one header per column, one line per row.
    QString savePdf(const QString& path) const;

    std::vector<GridColumn> visibleColumns() const;
};

// One CSV field, quoted when it must be; a field a spreadsheet would take for a formula
// is made text with a leading apostrophe.
QString csvField(const QString& text);
