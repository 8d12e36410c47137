/*
 * Tests the windows that show stored pictures and documents, and picture files from disk, against
 * a real database and the real widgets. Each stored-file test inserts one row with `store`, then
 * loads it by source and id through `TViewForm`, `TDocForm` or `storedfile::show`. It then checks
 * the shown picture or text and the messages recorded by `ScriptedDialogs`. `TBildAnsehenForm`
 * tests write picture files into `m_files` and drive the option lists by object name. `init`
 * builds the database, the data modules and the two scripted guards for every test function, and
 * `cleanup` removes them in reverse order.
 */
#include "LayoutCheck.h"
#include "ScriptedDialogs.h"
#include "ScriptedModal.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "WindowControls.h"

#include "core/ZlibStream.h"
#include "data/DataModules.h"
#include "data/firebird/Query.h"
#include "medical/viewers/StoredFileViewers.h"
#include "medical/viewers/TBildAnsehenForm.h"
#include "medical/viewers/ViewerSources.h"
#include "widgets/LargeTextView.h"
#include "widgets/PictureView.h"
#include "widgets/SharedPrinter.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using testsupport::ScriptedDialogs;
using testsupport::ScriptedModal;
using testsupport::writeFile;
using testsupport::choose;
using testsupport::find;
using testsupport::press;

namespace {

// Expected dialog texts, compared literally with what the viewers report, so a change of wording
// in a viewer breaks these tests.
const QString noPicture = QStringLiteral("Es ist kein Bild vorhanden.");
const QString noFile = QStringLiteral("Es ist keine Datei vorhanden.");
const QString notFound = QStringLiteral("Die Grafik konnte nicht gefunden werden!");
const QString title = QStringLiteral("Befund-Bild zu: Röntgen Knie");

// The two colours differ by 190 in red and 160 in blue, so a tolerance of 16 or 32 after JPEG or
// palette loss still tells them apart.
const QColor red(220, 30, 30);
const QColor blue(30, 40, 200);

// Left half red, right half blue, with a black band on top so a picture upside down shows.
QImage testPicture(int width, int height)
{
    // The picture is filled by columns. With width 161, `width / 2` is 80, so columns 0 to 79 stay
    // red and 80 to 160 turn blue; the tests sample x 40 and x 120 at y 50.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, blue);
    // Rows 0 to 15 become black, so a sample at y 4 is black only if the picture is not shown
    // flipped.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, Qt::black);
    return image;
}

// Encodes through Qt's image writers into memory. The quality 95 matters only to lossy formats. A
// failed save throws, so an unsupported format stops the data function instead of storing empty
// bytes.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, 95))
        throw std::runtime_error("cannot encode the test picture");
    return bytes;
}

// Each channel is checked on its own by absolute difference; a tolerance of 0 demands an exact
// colour.
bool near(const QColor& shown, const QColor& expected, int tolerance = 16)
{
    return qAbs(shown.red() - expected.red()) <= tolerance && qAbs(shown.green() - expected.green()) <= tolerance
        && qAbs(shown.blue() - expected.blue()) <= tolerance;
}

// A document as the literature editor keeps one: Latin-1 lines ending in CR LF.
QByteArray latin1Document()
{
    QByteArray text;
    for (int line = 1; line <= 300; ++line)
        text += "Abschnitt " + QByteArray::number(line) + ": Gew\xF6hnung an die Einnahme, \xDC" "belkeit m\xF6glich.\r\n";
    text += "Letzte Zeile ohne Zeilenende \xA7 5";
    return text;
}

// What the window shows for Latin-1 text with CR LF line ends.
QString shownText(const QByteArray& latin1)
{
    // Only CR LF pairs become LF; every other byte maps one to one through Latin-1.
    return QString::fromLatin1(latin1).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

const QImage& shownPicture(const QWidget& window)
{
    // Widgets are found by object name, so renaming `ScrollBox1` or the combo boxes in the forms
    // breaks every test that uses these helpers.
    return find<PictureView>(window, QStringLiteral("ScrollBox1"))->picture();
}

// The three lists are expected to switch together. A mixed state throws, so it counts as a failure
// rather than passing as either answer.
bool optionsEnabled(const QWidget& window)
{
    const bool scale = find<QComboBox>(window, QStringLiteral("ComboBox1"))->isEnabled();
    const bool pixels = find<QComboBox>(window, QStringLiteral("ComboBox2"))->isEnabled();
    const bool colour = find<QComboBox>(window, QStringLiteral("ComboBox3"))->isEnabled();
    if (scale != pixels || pixels != colour)
        throw std::runtime_error("the option lists differ in being enabled");
    return scale;
}

} // namespace

// The windows that show stored pictures and documents of records and picture files,
// on a real database and with the real widgets.
class TestViewers : public QObject {
    Q_OBJECT

private slots:
    // A fresh database for each test function. `DataModules` is built from its parameters, so the
    // database has to exist first.
    void init()
    {
        m_database.emplace();
        m_modules = std::make_unique<DataModules>(m_database->params());
        m_dialogs.emplace();
        m_modal.emplace();
    }
    // The reverse of `init`: the modules go before the database they connect to.
    void cleanup()
    {
        m_modal.reset();
        m_dialogs.reset();
        m_modules.reset();
        m_database.reset();
    }

    // Kind 4 pairs with JPEG bytes and kind 3 with bitmap bytes. JPEG rows allow 16 per channel
    // for lossy compression; bitmap rows must match exactly.
    void showsAStoredPictureAtItsOwnSize_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tolerance");
        // The odd size 161 by 93 would expose rounding or padding in the shown picture.
        const QByteArray jpeg = encoded(testPicture(161, 93), "JPG");
        const QByteArray bitmap = encoded(testPicture(161, 93), "BMP");
        QTest::newRow("medication overview, JPEG") << int(viewersource::Arznei) << "ARZNEI" << 4 << jpeg << 16;
        QTest::newRow("medication editor, bitmap") << int(viewersource::ArzneiEditor) << "ARZNEI" << 3 << bitmap << 0;
        QTest::newRow("device overview, bitmap") << int(viewersource::Geraete) << "GERAETE" << 3 << bitmap << 0;
        QTest::newRow("device editor, JPEG") << int(viewersource::GeraeteEditor) << "GERAETE" << 4 << jpeg << 16;
    }
    void showsAStoredPictureAtItsOwnSize()
    {
        QFETCH(int, source);
        QFETCH(QString, table);
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(int, tolerance);
        const qint32 id = store(table, bytes, kind);
        TViewForm viewer;
        QVERIFY(viewer.LoadStoredPicture(source, id));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Bildanzeige"));
        // The picture window is expected to open maximized, yet the picture keeps its own size.
        QVERIFY(viewer.windowState() & Qt::WindowMaximized);
        const QImage& picture = shownPicture(viewer);
        QCOMPARE(picture.size(), QSize(161, 93));
        QVERIFY(near(picture.pixelColor(30, 4), Qt::black, tolerance));
        QVERIFY(near(picture.pixelColor(40, 50), red, tolerance));
        QVERIFY(near(picture.pixelColor(120, 50), blue, tolerance));
        // A successful load must not show any dialog.
        QVERIFY((*m_dialogs)->shown().isEmpty());
    }

    void refusesWhatCannotBeShownAsAPicture_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray jpeg = encoded(testPicture(64, 48), "JPG");
        // Four header bytes followed by 2000 filler bytes, so the data starts like a JPEG but
        // cannot be decoded.
        const QByteArray noise = QByteArray(2000, '\x5A');
        // Empty bytes are stored as NULL by `store`, which is what makes the viewer report that
        // there is no picture.
        QTest::newRow("no picture") << int(viewersource::Arznei) << 4 << QByteArray() << noPicture;
        QTest::newRow("corrupt JPEG") << int(viewersource::Arznei) << 4 << QByteArray("\xFF\xD8\xFF\xE0", 4) + noise
                                      << QStringLiteral("Das JPEG-Bild ist beschädigt und kann nicht angezeigt werden.");
        // JPEG bytes stored as kind 3 give the general damaged message, not the JPEG one, so the
        // message follows the stored kind, not the content.
        QTest::newRow("JPEG stored as a bitmap") << int(viewersource::Arznei) << 3 << jpeg
                                                 << QStringLiteral("Das Bild ist beschädigt und kann nicht angezeigt werden.");
        // The remaining rows are refused without any dialog: a text kind, sources that keep no
        // pictures, and an unknown source number.
        QTest::newRow("a text file") << int(viewersource::Arznei) << 2 << QByteArray("Hinweise\r\n") << QString();
        QTest::newRow("literature keeps no pictures") << int(viewersource::Literatur) << 4 << jpeg << QString();
        QTest::newRow("event source") << int(viewersource::Ereignis) << 4 << jpeg << QString();
        QTest::newRow("unknown source") << 77 << 4 << jpeg << QString();
    }
    void refusesWhatCannotBeShownAsAPicture()
    {
        QFETCH(int, source);
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Every row goes into `ARZNEI` whatever the source, so for the other sources the refusal
        // has to come from the source alone.
        const qint32 id = store(QStringLiteral("ARZNEI"), bytes, kind);
        TViewForm viewer;
        QVERIFY(!viewer.LoadStoredPicture(source, id));
        QVERIFY(shownPicture(viewer).isNull());
        QCOMPARE((*m_dialogs)->messages(), message.isEmpty() ? QStringList() : QStringList { message });
    }

    void showsADeflatedLiteratureDocumentLineByLine()
    {
        const QByteArray text = latin1Document();
        // Literature documents are stored deflated with kind 2.
        const qint32 id = store(QStringLiteral("LITERATUR"), zlibstream::deflated(text), 2);
        TDocForm viewer;
        QVERIFY(viewer.LoadStoredDocument(viewersource::Literatur, id));
        auto* memo = find<LargeTextView>(viewer, QStringLiteral("Memo1"));
        QCOMPARE(memo->text(), shownText(text));
        // 300 lines with CR LF and one final line without an ending give 301; `line(1)` is the
        // second line, counting from zero.
        QCOMPARE(memo->lineCount(), 301);
        QCOMPARE(memo->line(1),
                 QStringLiteral("Abschnitt 2: Gewöhnung an die Einnahme, Übelkeit möglich."));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Dokumentenanzeige"));
        QVERIFY(memo->font().bold());
        QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
        QVERIFY((*m_dialogs)->shown().isEmpty());
    }

    void showsARawTextFileOfAMedicationOrDevice_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("table");
        QTest::newRow("medication") << int(viewersource::Arznei) << "ARZNEI";
        QTest::newRow("medication editor") << int(viewersource::ArzneiEditor) << "ARZNEI";
        QTest::newRow("device") << int(viewersource::Geraete) << "GERAETE";
        QTest::newRow("device editor") << int(viewersource::GeraeteEditor) << "GERAETE";
    }
    void showsARawTextFileOfAMedicationOrDevice()
    {
        QFETCH(int, source);
        QFETCH(QString, table);
        // Latin-1 bytes; the literal is split because `e` is a hex digit and would extend the
        // escape.
        const QByteArray text("Einnahme: morgens 1 Tablette, nicht mit Milch.\r\n\xC4rztlich verordnet \xB7 Gr\xF6\xDF" "e S\r\n");
        const qint32 id = store(table, text, 2);
        TDocForm viewer;
        QVERIFY(viewer.LoadStoredDocument(source, id));
        // Medication and device text is shown as stored, without inflating, and each CR LF becomes
        // one line feed.
        QCOMPARE(find<LargeTextView>(viewer, QStringLiteral("Memo1"))->text(),
                 QStringLiteral("Einnahme: morgens 1 Tablette, nicht mit Milch.\nÄrztlich verordnet · Größe S\n"));
    }

    // A text file saved as UTF-8 shows as written, as in the program's other text view.
    void showsAUtf8TextFileAsWritten()
    {
        // Decoded as UTF-8 here but as Latin-1 in the rows above, so the viewer has to pick the
        // decoding from the bytes.
        const QByteArray text("Blutdruckmessger\xC3\xA4t: Batterien \xE2\x82\xAC 4,50\r\n");
        const qint32 id = store(QStringLiteral("GERAETE"), text, 2);
        TDocForm viewer;
        QVERIFY(viewer.LoadStoredDocument(viewersource::Geraete, id));
        QCOMPARE(find<LargeTextView>(viewer, QStringLiteral("Memo1"))->text(),
                 QStringLiteral("Blutdruckmessgerät: Batterien € 4,50\n"));
    }

    // A raw text file may begin with two bytes that pass for a zlib header ("x^" does);
    // a real stream that grows too large is refused whatever the source.
    void showsARawTextThatOnlyLooksDeflated_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Starts with `x^`, which `looksDeflated` accepts. Medication and device sources must fall
        // back to showing it as raw text.
        const QByteArray raw("x^2 + y^2: Abstand der Messpunkte\r\nGr\xF6\xDF" "e in mm\r\n");
        const QString text = QStringLiteral("x^2 + y^2: Abstand der Messpunkte\nGr\u00F6\u00DFe in mm\n");
        const QString damaged = QStringLiteral("Die gespeicherte Datei ist beschädigt und kann nicht angezeigt werden.");
        // 257 MiB of spaces at level 1 compress to a small stream that inflates 1 MiB past the 256
        // MB limit, so the refusal comes from the size cap, not from damage. The data function
        // itself allocates that much memory.
        const QByteArray bomb = zlibstream::deflated(QByteArray(257 * 1024 * 1024, ' '), 1);
        const QString tooLarge = QStringLiteral("Die gespeicherte Datei ist entpackt größer als 256 MB und wird nicht angezeigt.");
        QTest::newRow("medication") << int(viewersource::Arznei) << "ARZNEI" << raw << text << QString();
        QTest::newRow("medication editor") << int(viewersource::ArzneiEditor) << "ARZNEI" << raw << text << QString();
        QTest::newRow("device") << int(viewersource::Geraete) << "GERAETE" << raw << text << QString();
        QTest::newRow("device editor") << int(viewersource::GeraeteEditor) << "GERAETE" << raw << text << QString();
        // Literature is always inflated, so the same raw text there fails as a damaged stream.
        QTest::newRow("literature is always deflated") << int(viewersource::Literatur) << "LITERATUR" << raw << QString() << damaged;
        QTest::newRow("device, too large inflated") << int(viewersource::Geraete) << "GERAETE" << bomb << QString() << tooLarge;
    }
    void showsARawTextThatOnlyLooksDeflated()
    {
        QFETCH(int, source);
        QFETCH(QString, table);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // Makes sure every row really goes through the looks-deflated path; without it, a row
        // could pass by plain text handling.
        QVERIFY(zlibstream::looksDeflated(bytes));
        const qint32 id = store(table, bytes, 2);
        TDocForm viewer;
        // `LoadStoredDocument` must return true exactly for the rows that expect no message.
        QCOMPARE(viewer.LoadStoredDocument(source, id), message.isEmpty());
        QCOMPARE(find<LargeTextView>(viewer, QStringLiteral("Memo1"))->text(), shown);
        QCOMPARE((*m_dialogs)->messages(), message.isEmpty() ? QStringList() : QStringList { message });
    }

    void refusesWhatCannotBeShownAsADocument_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray stream = zlibstream::deflated(latin1Document());
        QTest::newRow("no document") << int(viewersource::Literatur) << QByteArray() << noFile;
        // Half the stream is cut off, so inflating ends early and the load must fail.
        QTest::newRow("stream cut short") << int(viewersource::Literatur) << stream.left(stream.size() / 2)
                                          << QStringLiteral("Die gespeicherte Datei ist beschädigt und kann nicht angezeigt werden.");
        QByteArray damaged = stream;
        // Flips bits at a third of the stream. The expected message relies on the inflater
        // noticing the change.
        damaged[damaged.size() / 3] = char(damaged[damaged.size() / 3] ^ 0x21);
        QTest::newRow("stream changed") << int(viewersource::Literatur) << damaged
                                        << QStringLiteral("Die gespeicherte Datei ist beschädigt und kann nicht angezeigt werden.");
        // The insurer source and source 0 are refused with no dialog, even though the stream is
        // valid.
        QTest::newRow("insurer source") << int(viewersource::Krankenkasse) << stream << QString();
        QTest::newRow("unknown source") << 0 << stream << QString();
    }
    void refusesWhatCannotBeShownAsADocument()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // All rows are stored in `LITERATUR`, so any refusal for other sources is decided by the
        // source alone.
        const qint32 id = store(QStringLiteral("LITERATUR"), bytes, 2);
        TDocForm viewer;
        QVERIFY(!viewer.LoadStoredDocument(source, id));
        QVERIFY(find<LargeTextView>(viewer, QStringLiteral("Memo1"))->text().isEmpty());
        QCOMPARE((*m_dialogs)->messages(), message.isEmpty() ? QStringList() : QStringList { message });
    }

    // `storedfile::show` chooses the window by kind: 3 opens `TViewForm` and 2 opens `TDocForm`.
    // The scripted steps run in order, one for each modal window opened. The first only records
    // the picture size; the second reads the text, then presses `SpeedButton1` and checks that the
    // window closed.
    void opensThePictureOrTheDocumentWindowByKind()
    {
        const qint32 picture = store(QStringLiteral("GERAETE"), encoded(testPicture(40, 30), "BMP"), 3);
        const qint32 document = store(QStringLiteral("GERAETE"), QByteArray("Bedienungsanleitung\r\n"), 2);
        QSize shownSize;
        QString shownDocument;
        (*m_modal)->then([&](QDialog& window) { shownSize = shownPicture(window).size(); });
        (*m_modal)->then([&](QDialog& window) {
            shownDocument = find<LargeTextView>(window, QStringLiteral("Memo1"))->text();
            press(window, QStringLiteral("SpeedButton1"));
            QVERIFY(!window.isVisible());
        });
        storedfile::show(nullptr, viewersource::Geraete, picture, 3);
        storedfile::show(nullptr, viewersource::Geraete, document, 2);
        QCOMPARE((*m_modal)->opened(), (QStringList { "TViewForm", "TDocForm" }));
        QCOMPARE(shownSize, QSize(40, 30));
        QCOMPARE(shownDocument, QStringLiteral("Bedienungsanleitung\n"));
        // Zero pending steps means both windows really opened and each step ran.
        QCOMPARE((*m_modal)->pendingSteps(), 0);
    }

    // The JPEG options depend on the file's content, not its `.bmp` name.
    void redrawsAJpegFileWithTheChosenOptions()
    {
        // Named as a bitmap: the content decides.
        const QString path = writeFile(m_files, QStringLiteral("knie.bmp"), encoded(testPicture(203, 121), "JPG"));
        TBildAnsehenForm viewer(path, title);
        QCOMPARE(viewer.objectName(), QStringLiteral("BildAnsehenForm"));
        QCOMPARE(viewer.windowTitle(), title);
        QCOMPARE(shownPicture(viewer).size(), QSize(203, 121));
        QVERIFY(optionsEnabled(viewer));

        QStringList captions;
        // The window title changes during redrawing; every caption is collected to check what it
        // showed along the way.
        connect(&viewer, &QWidget::windowTitleChanged, this, [&captions](const QString& caption) { captions << caption; });
        // At 1:4, 203 by 121 becomes 51 by 31: 50.75 and 30.25 both round up, so the scaled size
        // is the ceiling.
        QVERIFY(choose(viewer, QStringLiteral("ComboBox1"), QStringLiteral("1:4")));
        QVERIFY(choose(viewer, QStringLiteral("ComboBox3"), QStringLiteral("Grayscale")));
        QCOMPARE(shownPicture(viewer).size(), QSize(51, 31));
        QCOMPARE(shownPicture(viewer).format(), QImage::Format_Grayscale8);
        // Point 10,15 of the 1:4 picture comes from about 40,60 of the original, in the red half
        // below the black band.
        QVERIFY(qAbs(qGray(shownPicture(viewer).pixel(10, 15)) - qGray(red.rgb())) <= 16);
        // A percentage shows as the title while redrawing, and the form title is restored
        // afterwards.
        QVERIFY(captions.contains(QStringLiteral("100%")));
        QCOMPARE(viewer.windowTitle(), title);

        // The 8-bit option is set before RGB and then 1:8. At 1:8 the size is 26 by 16, because
        // 25.375 and 15.125 round up.
        QVERIFY(choose(viewer, QStringLiteral("ComboBox2"), QStringLiteral("8 bit")));
        QVERIFY(choose(viewer, QStringLiteral("ComboBox3"), QStringLiteral("RGB")));
        QVERIFY(choose(viewer, QStringLiteral("ComboBox1"), QStringLiteral("1:8")));
        const QImage& eightBit = shownPicture(viewer);
        QCOMPARE(eightBit.size(), QSize(26, 16));
        QCOMPARE(eightBit.format(), QImage::Format_Indexed8);
        QVERIFY(eightBit.colorCount() <= 256);
        // Point 20,10 comes from about 160,80 of the original, in the blue half. The palette
        // reduction allows a tolerance of 32.
        QVERIFY(near(eightBit.pixelColor(20, 10), blue, 32));
        QVERIFY(optionsEnabled(viewer));
        QVERIFY((*m_dialogs)->shown().isEmpty());
    }

    void showsOtherPictureFilesWithTheOptionsDisabled_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << QByteArray("BMP");
        QTest::newRow("PNG") << QByteArray("PNG");
        QTest::newRow("TIFF") << QByteArray("TIFF");
    }
    // Non-JPEG files are shown at full size with all three lists disabled.
    void showsOtherPictureFilesWithTheOptionsDisabled()
    {
        QFETCH(QByteArray, format);
        const QString path = writeFile(m_files, QStringLiteral("bild.") + QString::fromLatin1(format).toLower(),
                                       encoded(testPicture(90, 70), format.constData()));
        TBildAnsehenForm viewer(path, title);
        QCOMPARE(shownPicture(viewer).size(), QSize(90, 70));
        // Bitmap, PNG and TIFF are lossless here, so the sampled colour must be exactly red.
        QCOMPARE(shownPicture(viewer).pixelColor(20, 30), red);
        QVERIFY(!optionsEnabled(viewer));
        // The choice succeeds on the disabled list, yet the picture stays 90 by 70, so scaling is
        // ignored for these formats.
        QVERIFY(choose(viewer, QStringLiteral("ComboBox1"), QStringLiteral("1:2")));
        QCOMPARE(shownPicture(viewer).size(), QSize(90, 70));
        QVERIFY(!optionsEnabled(viewer));
        QVERIFY((*m_dialogs)->shown().isEmpty());
    }

    void warnsWhenThePictureFileCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // An empty name leaves the path on a file that is never written, and `.` points the viewer
        // at the folder itself.
        QTest::newRow("missing file") << QString() << QByteArray() << notFound;
        QTest::newRow("a folder") << QStringLiteral(".") << QByteArray() << notFound;
        // Files are written by name into the shared directory, so the two `befund.jpg` rows
        // overwrite each other.
        QTest::newRow("a text file") << QStringLiteral("befund.jpg") << QByteArray("kein Bild\r\n") << notFound;
        QTest::newRow("corrupt JPEG") << QStringLiteral("befund.jpg") << QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(3000, 'x')
                                      << QStringLiteral("Das JPEG-Bild ist beschädigt und kann nicht angezeigt werden.");
    }
    void warnsWhenThePictureFileCannotBeLoaded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString path = m_files.filePath(QStringLiteral("fehlt.jpg"));
        if (name == QLatin1String("."))
            path = m_files.path();
        else if (!name.isEmpty())
            path = writeFile(m_files, name, bytes);
        TBildAnsehenForm viewer(path, title);
        QCOMPARE((*m_dialogs)->messages(), QStringList { message });
        QCOMPARE(viewer.windowTitle(), title);
        QVERIFY(shownPicture(viewer).isNull());
        QVERIFY(!optionsEnabled(viewer));
        // No override cursor may remain after a failed load, so a wait cursor set while loading
        // must be undone on each error path.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The display is scaled to 1:8, yet the PDF must hold the picture at its full 400 by 300, read
    // again from the file.
    void printsTheFileAgainWithoutTheDisplayOptions()
    {
        const QString path = writeFile(m_files, QStringLiteral("knie.jpg"), encoded(testPicture(400, 300), "JPG"));
        const QString pdf = m_files.filePath(QStringLiteral("druck.pdf"));
        // The printer is shared, so its output goes to a PDF in the temporary folder for this
        // test.
        QPrinter& printer = sharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        TBildAnsehenForm viewer(path, title);
        QVERIFY(choose(viewer, QStringLiteral("ComboBox1"), QStringLiteral("1:8")));
        press(viewer, QStringLiteral("SpeedButton4"));
        // Clearing the file name keeps later users of the shared printer from writing into this
        // PDF.
        printer.setOutputFileName(QString());
        QVERIFY((*m_dialogs)->shown().isEmpty());

        // Needs the `pdfimages` tool on the path. A run longer than 30 seconds fails the test.
        QProcess list;
        list.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
        QVERIFY(list.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3); // two heading lines, one picture
        const QStringList picture = lines.last().simplified().split(QLatin1Char(' '));
        QCOMPARE(picture.value(3), QStringLiteral("400")); // width and height of the picture printed
        QCOMPARE(picture.value(4), QStringLiteral("300"));
    }

    // Each window is shown and its layout settled before checking, and every fault found is listed
    // in the failure message.
    void windowsAreLaidOutCleanly()
    {
        const QString path = writeFile(m_files, QStringLiteral("knie.jpg"), encoded(testPicture(120, 80), "JPG"));
        TBildAnsehenForm pictureFile(path, title);
        TDocForm document;
        TViewForm picture;
        for (QDialog* window : std::initializer_list<QDialog*> { &pictureFile, &document, &picture }) {
            window->show();
            testsupport::settleLayout(*window);
            const QStringList faults = testsupport::layoutFaults(*window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

private:
    // Inserts one row into the named table with the bytes and kind and returns the id the database
    // generated.
    qint32 store(const QString& table, const QByteArray& bytes, int kind)
    {
        static const QHash<QString, QString> inserts {
            { "ARZNEI", "insert into ARZNEI (NAME, BILD, BILDTYP) values ('Ibuprofen', :bytes, :kind) returning ANIDNR" },
            { "GERAETE", "insert into GERAETE (NAME, BILD, BILDTYP) values ('Blutdruckmesser', :bytes, :kind) returning GIDNR" },
            { "LITERATUR", "insert into LITERATUR (TITEL, TEXT, BILDTYP) values ('Ratgeber', :bytes, :kind) returning LTIDNR" },
        };
        db::Transaction& transaction = m_modules->module1().IBTransaction1;
        db::Query insert(transaction, inserts.value(table));
        // Empty bytes are bound as NULL, so the empty-content rows test a missing value, not a
        // zero-length one.
        insert.bind(QStringLiteral("bytes"), bytes.isEmpty() ? db::Value() : db::Value(bytes));
        insert.bind(QStringLiteral("kind"), kind);
        insert.execute();
        const qint32 id = qint32(insert.integer(0));
        // Commits while keeping the transaction open, so the viewers can read the new row through
        // the same data modules.
        transaction.commitRetaining();
        return id;
    }

    // Held in `std::optional` and `std::unique_ptr` so `init` and `cleanup` control construction
    // and destruction for each test function.
    std::optional<testsupport::TestDatabase> m_database;
    std::unique_ptr<DataModules> m_modules;
    std::optional<ScriptedDialogs::Guard> m_dialogs;
    std::optional<ScriptedModal::Guard> m_modal;
    // One temporary folder for the whole run; files written by the tests stay in it until the test
    // object is destroyed.
    QTemporaryDir m_files;
};

// Creates the application object that the widgets need and runs every private slot as a test, with
// `init` and `cleanup` around each one.
QTEST_MAIN(TestViewers)
#include "test_viewers.moc"
