/*
 * Tests the zlib helpers: deflated compresses, inflated decompresses under a byte limit and
 * returns either the bytes or a Refusal with a reason, and looksDeflated judges from the first
 * bytes whether data is a zlib stream. Round trips must give back the exact input. Streams that
 * grow past the limit, or that are cut, altered or carry a wrong checksum, must be refused, and
 * plain text must not pass as deflated.
 */
#include "core/ZlibStream.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Text as the documents hold it: Latin-1 lines ending in CR LF.
QByteArray document(int lines)
{
    QByteArray text;
    for (int line = 1; line <= lines; ++line)
        text += "Zeile " + QByteArray::number(line) + ": Gr\xFC\xDF" "e aus M\xFCnchen, \xC4rztin \xD6zt\xFCrk\r\n";
    return text;
}

QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool refused(const std::variant<QByteArray, zlibstream::Refusal>& result)
{
    // A refusal only counts when it also gives a reason.
    return std::holds_alternative<zlibstream::Refusal>(result)
        && !std::get<zlibstream::Refusal>(result).reason.isEmpty();
}

} // namespace

// Stored documents are zlib streams; reading one must never trust it.
class TestZlibStream : public QObject {
    Q_OBJECT

private slots:
    void inflatesToTheExactBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one line") << document(1);
        QTest::newRow("many pieces of output") << document(20000);
        QTest::newRow("incompressible") << noise(300000);
    }
    void inflatesToTheExactBytes()
    {
        QFETCH(QByteArray, bytes);
        // The limit is exactly the input's size, so output of precisely the limit must still be
        // accepted; the empty row tests a limit of 0.
        const auto result = zlibstream::inflated(zlibstream::deflated(bytes), bytes.size());
        QVERIFY(std::holds_alternative<QByteArray>(result));
        QCOMPARE(std::get<QByteArray>(result), bytes);
    }

    void refusesAStreamThatGrowsBeyondTheLimit()
    {
        // 64 MB of zeros deflate to a few kilobytes: a bomb for a limit of 1 MB.
        const QByteArray bomb = zlibstream::deflated(QByteArray(64 * 1024 * 1024, '\0'));
        QVERIFY(bomb.size() < 200 * 1024);
        const auto result = zlibstream::inflated(bomb, 1024 * 1024);
        QVERIFY(refused(result));
        QVERIFY(std::get<zlibstream::Refusal>(result).reason.contains(QLatin1String("1 MB")));

        const QByteArray text = document(1000);
        // One byte under the real size is enough for a refusal: 1000 lines inflate to text.size()
        // bytes, and a limit of text.size() - 1 fails.
        QVERIFY(refused(zlibstream::inflated(zlibstream::deflated(text), text.size() - 1)));
    }

    void refusesADamagedStream_data()
    {
        QTest::addColumn<QByteArray>("stream");
        const QByteArray whole = zlibstream::deflated(document(500));
        QTest::newRow("cut after the header") << whole.left(2);
        QTest::newRow("cut in the middle") << whole.left(whole.size() / 2);
        // A zlib stream ends in a four-byte Adler-32 checksum, which this row cuts off.
        QTest::newRow("cut before the checksum") << whole.left(whole.size() - 4);
        QByteArray flipped = whole;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
        QTest::newRow("a byte changed") << flipped;
        QByteArray wrongSum = whole;
        wrongSum[wrongSum.size() - 1] = char(wrongSum[wrongSum.size() - 1] ^ 1);
        QTest::newRow("wrong checksum") << wrongSum;
        QTest::newRow("header, then noise") << QByteArray("\x78\x9c", 2) + noise(4096);
    }
    void refusesADamagedStream()
    {
        QFETCH(QByteArray, stream);
        // The limit lies far above the content of any of these streams, so a refusal can only come
        // from the damage.
        QVERIFY(refused(zlibstream::inflated(stream, 64 * 1024 * 1024)));
    }

    void looksDeflated_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("deflated");
        QTest::newRow("stream, level 9") << zlibstream::deflated(document(3), 9) << true;
        QTest::newRow("stream, level 1") << zlibstream::deflated(document(3), 1) << true;
        // Level 0 stores the data uncompressed, but the stream still starts with a zlib header, so
        // it must be recognized too.
        QTest::newRow("stream, stored") << zlibstream::deflated(document(3), 0) << true;
        QTest::newRow("text") << document(3) << false;
        QTest::newRow("text with umlaut first") << QByteArray("\xC4rztliche Hinweise\r\n") << false;
        // A single byte is too short to hold the two-byte header and is never taken for a stream.
        QTest::newRow("one byte") << QByteArray("\x78", 1) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("deflate header with a wrong check") << QByteArray("\x78\x9d", 2) << false;
        QTest::newRow("method other than deflate") << QByteArray("\x79\x18", 2) << false;
        QTest::newRow("window larger than deflate allows") << QByteArray("\x88\x1c", 2) << false;
    }
    void looksDeflated()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, deflated);
        QCOMPARE(zlibstream::looksDeflated(bytes), deflated);
    }
};

QTEST_GUILESS_MAIN(TestZlibStream)
#include "test_zlib_stream.moc"
