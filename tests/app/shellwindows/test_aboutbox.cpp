/*
 * Checks the about dialog through its public hooks: an injected screen ppi, a replaceable URL
 * opener that records clicks instead of launching a browser, and child widgets looked up by object
 * name. Each test builds its own box.
 */
#include "app/about/TAboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    void adaptsToTheScreenOnceOnFirstShow_data();
    void adaptsToTheScreenOnceOnFirstShow();
    void eachNewBoxAdaptsOnce();
    void webAddressOpensOnlyWebPages_data();
    void webAddressOpensOnlyWebPages();
    void okClosesTheBox();
};

void TestAboutBox::adaptsToTheScreenOnceOnFirstShow_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("design resolution") << 96 << QSize(408, 425);
    QTest::newRow("120 ppi") << 120 << QSize(510, 531);
    QTest::newRow("144 ppi") << 144 << QSize(612, 637);
}

void TestAboutBox::adaptsToTheScreenOnceOnFirstShow()
{
    QFETCH(int, ppi);
    QFETCH(QSize, expected);
    TAboutBox box;
    box.setScreenPpi(ppi);
    QCOMPARE(box.size(), QSize(408, 425));
    box.show();
    QCOMPARE(box.size(), expected);
    // A second show must not scale again, which would turn a width of 510 into 637 at 120 ppi.
    box.hide();
    box.show();
    QCOMPARE(box.size(), expected);
}

void TestAboutBox::eachNewBoxAdaptsOnce()
{
    // Each new box starts from the design size, so the one-time scaling is kept per box.
    for (int opening = 0; opening < 2; ++opening) {
        TAboutBox box;
        box.setScreenPpi(120);
        box.show();
        QCOMPARE(box.size(), QSize(510, 531));
    }
}

void TestAboutBox::webAddressOpensOnlyWebPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");

    // An empty text keeps the label's own address. Only http or https addresses with a host are
    // opened, and QUrl writes the scheme in lower case.
    QTest::newRow("the product's address") << QString() << "https://www.salvoria.de";
    QTest::newRow("plain http") << "http://example.org/hilfe" << "http://example.org/hilfe";
    QTest::newRow("scheme in capitals") << "HTTPS://example.org" << "https://example.org";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("program") << "/usr/bin/xterm" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("no scheme") << "www.salvoria.de" << "";
    QTest::newRow("no host") << "https://" << "";
}

void TestAboutBox::webAddressOpensOnlyWebPages()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    TAboutBox box;
    QStringList openedUrls;
    // Returning true reports the open as successful.
    box.setUrlOpener([&openedUrls](const QUrl& url) {
        openedUrls << url.toString();
        return true;
    });
    auto* label = box.findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY(label);
    if (!text.isEmpty())
        label->setText(text);
    box.show();
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(openedUrls, opened.isEmpty() ? QStringList{} : QStringList{opened});
    QVERIFY(box.isVisible());
}

void TestAboutBox::okClosesTheBox()
{
    TAboutBox box;
    box.show();
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    // OK must be the default button, so Enter accepts just as a click does.
    QVERIFY(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
