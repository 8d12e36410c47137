/*
 * Maps a viewer's source number to the table, key column and blob column of a stored file. It then
 * reads that blob together with its BILDTYP in a single query.
 */
#include "StoredFileSource.h"
#include "ViewerSources.h"

#include "data/DataModules.h"
#include "data/firebird/Query.h"

namespace storedfilesource {

namespace {

// Medications and devices share the column name BILD. Literature keeps its file in TEXT and is
// reachable only through documentOf.
constexpr Location medication { "ARZNEI", "ANIDNR", "BILD" };
constexpr Location device { "GERAETE", "GIDNR", "BILD" };
constexpr Location literature { "LITERATUR", "LTIDNR", "TEXT" };

} // namespace

std::optional<Location> pictureOf(int anzeigeQuelle)
{
    switch (anzeigeQuelle) {
    case viewersource::Arznei:
    case viewersource::ArzneiEditor:
        return medication;
    case viewersource::Geraete:
    case viewersource::GeraeteEditor:
        return device;
    default:
        return std::nullopt;
    }
}

std::optional<Location> documentOf(int anzeigeQuelle)
{
    if (anzeigeQuelle == viewersource::Literatur)
        return literature;
    return pictureOf(anzeigeQuelle);
}

StoredFile read(const Location& location, qint32 recordId)
{
    // Table and column names come only from the three fixed Locations, so they are placed into the
    // SQL text while the id is bound. Example: device gives "select BILD, BILDTYP from GERAETE
    // where GIDNR = :id".
    db::Query row(DataModules::current().module3().IBTransaction1,
                  QStringLiteral("select %1, BILDTYP from %2 where %3 = :id")
                      .arg(QLatin1String(location.blob), QLatin1String(location.table), QLatin1String(location.key)));
    row.bind(QStringLiteral("id"), int(recordId));
    row.execute();
    StoredFile file;
    if (row.next()) {
        file.bytes = row.bytes(0);
        // A null BILDTYP counts as kind 0. With no row at all, bytes stay empty and kind stays 0.
        file.kind = row.isNull(1) ? 0 : int(row.integer(1));
        row.close();
    }
    return file;
}

} // namespace storedfilesource
