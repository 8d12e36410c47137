// Decodes a 24-megapixel JPEG picture (6000 x 4000, noisy, so nothing compresses away)
// through the picture viewer's decoder (a) and through libjpeg alone, called the plainest
// way into one buffer (b), alternately for several rounds, at 1:8 and at 1:1. Prints the
// median times and the ratio a/b for each scale; the viewer's own work around libjpeg
// should hardly show.
//   bench_jpeg_viewer [ROUNDS]                  makes the picture in a temporary folder
//   bench_jpeg_viewer viewer|bare SCALE FILE    decodes FILE once (to time whole processes)
//   bench_jpeg_viewer make FILE                 writes the picture

#include "BenchSupport.h"
#include "widgets/JpegDecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace {

QByteArray noisyJpeg()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator generator(24);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A smooth gradient under noise, as a photograph is.
            const int base = (x * 255 / image.width() + y * 255 / image.height()) / 2;
            const int noise = int(generator.bounded(64)) - 32;
            line[x] = qRgb(qBound(0, base + noise, 255), qBound(0, 255 - base + noise, 255), qBound(0, 128 + noise, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90))
        throw std::runtime_error("cannot encode the picture");
    return bytes;
}

// libjpeg as its example program uses it: RGB scan lines into one buffer.
std::size_t bareDecode(const QByteArray& bytes, int denominator)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(denominator);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    std::vector<unsigned char> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels.size();
}

std::size_t viewerDecode(const QByteArray& bytes, int denominator)
{
    int reports = 0;
    const picture::Result result = jpeg::decode(bytes, { denominator, false, false }, [&reports](int) { ++reports; });
    if (const auto* refusal = std::get_if<picture::Refusal>(&result))
        throw std::runtime_error(refusal->reason.toStdString());
    const QImage& image = std::get<QImage>(result);
    return std::size_t(image.width()) * 3 * std::size_t(image.height());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("make")) {
        QFile file(arguments[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write(noisyJpeg()) < 0)
            return 1;
        return 0;
    }
    if (arguments.size() == 4) {
        const QByteArray bytes = readFile(arguments[3]);
        const int denominator = arguments[2].toInt();
        const std::size_t size = arguments[1] == QLatin1String("viewer") ? viewerDecode(bytes, denominator)
                                                                          : bareDecode(bytes, denominator);
        out << size << Qt::endl;
        return 0;
    }

    const int rounds = arguments.size() > 1 ? arguments[1].toInt() : 7;
    const QByteArray bytes = noisyJpeg();
    out << "picture: 6000 x 4000, " << bytes.size() / 1024 << " KiB, " << rounds << " rounds\n";
    for (const int denominator : { 8, 1 }) {
        std::vector<double> viewer;
        std::vector<double> bare;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            const std::size_t a = viewerDecode(bytes, denominator);
            viewer.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            const std::size_t b = bareDecode(bytes, denominator);
            bare.push_back(timer.nsecsElapsed() / 1e6);
            if (a != b)
                throw std::runtime_error("the two decodings differ in size");
        }
        const double a = benchsupport::median(viewer);
        const double b = benchsupport::median(bare);
        out << QStringLiteral("1:%1  viewer %2 ms  bare libjpeg %3 ms  ratio %4\n")
                   .arg(denominator)
                   .arg(a, 0, 'f', 1)
                   .arg(b, 0, 'f', 1)
                   .arg(a / b, 0, 'f', 2);
    }
    out << "peak memory: " << benchsupport::peakMemoryKiB() / 1024 << " MiB" << Qt::endl;
    return 0;
}
