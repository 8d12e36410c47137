#pragma once

#include <QTextBrowser>
#include <functional>

// Shows the help pages with only the parts about windows the program has.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(std::function<bool(const QString&)> offers, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::function<bool(const QString&)> m_offers;
};
