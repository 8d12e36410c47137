/*
 * Builds a fixed-size dialog: a white raised panel holding the product picture, name, version,
 * platform line and web address, with an OK button below. On the first show, the fixed size is
 * scaled by the screen's pixels per inch over 96. A left-button release on the address label goes
 * through the event filter to Label3Click, which parses the label's text and hands only an http or
 * https address with a host to the opener, the desktop's by default.
 */
#include "app/about/TAboutBox.h"

#include "app/about/ProductPicture.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* label(const char* name, const QString& text, const QFont& font, const QColor& colour)
{
    auto* result = new QLabel(text);
    result->setObjectName(QLatin1String(name));
    // Plain text keeps a label's contents from being read as markup or links.
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(Qt::AlignCenter);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, colour);
    result->setPalette(palette);
    return result;
}

QFont boldFont(const QString& family, int pixels, bool underline = false)
{
    QFont result(family);
    result.setPixelSize(pixels);
    result.setBold(true);
    result.setUnderline(underline);
    return result;
}

// Only a web page is handed to the desktop: the label's text may have been changed, and
// anything else (a local file, a program) must not be started from here.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QFrame* panel()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    look::paintBackground(frame, Qt::white);
    return frame;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info über..."));
    look::paintBackground(this, look::editMode());

    QFrame* frame = panel();
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    // The picture is drawn at the label's fixed size, so the size is set first.
    image->setFixedSize(280, 142);
    image->setPixmap(productPicture(image->size()));

    auto* productName = label("ProductName", QStringLiteral("Ihr Salvoria"),
                              boldFont(QStringLiteral("Times New Roman"), 21), look::navy());
    auto* version = label("Version", QStringLiteral("Version 1.5.1.170106"), boldFont(QStringLiteral("Arial"), 13),
                          Qt::black);
    auto* platform = label("Label1", QStringLiteral("für Windows 2000/XP"), boldFont(QStringLiteral("Arial"), 13),
                           Qt::red);
    m_webAddress = label("Label3", QStringLiteral("https://www.salvoria.de"),
                         boldFont(QStringLiteral("Arial"), 13, true), Qt::blue);
    m_webAddress->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so clicks reach Label3Click through this filter.
    m_webAddress->installEventFilter(this);

    auto* panelLayout = new QVBoxLayout(frame);
    panelLayout->setContentsMargins(16, 20, 16, 20);
    panelLayout->addWidget(image, 0, Qt::AlignHCenter);
    panelLayout->addSpacing(16);
    panelLayout->addWidget(productName);
    panelLayout->addSpacing(8);
    panelLayout->addWidget(version);
    panelLayout->addWidget(platform);
    panelLayout->addStretch();
    panelLayout->addWidget(m_webAddress);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setToolTip(QStringLiteral("Fenster schließen"));
    ok->setStatusTip(QStringLiteral("Fenster schließen"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->addWidget(frame, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Sized for 96 pixels per inch; showEvent scales it.
    setFixedSize(408, 425);
    // Each restore removes one override cursor, so the loop clears all that are stacked.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TAboutBox::setScreenPpi(int ppi)
{
    m_ppi = ppi;
}

void TAboutBox::setUrlOpener(UrlOpener opener)
{
    m_openUrl = std::move(opener);
}

int TAboutBox::screenPpi() const
{
    // A value given through setScreenPpi wins over any screen.
    if (m_ppi)
        return *m_ppi;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without a screen of its own, the dialog asks the primary one; with none at all it returns
    // 96, which leaves the size as it is.
    return screen ? qRound(screen->logicalDotsPerInch()) : kDesignPpi;
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Only the first show scales; doing it on each show would grow the dialog every time. At 144
    // ppi, 408 x 425 becomes 612 x 637, with the integer division dropping the half.
    if (!m_adapted) {
        const int ppi = screenPpi();
        if (ppi != kDesignPpi)
            setFixedSize(width() * ppi / kDesignPpi, height() * ppi / kDesignPpi);
        m_adapted = true;
    }
    QDialog::showEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts; returning true keeps it from the label.
    if (watched == m_webAddress && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label3Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Label3Click()
{
    // In strict mode a malformed text gives an invalid URL, which isWebAddress refuses; the
    // opener's result is not used.
    const QUrl url(m_webAddress->text().trimmed(), QUrl::StrictMode);
    if (isWebAddress(url))
        m_openUrl(url);
}
