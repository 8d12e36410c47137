/*
 * Writes bytes to a named file in a temporary folder and returns its path, throwing
 * std::runtime_error when the open or the full write fails.
 */
#include "TestFiles.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the file");
    return path;
}

} // namespace testsupport
