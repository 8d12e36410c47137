#include "ZlibStream.h"

#include <zlib.h>

#include <array>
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
    QByteArray result;
    std::array<char, 64 * 1024> piece;
    int status = Z_OK;
    while (status == Z_OK) {
        inflater.next_out = reinterpret_cast<Bytef*>(piece.data());
        inflater.avail_out = uInt(piece.size());
        status = inflate(&inflater, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(piece.size() - inflater.avail_out);
        if (result.size() + produced > limit) {
            inflateEnd(&inflater);
            return Refusal { QStringLiteral("Die gespeicherte Datei ist entpackt größer als %1 MB und wird nicht angezeigt.")
                                 .arg(limit / (1024 * 1024)) };
        }
        result.append(piece.data(), produced);
        // Input used up before the stream's end: the stream was cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && inflater.avail_in == 0 && produced == 0))
            status = Z_DATA_ERROR;
    }
    inflateEnd(&inflater);
    if (status != Z_STREAM_END)
        return damaged;
    return result;
}

} // namespace zlibstream
