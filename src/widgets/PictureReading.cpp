#include "PictureReading.h"

#include <QBuffer>
#include <QImageReader>

namespace picture {

std::optional<Refusal> sizeRefusal(qint64 width, qint64 height)
{
    if (width > 0 && height > 0 && width * height <= maxPixels)
        return std::nullopt;
    const QString reason = QStringLiteral("Das Bild ist mit %1 × %2 Bildpunkten zu groß, um angezeigt zu werden "
                                          "(höchstens %3 Millionen Bildpunkte).")
                               .arg(width)
                               .arg(height)
                               .arg(maxPixels / 1'000'000);
    return Refusal { reason, Refusal::TooLarge };
}

Result readImage(const QByteArray& bytes, const QByteArray& format)
{
    const Refusal unknown { QStringLiteral("Das Bild hat ein unbekanntes Format und kann nicht angezeigt werden."),
                            Refusal::UnknownFormat };
    const Refusal damaged { QStringLiteral("Das Bild ist beschädigt und kann nicht angezeigt werden.") };
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Room for the largest allowed picture at 64 bits a pixel; Qt's default of 256 MB would
    // refuse some allowed ones, and a reader that cannot tell the size first is held to it.
    reader.setAllocationLimit(int(maxPixels * 8 / (1024 * 1024)) + 1);
    const QSize size = reader.size();
    // Of a format named by the caller, bytes it cannot read are damaged, not of another kind.
    if (!reader.canRead())
        return format.isEmpty() ? unknown : damaged;
    if (size.isValid())
        if (auto tooLarge = sizeRefusal(size.width(), size.height()))
            return *tooLarge;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return damaged;
    if (auto tooLarge = sizeRefusal(image.width(), image.height()))
        return *tooLarge;
    return image;
}

} // namespace picture
