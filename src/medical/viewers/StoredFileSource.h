#pragma once

#include <QByteArray>
#include <optional>

// Where the picture and document windows find a record's stored file, by the opener's
// source number (viewersource).
namespace storedfilesource {

struct Location {
    const char* table;
    const char* key;
    const char* blob; // the file's bytes; BILDTYP beside it says its kind
};

// Medications and devices keep pictures; literature keeps only documents.
std::optional<Location> pictureOf(int anzeigeQuelle);
std::optional<Location> documentOf(int anzeigeQuelle);

struct StoredFile {
    QByteArray bytes; // empty when the record has none, or there is no such record
    int kind = 0;     // attachedfile::FileKind
};

// Reads on the scratch transaction; a database failure throws db::Error.
StoredFile read(const Location& location, qint32 recordId);

} // namespace storedfilesource
