/*
 * Decodes the bytes as UTF-8 after dropping a leading byte order mark. If the decoder reports any
 * error, it decodes all the bytes, mark included, as Latin-1 instead.
 */
#include "TextFileDecoding.h"

#include <QStringDecoder>

namespace textfile {

QString decoded(const QByteArray& bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace textfile
