/*
 * Shows one picture file from disk in a modal dialog with a panel to close, print and change JPEG
 * decoding options. The constructor builds the panel, view and option lists, connects them, then
 * loads the picture once. A JPEG file's bytes are kept in m_jpeg, so each change of scale, pixel
 * format or colour decodes them again through showJpeg. Other formats are decoded once by Qt's
 * readers and leave the option lists disabled. Printing reads and decodes the file afresh,
 * independent of what is on screen.
 */
#include "TBildAnsehenForm.h"

#include "families/ListFrame.h"
#include "widgets/Dialogs.h"
#include "widgets/JpegDecoder.h"
#include "widgets/Look.h"
#include "widgets/PicturePrint.h"
#include "widgets/PictureView.h"
#include "widgets/SharedPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// Also shown for a file of unknown format, so the user sees the same text in both cases.
const QString notFound = QStringLiteral("Die Grafik konnte nicht gefunden werden!");

// Picture files beyond this size are not read into memory at all.
constexpr qint64 fileLimit = 512LL * 1024 * 1024;

// The bytes of a regular file only: a path is never taken as a device, a folder or a URL.
std::optional<QByteArray> readPictureFile(const QString& path)
{
    const QFileInfo info(path);
    // An empty path is rejected explicitly. A file over 536870912 bytes (512 MiB) also yields
    // nullopt, which every caller reports as not found.
    if (path.isEmpty() || !info.isFile() || info.size() > fileLimit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// JPEG by its content, whatever the file is called; anything else through Qt's readers.
picture::Result decodePicture(const QByteArray& bytes, const jpeg::Options& options = {},
                              const jpeg::Progress& progress = {})
{
    // Used only by printing, with default options and no progress callback.
    if (jpeg::looksLikeJpeg(bytes))
        return jpeg::decode(bytes, options, progress);
    return picture::readImage(bytes);
}

QComboBox* optionList(const char* name, const QStringList& entries, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    // This runs before the constructor connects the lists, so filling them never triggers
    // SetJPEGOptions.
    list->setCurrentIndex(0);
    return list;
}

class WaitCursor {
public:
    // Sets the busy cursor for its scope. Restoring it in the destructor keeps Qt's
    // override-cursor stack balanced on every exit path.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TBildAnsehenForm::TBildAnsehenForm(const QString& bildDatei, const QString& bildTitel, QWidget* parent)
    : QDialog(parent)
    , m_bildDatei(bildDatei)
    , m_bildTitel(bildTitel)
{
    setObjectName(QStringLiteral("BildAnsehenForm"));
    setWindowTitle(m_bildTitel);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    look::paintBackground(panel, look::editMode());
    auto* close = makeToolButton("SpeedButton1", QStringLiteral("Fenster schließen"), QStyle::SP_DialogCloseButton, panel);
    auto* print = makeToolButton("SpeedButton4", QStringLiteral("Bild drucken"), QStyle::SP_FileDialogDetailedView, panel);
    m_scale = optionList("ComboBox1", { QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8") }, panel);
    m_pixelFormat = optionList("ComboBox2", { QStringLiteral("24 bit"), QStringLiteral("8 bit") }, panel);
    m_colour = optionList("ComboBox3", { QStringLiteral("RGB"), QStringLiteral("Grayscale") }, panel);

    auto* bar = new QHBoxLayout(panel);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(close);
    bar->addWidget(print);
    const std::pair<const char*, QComboBox*> captioned[] = {
        { "Skalierung", m_scale }, { "Pixel Format", m_pixelFormat }, { "Color/Graustufen", m_colour } };
    for (const auto& [caption, list] : captioned) {
        auto* label = new QLabel(QString::fromUtf8(caption), panel);
        label->setBuddy(list);
        bar->addSpacing(12);
        bar->addWidget(label);
        bar->addWidget(list);
    }
    bar->addStretch();

    m_view = new PictureView(this);
    m_view->setObjectName(QStringLiteral("ScrollBox1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_view, 1);

    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    connect(print, &QToolButton::clicked, this, &TBildAnsehenForm::SpeedButton4Click);
    // All three lists share one slot, so changing any of them re-decodes with the current values
    // of all three.
    for (QComboBox* list : { m_scale, m_pixelFormat, m_colour })
        connect(list, &QComboBox::currentIndexChanged, this, &TBildAnsehenForm::SetJPEGOptions);

    resize(800, 600);
    look::scaleToScreen(this);
    // Loading runs inside the constructor, so any warning appears before the dialog itself is
    // shown.
    loadPicture();
}

void TBildAnsehenForm::loadPicture()
{
    {
        // The wait cursor covers reading, decoding and any warning. It is restored when this inner
        // block ends, before the lists are enabled.
        const WaitCursor wait;
        const std::optional<QByteArray> bytes = readPictureFile(m_bildDatei);
        if (!bytes) {
            dialogs::warning(this, notFound);
        } else if (jpeg::looksLikeJpeg(*bytes)) {
            m_jpeg = *bytes;
            showJpeg();
        } else {
            const picture::Result decoded = picture::readImage(*bytes);
            if (const auto* image = std::get_if<QImage>(&decoded))
                m_view->setPicture(*image);
            else
                warnRefused(std::get<picture::Refusal>(decoded));
        }
    }
    // Enabled only while m_jpeg holds bytes. showJpeg clears them after any decoding failure other
    // than TooLarge.
    for (QComboBox* list : { m_scale, m_pixelFormat, m_colour })
        list->setEnabled(!m_jpeg.isEmpty());
}

// A file of a kind no reader knows counts as not found, as it always has.
void TBildAnsehenForm::warnRefused(const picture::Refusal& refusal)
{
    dialogs::warning(this, refusal.cause == picture::Refusal::UnknownFormat ? notFound : refusal.reason);
}

void TBildAnsehenForm::showJpeg()
{
    jpeg::Options options;
    // The scale list's index is the exponent: "1:4" is index 2, giving 1 << 2 = 4; "1:8" gives 8.
    options.scaleDenominator = 1 << m_scale->currentIndex();
    options.eightBit = m_pixelFormat->currentIndex() == 1;
    options.grayscale = m_colour->currentIndex() == 1;
    // The caption is reset to the title before and after decoding. In between, the callback writes
    // the percent, for example 57 becomes "57%".
    ProgressUpdate(-1);
    auto decoded = jpeg::decode(m_jpeg, options, [this](int percent) { ProgressUpdate(percent); });
    ProgressUpdate(-1);
    if (auto* image = std::get_if<QImage>(&decoded)) {
        m_view->setPicture(*image);
        return;
    }
    const picture::Refusal& refusal = std::get<picture::Refusal>(decoded);
    // The view is emptied so no picture decoded with earlier options stays beside the warning.
    m_view->clear();
    warnRefused(refusal);
    // Only a smaller scale can help a picture too large; one that cannot be decoded stays away.
    if (refusal.cause != picture::Refusal::TooLarge)
        m_jpeg.clear();
}

// Runs on any list change. With m_jpeg already empty, it only disables the lists.
void TBildAnsehenForm::SetJPEGOptions()
{
    if (!m_jpeg.isEmpty()) {
        const WaitCursor wait;
        showJpeg();
    }
    for (QComboBox* list : { m_scale, m_pixelFormat, m_colour })
        list->setEnabled(!m_jpeg.isEmpty());
}

// Below zero: decoding starts or ends, and the caption is the title again.
void TBildAnsehenForm::ProgressUpdate(int percent)
{
    setWindowTitle(percent < 0 ? m_bildTitel : QString::asprintf("%d%%", percent));
}

void TBildAnsehenForm::SpeedButton4Click()
{
    // The file is read again from disk, so a file removed since opening reports not found. The
    // on-screen scale and colour options do not apply to the print.
    const std::optional<QByteArray> bytes = readPictureFile(m_bildDatei);
    if (!bytes) {
        dialogs::warning(this, notFound);
        return;
    }
    const picture::Result decoded = decodePicture(*bytes);
    if (const auto* refusal = std::get_if<picture::Refusal>(&decoded)) {
        warnRefused(*refusal);
        return;
    }
    // sharedPrinter supplies the printer. A false result leads only to the message; nothing is
    // retried.
    if (!pictureprint::print(sharedPrinter(), std::get<QImage>(decoded)))
        dialogs::message(this, QStringLiteral("Der Drucker konnte nicht angesprochen werden; das Bild wurde nicht gedruckt."));
}
