/*
 * Tests picture decoding and printing: jpeg::decode at chosen scales and in grey or 256-colour
 * output, its progress reports and its refusals of damaged or oversized data; picture::readImage
 * for formats Qt reads itself; and pictureprint's page sizing and printing. Test pictures are
 * built in memory as red and blue halves and encoded through Qt's writers. They are then decoded
 * and sampled away from the border, where lossy compression blurs the colours. Results are a
 * picture::Result holding either a QImage or a picture::Refusal, and decodedImage turns a refusal
 * into an exception that carries its reason. The printing test renders the PDF to PNG with an
 * external command and measures the dark area.
 */
#include "widgets/JpegDecoder.h"
#include "widgets/PicturePrint.h"
#include "widgets/PictureReading.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Red and blue differ clearly both in colour and in grey level, so grey output can still tell the
// two halves apart.
const QColor red(220, 30, 30);
const QColor blue(30, 40, 200);

// Left half red, right half blue; odd sizes so scaled sizes must round up.
QImage halves(int width = 203, int height = 121)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, blue);
    return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Throws so that a missing image writer shows up as an error instead of empty bytes reaching
    // the decoder.
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error("cannot encode the test picture");
    return bytes;
}

bool near(const QColor& shown, const QColor& expected, int tolerance = 12)
{
    // Each channel is compared on its own; the default tolerance of 12 allows for lossy JPEG
    // colours.
    return qAbs(shown.red() - expected.red()) <= tolerance && qAbs(shown.green() - expected.green()) <= tolerance
        && qAbs(shown.blue() - expected.blue()) <= tolerance;
}

QImage decodedImage(const picture::Result& result)
{
    if (const auto* refusal = std::get_if<picture::Refusal>(&result))
        throw std::runtime_error("refused: " + refusal->reason.toStdString());
    return std::get<QImage>(result);
}

// The JPEG with the frame header claiming another size.
QByteArray withClaimedSize(QByteArray jpeg, int width, int height)
{
    // 0xFF 0xC0 starts the baseline frame header; by the JPEG standard it is followed by a
    // two-byte length, a precision byte, then height and width, each as two bytes with the high
    // byte first.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        throw std::runtime_error("no baseline frame header");
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

// The rectangle of the page's pixels that are not white.
QRect inkedRect(const QImage& page)
{
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

} // namespace

// Pictures from records and files: libjpeg's own scaled, grey and 256-colour decoding,
// refusals instead of crashes, and the printed size of a picture on its page.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void decodesAtTheChosenScale_data()
    {
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1:1") << 1 << QSize(203, 121);
        // Scaled sizes round up: 203 / 2 = 101.5 gives 102 and 121 / 2 = 60.5 gives 61; at 1:8,
        // 25.4 and 15.1 become 26 and 16.
        QTest::newRow("1:2") << 2 << QSize(102, 61);
        QTest::newRow("1:4") << 4 << QSize(51, 31);
        QTest::newRow("1:8") << 8 << QSize(26, 16);
    }
    void decodesAtTheChosenScale()
    {
        QFETCH(int, denominator);
        QFETCH(QSize, size);
        // The options hold the scale denominator and two flags; as the formats checked in the next
        // test show, the second flag asks for 256-colour indexed output and the third for grey.
        const QImage image = decodedImage(jpeg::decode(encoded(halves(), "JPG"), { denominator, false, false }));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        // Sampling at a quarter and at three quarters of the width stays away from the red-blue
        // border.
        QVERIFY(near(image.pixelColor(size.width() / 4, size.height() / 2), red));
        QVERIFY(near(image.pixelColor(size.width() * 3 / 4, size.height() / 2), blue));
    }

    void decodesGreyAndEightBit()
    {
        const QByteArray bytes = encoded(halves(), "JPG");
        const QImage grey = decodedImage(jpeg::decode(bytes, { 1, false, true }));
        QCOMPARE(grey.format(), QImage::Format_Grayscale8);
        // Pixels 50 and 150 lie in the red and blue halves of the 203-pixel-wide picture, and
        // their grey levels are compared with those of the source colours.
        QVERIFY(qAbs(qGray(grey.pixel(50, 60)) - qGray(red.rgb())) <= 12);
        QVERIFY(qAbs(qGray(grey.pixel(150, 60)) - qGray(blue.rgb())) <= 12);

        const QImage indexed = decodedImage(jpeg::decode(bytes, { 2, true, false }));
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        // Scale and colour reduction combine: 1:2 gives the same 102 by 61 as in the scaled test.
        QCOMPARE(indexed.size(), QSize(102, 61));
        QVERIFY(indexed.colorCount() > 1 && indexed.colorCount() <= 256);
        // Twice the usual tolerance allows for colours replaced by palette entries.
        QVERIFY(near(indexed.pixelColor(25, 30), red, 24));
        QVERIFY(near(indexed.pixelColor(75, 30), blue, 24));

        const QImage greyIndexed = decodedImage(jpeg::decode(bytes, { 1, true, true }));
        QCOMPARE(greyIndexed.format(), QImage::Format_Indexed8);
        // With both flags set, every palette entry must be a grey, equal in red, green and blue.
        for (QRgb entry : greyIndexed.colorTable())
            QVERIFY(qRed(entry) == qGreen(entry) && qGreen(entry) == qBlue(entry));
    }

    void reportsProgressUpToTheEnd()
    {
        QList<int> reported;
        // An 800-line picture gives room for several reports; the empty braces select the default
        // options.
        decodedImage(jpeg::decode(encoded(halves(400, 800), "JPG"), {}, [&reported](int percent) { reported << percent; }));
        QVERIFY2(reported.size() > 3, "too few progress reports");
        // Reports must not go down and must end at exactly 100.
        QVERIFY(std::is_sorted(reported.begin(), reported.end()));
        QCOMPARE(reported.last(), 100);
    }

    void refusesDamagedPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = encoded(halves(), "JPG");
        QByteArray noise(4096, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) % 251);
        QTest::newRow("empty") << QByteArray();
        // The first four bytes look like the start of a JPEG, so the data pass for one at first
        // and fail only later.
        QTest::newRow("start of a JPEG, then noise") << QByteArray("\xFF\xD8\xFF\xE0", 4) + noise;
        QTest::newRow("cut within the header") << whole.left(40);
        // jpeg::decode reports data of another format as Damaged; the UnknownFormat cause comes
        // from picture::readImage below.
        QTest::newRow("a PNG picture") << encoded(halves(), "PNG");
    }
    void refusesDamagedPictures()
    {
        QFETCH(QByteArray, bytes);
        const picture::Result result = jpeg::decode(bytes);
        QVERIFY(std::holds_alternative<picture::Refusal>(result));
        QCOMPARE(std::get<picture::Refusal>(result).cause, picture::Refusal::Damaged);
        // The reason shown to the user must contain the German word for damaged.
        QVERIFY(std::get<picture::Refusal>(result).reason.contains(QStringLiteral("beschädigt")));
    }

    void showsAPictureCutInItsData()
    {
        const QByteArray whole = encoded(halves(), "JPG");
        // Two thirds of the data keep the whole header, so the picture is shown at full size
        // instead of being refused, unlike the cut at 40 bytes.
        const QImage image = decodedImage(jpeg::decode(whole.left(whole.size() * 2 / 3)));
        QCOMPARE(image.size(), QSize(203, 121));
    }

    void refusesPicturesTooLargeBeforeDecoding()
    {
        // Only the header claims 30000 by 30000; the scan data stay those of a 64 by 64 picture,
        // so the refusal must come from the header before decoding.
        const QByteArray huge = withClaimedSize(encoded(halves(64, 64), "JPG"), 30000, 30000);
        // Even at 1:2 the claimed 15000 by 15000 must still be refused.
        for (int denominator : { 1, 2 }) {
            const picture::Result result = jpeg::decode(huge, { denominator, false, false });
            QVERIFY(std::holds_alternative<picture::Refusal>(result));
            QCOMPARE(std::get<picture::Refusal>(result).cause, picture::Refusal::TooLarge);
        }
        QVERIFY(!picture::sizeRefusal(10000, 10000).has_value());
        // The limit lies between these two: 10000 by 10000 passes, and one more row is refused.
        QVERIFY(picture::sizeRefusal(10000, 10001).has_value());
    }

    void readsOtherFormatsThroughQt()
    {
        for (const char* format : { "BMP", "PNG", "TIFF" }) {
            // For these formats the sampled pixel is compared exactly, with no tolerance.
            const QImage image = decodedImage(picture::readImage(encoded(halves(), format)));
            QCOMPARE(image.size(), QSize(203, 121));
            QCOMPARE(image.pixelColor(10, 10), red);
        }
        const picture::Result text = picture::readImage(QByteArray("Das ist kein Bild.\r\n"));
        QCOMPARE(std::get<picture::Refusal>(text).cause, picture::Refusal::UnknownFormat);
        QByteArray huge = encoded(halves(8, 8), "BMP");
        for (int offset : { 18, 22 }) { // width and height, little-endian
            huge[offset] = char(12000 & 0xFF);
            huge[offset + 1] = char(12000 >> 8);
        }
        // 12000 by 12000 is larger on both sides than the 10000 by 10001 refused above; "bmp"
        // names the format for readImage.
        const picture::Result tooLarge = picture::readImage(huge, "bmp");
        QVERIFY(std::holds_alternative<picture::Refusal>(tooLarge));
        QCOMPARE(std::get<picture::Refusal>(tooLarge).cause, picture::Refusal::TooLarge);
    }

    void printedPictureSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("printed");
        const QSize page(4800, 6800);
        // Each row expects the largest size with the picture's proportions that fits the page: 400
        // by 300 is limited by the width, 4800 / 400 = 12, so 300 becomes 3600.
        QTest::newRow("landscape, enlarged to the width") << QSize(400, 300) << page << QSize(4800, 3600);
        // Fitting the height first gives 5100 by 6800, which is too wide, so the width then limits
        // it: 300 by 400 becomes 4800 by 6400.
        QTest::newRow("portrait, enlarged to the height, then cut to the width") << QSize(300, 400) << page << QSize(4800, 6400);
        QTest::newRow("square, enlarged to the width") << QSize(100, 100) << page << QSize(4800, 4800);
        QTest::newRow("larger than the page, only reduced") << QSize(9600, 7200) << page << QSize(4800, 3600);
        QTest::newRow("higher than the page only") << QSize(4000, 8000) << page << QSize(3400, 6800);
        QTest::newRow("wider than the page only") << QSize(6000, 1000) << page << QSize(4800, 800);
        QTest::newRow("exactly the page") << page << page << page;
        // 100 * 1000 / 333 is 300.3, truncated to 300.
        QTest::newRow("fractions truncated") << QSize(333, 100) << QSize(1000, 1000) << QSize(1000, 300);
        // An empty picture yields an invalid QSize.
        QTest::newRow("no picture") << QSize(0, 0) << page << QSize();
    }
    void printedPictureSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, page);
        QFETCH(QSize, printed);
        QCOMPARE(pictureprint::printedPictureSize(picture, page), printed);
    }

    void printsThePictureAtThePageCorner()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("bild.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QImage landscape(400, 300, QImage::Format_RGB32);
        landscape.fill(Qt::black);
        QVERIFY(pictureprint::print(printer, landscape));

        // 36 dots per inch keeps the rendered page small, and the paint rectangle's inch measures
        // convert to pixels by multiplying with this value.
        constexpr int dpi = 36;
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("seite")) });
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath(QStringLiteral("seite.png")));
        QVERIFY(!page.isNull());

        const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Inch);
        const QRect inked = inkedRect(page);
        const auto close = [](double shown, double expected) { return qAbs(shown - expected) <= 2.0; };
        // The dark area must start at the paint rectangle's top-left corner, within 2 pixels, so
        // the picture sits at the corner inside the margins.
        QVERIFY2(close(inked.left(), paint.left() * dpi) && close(inked.top(), paint.top() * dpi),
                 qPrintable(QStringLiteral("drawn at %1,%2").arg(inked.left()).arg(inked.top())));
        // As a 4:3 landscape picture it fills the paint width, and its height is three quarters of
        // that width.
        QVERIFY2(close(inked.width(), paint.width() * dpi) && close(inked.height(), paint.width() * dpi * 3 / 4),
                 qPrintable(QStringLiteral("drawn %1 x %2").arg(inked.width()).arg(inked.height())));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
