#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QUrl;

// The about box "Info über...": product picture, name, version and the web address.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit TAboutBox(QWidget* parent = nullptr);

    // The pixels per inch to adapt to instead of the screen's (tests, odd screens).
    void setScreenPpi(int ppi);
    // Who opens the web address; the desktop's browser unless replaced.
    void setUrlOpener(UrlOpener opener);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label3Click();
    int screenPpi() const;

    static constexpr int kDesignPpi = 96;
    std::optional<int> m_ppi;
    bool m_adapted = false;
    QLabel* m_webAddress = nullptr;
    UrlOpener m_openUrl;
};
