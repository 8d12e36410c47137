/*
 * Maps a trimmed path's extension, compared in capitals, to a stored kind: "Scan.jpg" gives Jpeg,
 * but "Scan.jpeg" gives None.
 */
#include "FileKinds.h"

#include <QFileInfo>

namespace attachedfile {

FileKind kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path.trimmed()).suffix().toUpper();
    if (suffix == QLatin1String("TXT"))
        return Text;
    if (suffix == QLatin1String("BMP"))
        return Bitmap;
    if (suffix == QLatin1String("JPG"))
        return Jpeg;
    return None;
}

} // namespace attachedfile
