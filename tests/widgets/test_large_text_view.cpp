/*
 * Drives a LargeTextView offscreen to check how raw bytes become lines, how keyboard and mouse
 * select and copy text, and how the view scrolls vertically by lines and horizontally to the
 * widest line. Each test gets a new 400 by 300 view from init, exposed before use so that grabs of
 * its viewport show what it paints, and discarded in cleanup. The helpers read that painting back:
 * paints scans every pixel of a viewport grab, and pointIn turns a line and a text offset into a
 * viewport point.
 */
#include "widgets/LargeTextView.h"

#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

namespace {

// The view leaves this many pixels around the text.
constexpr int margin = 4;

// Whether any pixel painted in the view is one the test looks for.
bool paints(LargeTextView& view, const std::function<bool(QColor)>& wanted)
{
    const QImage painted = view.viewport()->grab().toImage();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (wanted(painted.pixelColor(x, y)))
                return true;
    return false;
}

// Anything darker than the background: text in the default palette.
bool showsText(LargeTextView& view)
{
    return paints(view, [](QColor colour) { return qGray(colour.rgb()) < 128; });
}

bool showsSelection(LargeTextView& view)
{
    const QColor highlight = view.palette().color(QPalette::Highlight);
    return paints(view, [&highlight](QColor colour) { return colour == highlight; });
}

QPoint pointIn(const LargeTextView& view, int line, qreal x)
{
    const int height = view.fontMetrics().lineSpacing();
    return QPoint(margin + qRound(x) + 1, margin + line * height + height / 2);
}

} // namespace

// The read-only view of long texts, shown offscreen and used with keys and mouse.
class TestLargeTextView : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh view per test, so selection, scrolling and text never carry over from one test
        // to the next.
        m_view.emplace();
        m_view->resize(400, 300);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }
    void cleanup() { m_view.reset(); }

    void splitsTheTextIntoLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("eins\r\nzwei\r\ndrei") << QStringList { "eins", "zwei", "drei" };
        // A line end at the very end of the bytes still starts one more, empty line.
        QTest::newRow("LF, ending in one") << QByteArray("eins\nzwei\n") << QStringList { "eins", "zwei", "" };
        QTest::newRow("lone CR") << QByteArray("eins\rzwei") << QStringList { "eins", "zwei" };
        QTest::newRow("CR at the very end") << QByteArray("eins\r") << QStringList { "eins", "" };
        // A lone CR followed by CR LF counts as two line ends, not one.
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList { "a", "", "b" };
        // LF then CR is two line ends; only CR directly followed by LF is taken as a single one.
        QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList { "a", "", "b" };
        QTest::newRow("all three, empty lines") << QByteArray("a\r\n\r\nb\rc\n\nd")
                                                << QStringList { "a", "", "b", "c", "", "d" };
        QTest::newRow("no line end") << QByteArray("nur eine Zeile") << QStringList { "nur eine Zeile" };
        // Even no bytes give one empty line, so lineCount is not zero here.
        QTest::newRow("empty text") << QByteArray() << QStringList { "" };
        // The expected lines show the encoding being chosen from the bytes themselves, since
        // setTextFile gets no hint about it.
        QTest::newRow("Latin-1") << QByteArray("\xE4rger \xFC\xDF\r\n\xA7 5 \xB7 \xC4\xD6\xDC")
                                 << QStringList { QStringLiteral("ärger üß"), QStringLiteral("§ 5 · ÄÖÜ") };
        QTest::newRow("UTF-8") << QByteArray("Blutdruckmessger\xC3\xA4t\r\n20 \xE2\x82\xAC \xF0\x9F\x98\x80")
                               << QStringList { QStringLiteral("Blutdruckmessgerät"), QStringLiteral("20 € 😀") };
        // The literal is split before "e" because a C++ hex escape takes every following hex
        // digit, so the "e" would otherwise join the escape; the byte order mark must not appear
        // in the first line.
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e")
                                                    << QStringList { QStringLiteral("Größe") };
    }
    void splitsTheTextIntoLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        m_view->setTextFile(bytes);
        QCOMPARE(m_view->lineCount(), lines.size());
        for (qsizetype index = 0; index < lines.size(); ++index)
            QCOMPARE(m_view->line(index), lines[index]);
        // text() joins the lines with LF, whatever the original line ends were.
        QCOMPARE(m_view->text(), lines.join(QLatin1Char('\n')));
    }

    void copiesAllOfTheTextSelected()
    {
        // Priming the clipboard shows whether Ctrl+C without a selection leaves it alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        m_view->setTextFile(QByteArray("Beipackzettel\r\n\r\nGr\xF6\xDF" "e: 5 mg\rEnde\n"));
        QTest::keyClick(&*m_view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher")); // nothing selected yet
        QVERIFY(!showsSelection(*m_view));
        QTest::keyClick(&*m_view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(showsSelection(*m_view));
        QTest::keyClick(&*m_view, Qt::Key_C, Qt::ControlModifier);
        // Every kind of line end comes back as LF, and the trailing LF stays because the text ends
        // with an empty line.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Beipackzettel\n\nGröße: 5 mg\nEnde\n"));
    }

    void selectsWithTheMouse()
    {
        m_view->setTextFile(QByteArray("ABCDEFGHIJ\r\nzweite Zeile\r\ndritte Zeile\r\nvierte"));
        const QFontMetricsF metrics(m_view->font());
        QWidget* area = m_view->viewport();
        // Press just right of a character boundary and drag to just right of another.
        QTest::mousePress(area, Qt::LeftButton, {}, pointIn(*m_view, 0, metrics.horizontalAdvance(QStringLiteral("ABC"))));
        QTest::mouseMove(area, pointIn(*m_view, 0, metrics.horizontalAdvance(QStringLiteral("ABCDEFG"))));
        QTest::mouseRelease(area, Qt::LeftButton, {}, pointIn(*m_view, 0, metrics.horizontalAdvance(QStringLiteral("ABCDEFG"))));
        QCOMPARE(m_view->selectedText(), QStringLiteral("DEFG"));

        // From the start of the second line, Shift+click right of the third line's end.
        QTest::mouseClick(area, Qt::LeftButton, {}, pointIn(*m_view, 1, -margin));
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, pointIn(*m_view, 2, 300));
        QCOMPARE(m_view->selectedText(), QStringLiteral("zweite Zeile\ndritte Zeile"));
        // Below the last line is the text's end.
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, pointIn(*m_view, 40, 0));
        QCOMPARE(m_view->selectedText(), QStringLiteral("zweite Zeile\ndritte Zeile\nvierte"));
    }

    void scrollsToTheLastLineAndBack()
    {
        // Empty lines but the last: only there is anything painted.
        m_view->setTextFile(QByteArray(300, '\n') + "MMMMMMMMMMMMMMMMMMMM");
        QCOMPARE(m_view->firstVisibleLine(), 0);
        QVERIFY(!showsText(*m_view));

        // Down moves the first visible line by one.
        QTest::keyClick(&*m_view, Qt::Key_Down);
        QCOMPARE(m_view->firstVisibleLine(), 1);
        QTest::keyClick(&*m_view, Qt::Key_PageDown);
        const int page = m_view->verticalScrollBar()->pageStep();
        QVERIFY(page > 5);
        // PageDown moves by the scroll bar's page step, which is counted in lines.
        QCOMPARE(m_view->firstVisibleLine(), 1 + page);

        QTest::keyClick(&*m_view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(m_view->firstVisibleLine(), 301 - page);
        QVERIFY(showsText(*m_view));

        QTest::keyClick(&*m_view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(m_view->firstVisibleLine(), 0);
        QVERIFY(!showsText(*m_view));
    }

    void reachesTheRightEndOfTheWidestLine()
    {
        // More characters in the first line, but the second is wider in a proportional font.
        m_view->setTextFile(QByteArray(120, 'i') + "\n" + QByteArray(100, 'W'));
        const qreal widest = QFontMetricsF(m_view->font()).horizontalAdvance(QString(100, QLatin1Char('W')));
        QVERIFY(widest > QFontMetricsF(m_view->font()).horizontalAdvance(QString(120, QLatin1Char('i'))));
        QVERIFY(showsText(*m_view)); // paints both lines, measuring the second

        QTest::keyClick(&*m_view, Qt::Key_End);
        QScrollBar* horizontal = m_view->horizontalScrollBar();
        QCOMPARE(horizontal->value(), horizontal->maximum());
        // The scroll range plus the visible width must reach the widest line's right end plus the
        // margin, so no part of that line stays hidden.
        QVERIFY(horizontal->maximum() + m_view->viewport()->width() >= widest + margin);
        QTest::keyClick(&*m_view, Qt::Key_Home);
        QCOMPARE(horizontal->value(), 0);
    }

private:
    // Held in std::optional so that init and cleanup create and destroy the view in place.
    std::optional<LargeTextView> m_view;
};

QTEST_MAIN(TestLargeTextView)
#include "test_large_text_view.moc"
