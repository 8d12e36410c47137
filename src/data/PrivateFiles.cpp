#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace privatefiles {

bool restrictToOwner(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return false;
#ifndef _WIN32
    // Someone else's file (a shared database of the group) is left as its owner set it.
    if (info.ownerId() != ::geteuid())
        return true;
#endif
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool makePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace privatefiles
