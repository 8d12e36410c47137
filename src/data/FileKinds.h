#pragma once

#include <QString>

namespace attachedfile {

// The stored kind of an attached file.
enum FileKind { None = 0, Text = 2, Bitmap = 3, Jpeg = 4 };

// The largest file read into the database: room for a family's scans and photos, while
// the whole file stays comfortably in memory as it is read and written.
constexpr qint64 largestStoredFile = 64 * 1024 * 1024;

// The kind of a path by its extension in capitals: ".TXT", ".BMP", ".JPG", else none.
FileKind kindOf(const QString& path);

} // namespace attachedfile
