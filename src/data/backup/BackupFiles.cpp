/*
 * Builds, finds and prunes the program's backup files, named salvoria-<minute stamp>.fbk with an
 * optional -<n> for repeats. backupFilesOldestFirst lists a folder's matching files, and
 * keepNewestBackups deletes from the oldest end of that list.
 */
#include "BackupFiles.h"

#include "ServiceManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace db::backup {
namespace {

const QRegularExpression& backupName()
{
    // Group 1 is the minute stamp and group 2 the optional repeat number; a name without one sorts
    // as number 1.
    static const QRegularExpression pattern(
        QStringLiteral("^salvoria-(\\d{4}-\\d{2}-\\d{2}-\\d{4})(?:-(\\d{1,4}))?\\.fbk$"));
    return pattern;
}

QString joined(const QString& folder, const QString& name, QChar separator)
{
    // An empty folder yields the bare name, and a folder already ending in either slash gets no
    // extra separator.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + separator + name;
}

} // namespace

QString defaultBackupFolder(const Location& database)
{
    const QString path = database.embedded ? QFileInfo(database.text).absoluteFilePath()
                                            : serviceAddress(database).databasePath;
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.left(slash + 1) + QStringLiteral("Sicherungen");
}

QString newBackupFile(const QString& folder, const QDateTime& when, bool localFolder)
{
    // A backslash is used only for a folder written wholly with backslashes, such as C:\Daten.
    const QChar separator = folder.contains(u'\\') && !folder.contains(u'/') ? QChar(u'\\') : QChar(u'/');
    const QString stem = QStringLiteral("salvoria-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    QString file = joined(folder, stem + QStringLiteral(".fbk"), separator);
    // Only a local folder can be checked for taken names; for a server folder the plain name is
    // returned.
    for (int n = 2; localFolder && QFileInfo::exists(file); ++n)
        file = joined(folder, stem + QStringLiteral("-%1.fbk").arg(n), separator);
    return file;
}

QStringList backupFilesOldestFirst(const QString& folder)
{
    struct Found {
        QDateTime written;
        QString stamp;
        int number;
        QString path;
    };
    std::vector<Found> found;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        const auto match = backupName().match(info.fileName());
        if (match.hasMatch())
            found.push_back({ info.lastModified(), match.captured(1),
                              match.captured(2).isEmpty() ? 1 : match.captured(2).toInt(), info.absoluteFilePath() });
    }
    // By when each file was written, not by the date in its name: a wrong clock, a copied
    // folder or the repeated hour in autumn can give an older file a later name.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.written != b.written)
            return a.written < b.written;
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    QStringList files;
    for (const Found& f : found)
        files << f.path;
    return files;
}

QStringList keepNewestBackups(const QString& folder, int keep, const QString& justWritten)
{
    QStringList files = backupFilesOldestFirst(folder);
    // The backup just written is never deleted; it counts as one of those kept.
    const QString written = justWritten.isEmpty() ? QString() : QFileInfo(justWritten).absoluteFilePath();
    // Example: five files with keep 3, the new one among them. Four stay listed and keep becomes
    // 2, so the two oldest go and three files remain.
    if (!written.isEmpty() && files.removeAll(written) > 0)
        --keep;
    QStringList failed;
    // A negative keep counts as zero, so every listed file other than the one just written is
    // deleted.
    for (qsizetype i = 0; i < files.size() - std::max(keep, 0); ++i) {
        if (!QFile::remove(files[i]))
            failed << files[i];
    }
    return failed;
}

} // namespace db::backup
