/*
 * Builds the help window: a tool strip with close, back and forward buttons above a HelpBrowser
 * whose offers test asks the given command table. The constructor opens Doku/GB.html from the
 * program folder, or an explanatory page when that file is missing, and shows the window
 * maximised. The lambda captures the command table by reference, so the table must outlive the
 * window.
 */
#include "app/help/THilfeInhaltForm.h"

#include "app/help/HelpBrowser.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton* speedButton(const char* name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(text);
    button->setStatusTip(text);
    button->setIcon(button->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

THilfeInhaltForm::THilfeInhaltForm(const QString& programDir, const CommandTable& commands, QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HilfeInhaltForm"));
    setWindowTitle(QStringLiteral("Hilfeinhalt"));

    auto* tools = new QFrame;
    tools->setObjectName(QStringLiteral("Panel1"));
    tools->setFixedHeight(33);
    look::paintBackground(tools, look::editMode());
    auto* schliessen = speedButton("SpeedButton1", QStringLiteral("Fenster schließen"), QStyle::SP_DialogCloseButton);
    auto* zurueck = speedButton("SpeedButton2", QStringLiteral("Zurück"), QStyle::SP_ArrowBack);
    auto* vor = speedButton("SpeedButton3", QStringLiteral("Vor"), QStyle::SP_ArrowForward);
    auto* toolLayout = new QHBoxLayout(tools);
    toolLayout->setContentsMargins(4, 2, 4, 2);
    toolLayout->addWidget(schliessen);
    toolLayout->addWidget(zurueck);
    toolLayout->addWidget(vor);
    toolLayout->addStretch();

    m_browser = new HelpBrowser([&commands](const QString& name) { return commands.offers(name); });
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->document()->setDocumentMargin(12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_browser, 1);

    // Closing goes through accept(), so exec() reports Accepted.
    connect(schliessen, &QToolButton::clicked, this, &QDialog::accept);
    connect(zurueck, &QToolButton::clicked, this, &THilfeInhaltForm::SpeedButton2Click);
    connect(vor, &QToolButton::clicked, this, &THilfeInhaltForm::SpeedButton3Click);

    resize(1010, 708);
    look::scaleToScreen(this);
    // Maximised after the resize, so the size set above applies when the user restores the window
    // from maximised.
    setWindowState(windowState() | Qt::WindowMaximized);

    const QString page = startPage(programDir);
    // Only an existing regular file is opened; a missing file, or a folder of that name, gets the
    // explanatory page instead of an empty browser.
    if (QFileInfo(page).isFile())
        m_browser->setSource(QUrl::fromLocalFile(page));
    else
        showMissingPage(page);
    // Pops every override cursor, however many were pushed, so a wait cursor set before the help
    // was opened does not stay over the window.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QString THilfeInhaltForm::startPage(const QString& programDir)
{
    return QDir(programDir).absoluteFilePath(QStringLiteral("Doku/GB.html"));
}

QTextBrowser* THilfeInhaltForm::browser() const
{
    return m_browser;
}

void THilfeInhaltForm::showMissingPage(const QString& path)
{
    // The path is escaped, so characters such as & or < show as text and not as markup.
    m_browser->setHtml(QStringLiteral("<h2>Die Hilfe ist nicht verfügbar</h2>"
                                      "<p>Die Hilfeseite wurde nicht gefunden:</p><p><tt>%1</tt></p>"
                                      "<p>Bitte installieren Sie das Programm erneut oder kopieren Sie den "
                                      "Ordner „Doku“ in den Programmordner.</p>")
                           .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
}

// Without an earlier or later page the buttons reload the current one.
void THilfeInhaltForm::SpeedButton2Click()
{
    if (m_browser->isBackwardAvailable())
        m_browser->backward();
    else
        m_browser->reload();
}

// Same rule as the back button, for the later page.
void THilfeInhaltForm::SpeedButton3Click()
{
    if (m_browser->isForwardAvailable())
        m_browser->forward();
    else
        m_browser->reload();
}
