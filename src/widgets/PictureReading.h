#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <variant>

// Pictures come from records and files the program did not make itself, so reading one
// never trusts it: a damaged or enormous picture gives a German reason, not a crash.
namespace picture {

// Larger pictures are refused before any pixel memory is taken (about 400 MB at 32 bit).
inline constexpr qint64 maxPixels = 100'000'000;

struct Refusal {
    enum Cause { Damaged, TooLarge, UnknownFormat };
    QString reason;
    Cause cause = Damaged;
};

using Result = std::variant<QImage, Refusal>;

// Why a picture of that size is refused; nothing when it may be decoded.
std::optional<Refusal> sizeRefusal(qint64 width, qint64 height);

// A picture in any format Qt's image plugins read (bitmap, PNG, TIFF, ...); format as
// QImageReader names it, or empty to tell it from the content.
Result readImage(const QByteArray& bytes, const QByteArray& format = {});

} // namespace picture
