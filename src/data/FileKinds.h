#pragma once

#include <QString>

namespace attachedfile {

// The stored kind of an attached file.
enum FileKind { None = 0, Text = 2, Bitmap = 3, Jpeg = 4 };

// The kind of a path by its extension in capitals: ".TXT", ".BMP", ".JPG", else none.
FileKind kindOf(const QString& path);

} // namespace attachedfile
