#pragma once

#include <QByteArray>
#include <QString>

namespace textfile {

// The text of a file whose encoding nobody wrote down: UTF-8 (a byte order mark dropped) when
// the bytes are valid UTF-8, otherwise Latin-1, the single-byte encoding of older Windows text
// files. Every byte sequence decodes; none is replaced by "?".
QString decoded(const QByteArray& bytes);

} // namespace textfile
