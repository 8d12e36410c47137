/*
 * Reads the file as UTF-8 and drops a leading byte order mark and every carriage return, so CRLF
 * files split into the same lines. A final line break gives one last empty line, which the parser
 * skips.
 */
#include "app/language/ScriptResource.h"

#include <QFile>

namespace multilanguage {

QStringList readScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    text.remove(u'\r');
    return text.split(u'\n');
}

} // namespace multilanguage
