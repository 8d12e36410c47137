/*
 * Passes each local HTML page through shownHelpPage with the given offers test; images, other
 * resources and non-local addresses load as in QTextBrowser.
 */
#include "HelpBrowser.h"

#include "HelpPages.h"

#include <QFile>
#include <QTextDocument>
#include <QUrl>

HelpBrowser::HelpBrowser(std::function<bool(const QString&)> offers, QWidget* parent)
    : QTextBrowser(parent)
    , m_offers(std::move(offers))
{
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::HtmlResource || !name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    QFile page(name.toLocalFile());
    // An unreadable page yields an empty QVariant.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return shownHelpPage(QString::fromUtf8(page.readAll()), m_offers);
}
