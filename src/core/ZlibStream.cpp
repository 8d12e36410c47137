#include "ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zlibstream {

QByteArray deflated(const QByteArray& bytes, int level)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    const int result = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()), level);
    if (result != Z_OK)
        throw std::runtime_error("zlib could not compress");
    stream.truncate(qsizetype(size));
    return stream;
}

bool looksDeflated(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const bool deflateMethod = (first & 0x0f) == 8 && (first >> 4) <= 7;
    return deflateMethod && (first * 256 + second) % 31 == 0;
}

std::variant<QByteArray, Refusal> inflated(const QByteArray& stream, qint64 limit)
{
    const Refusal damaged { QStringLiteral("Die gespeicherte Datei ist beschädigt und kann nicht angezeigt werden.") };
    z_stream inflater {};
    if (inflateInit(&inflater) != Z_OK)
        return damaged;
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    inflater.avail_in = uInt(stream.size());
    // Inflating straight into the result spares a copy of every byte. Text deflates to a
    // third to an eighth of its size, so room for eight times the stream seldom has to
    // grow. One byte beyond the limit tells a stream that is too large from one that fills
    // the limit exactly.
    const qint64 capacity = limit + 1;
    QByteArray result(qsizetype(std::min<qint64>(capacity, std::max<qint64>(stream.size() * 8, 64 * 1024))),
                      Qt::Uninitialized);
    qint64 produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == result.size())
            result.resize(qsizetype(std::min<qint64>(capacity, qint64(result.size()) * 2)));
        const qint64 room = std::min<qint64>(qint64(result.size()) - produced, std::numeric_limits<uInt>::max());
        inflater.next_out = reinterpret_cast<Bytef*>(result.data() + produced);
        inflater.avail_out = uInt(room);
        status = inflate(&inflater, Z_NO_FLUSH);
        const qint64 piece = room - qint64(inflater.avail_out);
        produced += piece;
        if (produced > limit) {
            inflateEnd(&inflater);
            return Refusal { QStringLiteral("Die gespeicherte Datei ist entpackt größer als %1 MB und wird nicht angezeigt.")
                                 .arg(limit / (1024 * 1024)),
                             Refusal::TooLarge };
        }
        // Input used up before the stream's end: the stream was cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && inflater.avail_in == 0 && piece == 0))
            status = Z_DATA_ERROR;
    }
    inflateEnd(&inflater);
    if (status != Z_STREAM_END)
        return damaged;
    result.resize(qsizetype(produced));
    result.squeeze();
    return result;
}

} // namespace zlibstream
