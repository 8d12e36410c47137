/*
 * Packs a row's cells side by side into one byte array and reads them back: each cell is a kind
 * byte followed by that kind's payload, written by the packedrow append functions and decoded by
 * readCell. Texts carry a byte length in seven-bit groups; numbers, dates and times are copied raw
 * in the machine's byte order. No offsets are stored, so cell() and withEntered() step over every
 * earlier cell. A PackedCell's bytes point into the row's own buffer and hold only while that
 * array is alive and unchanged.
 */
#include "PackedRow.h"

#include "data/firebird/Value.h"

#include <cstring>
#include <type_traits>

namespace {

using Kind = PackedCell::Kind;

template <typename T>
void appendRaw(QByteArray& row, T value)
{
    // The value's bytes as they lie in memory. readRaw must read back exactly the same type, or
    // every later cell in the row is read out of step.
    row.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof value));
}

template <typename T>
T readRaw(const char*& at)
{
    T value;
    // memcpy rather than a pointer cast, since a payload starts at any byte offset behind its kind
    // byte or length.
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void appendKind(QByteArray& row, Kind kind)
{
    row.append(char(kind));
}

// Seven bits a byte, so the usual short text needs one length byte.
void appendLength(QByteArray& row, quint64 length)
{
    // Low groups come first, and the top bit marks that another byte follows. 300 is written as
    // 0xAC (44 with the top bit set) and then 0x02; any length below 128 takes a single byte.
    while (length >= 0x80) {
        row.append(char(0x80 | (length & 0x7f)));
        length >>= 7;
    }
    row.append(char(length));
}

qsizetype readLength(const char*& at)
{
    quint64 length = 0;
    // The reverse of appendLength: 0xAC then 0x02 gives 44 + (2 << 7) = 300, and the first byte
    // without its top bit ends the length.
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        length |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return qsizetype(length);
    }
}

bool fitsLatin1(const QString& text)
{
    // A UTF-16 unit up to 0xff is one Latin-1 byte. Any higher unit, including each half of a
    // surrogate pair, sends the whole text to UTF-16.
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

void appendUtf16(QByteArray& row, Kind kind, const QString& text)
{
    appendKind(row, kind);
    // The length counts bytes, not characters, so readCell skips all three text kinds the same
    // way; text() halves it back.
    appendLength(row, quint64(text.size()) * sizeof(char16_t));
    row.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

// Reads the cell at `at` and moves `at` past it.
PackedCell readCell(const char*& at)
{
    PackedCell cell;
    // The kind byte decides the payload width that follows, and each width here has to match its
    // append function.
    cell.kind = Kind(quint8(*at++));
    switch (cell.kind) {
    case Kind::Null:
        break;
    case Kind::Latin1:
    case Kind::Utf16:
    case Kind::Entered:
        cell.size = readLength(at);
        cell.bytes = at;
        at += cell.size;
        break;
    case Kind::Integer:
        cell.integer = readRaw<qint64>(at);
        break;
    case Kind::Decimal:
        cell.scaleOrMsecs = readRaw<qint8>(at);
        cell.integer = readRaw<qint64>(at);
        break;
    case Kind::Number:
        cell.number = readRaw<double>(at);
        break;
    case Kind::Date:
        cell.integer = readRaw<qint32>(at);
        break;
    case Kind::Time:
        cell.scaleOrMsecs = readRaw<qint32>(at);
        break;
    case Kind::Timestamp:
        cell.integer = readRaw<qint32>(at);
        cell.scaleOrMsecs = readRaw<qint32>(at);
        break;
    }
    return cell;
}

} // namespace

QString PackedCell::text() const
{
    // Latin-1 bytes are widened to characters, while the two UTF-16 kinds already hold QChar data.
    // Any other kind gives a null string.
    if (kind == Kind::Latin1)
        return QString::fromLatin1(bytes, size);
    if (kind == Kind::Utf16 || kind == Kind::Entered)
        return QString(reinterpret_cast<const QChar*>(bytes), size / qsizetype(sizeof(char16_t)));
    return {};
}

db::Value PackedCell::value() const
{
    switch (kind) {
    case Kind::Null:
        return {};
    case Kind::Latin1:
    case Kind::Utf16:
    case Kind::Entered:
        return text();
    case Kind::Integer:
        return integer;
    case Kind::Decimal:
        return db::Decimal { integer, scaleOrMsecs };
    case Kind::Number:
        return number;
    case Kind::Date:
        return QDate::fromJulianDay(integer);
    case Kind::Time:
        return QTime::fromMSecsSinceStartOfDay(scaleOrMsecs);
    case Kind::Timestamp:
        return db::wallClock(QDate::fromJulianDay(integer), QTime::fromMSecsSinceStartOfDay(scaleOrMsecs));
    }
    return {};
}

namespace packedrow {

void appendNull(QByteArray& row)
{
    appendKind(row, Kind::Null);
}

void appendLatin1(QByteArray& row, const QByteArray& latin1)
{
    appendKind(row, Kind::Latin1);
    appendLength(row, quint64(latin1.size()));
    row.append(latin1);
}

void appendText(QByteArray& row, const QString& text)
{
    // Text that fits takes one byte per character: 'Straße' (ß is 0xDF) packs to 6 bytes. A text
    // holding '€' goes to UTF-16 at two bytes per character.
    if (fitsLatin1(text))
        appendLatin1(row, text.toLatin1());
    else
        appendUtf16(row, Kind::Utf16, text);
}

void appendEntered(QByteArray& row, const QString& text)
{
    // Always UTF-16 and under its own kind, even when Latin-1 would do, so a typed cell can still
    // be told apart from one as read.
    appendUtf16(row, Kind::Entered, text);
}

void appendInteger(QByteArray& row, qint64 value)
{
    appendKind(row, Kind::Integer);
    appendRaw(row, value);
}

void appendDecimal(QByteArray& row, const db::Decimal& value)
{
    appendKind(row, Kind::Decimal);
    appendRaw(row, qint8(value.scale));
    appendRaw(row, value.units);
}

void appendNumber(QByteArray& row, double value)
{
    appendKind(row, Kind::Number);
    appendRaw(row, value);
}

void appendDate(QByteArray& row, const QDate& date)
{
    if (!date.isValid())
        return appendNull(row);
    appendKind(row, Kind::Date);
    appendRaw(row, qint32(date.toJulianDay()));
}

void appendTime(QByteArray& row, const QTime& time)
{
    if (!time.isValid())
        return appendNull(row);
    appendKind(row, Kind::Time);
    appendRaw(row, qint32(time.msecsSinceStartOfDay()));
}

void appendTimestamp(QByteArray& row, const QDate& date, const QTime& time)
{
    if (!date.isValid())
        return appendNull(row);
    appendKind(row, Kind::Timestamp);
    appendRaw(row, qint32(date.toJulianDay()));
    appendRaw(row, qint32(time.isValid() ? time.msecsSinceStartOfDay() : 0));
}

void appendValue(QByteArray& row, const db::Value& value)
{
    std::visit(
        [&row](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                appendNull(row);
            else if constexpr (std::is_same_v<T, QString>)
                appendText(row, v);
            else if constexpr (std::is_same_v<T, qint64>)
                appendInteger(row, v);
            else if constexpr (std::is_same_v<T, db::Decimal>)
                appendDecimal(row, v);
            else if constexpr (std::is_same_v<T, double>)
                appendNumber(row, v);
            else if constexpr (std::is_same_v<T, QDate>)
                appendDate(row, v);
            else if constexpr (std::is_same_v<T, QTime>)
                appendTime(row, v);
            else if constexpr (std::is_same_v<T, QDateTime>)
                appendTimestamp(row, v.date(), v.time());
            else
                appendLatin1(row, v);
        },
        value.storage());
}

PackedCell cell(const QByteArray& row, int column)
{
    const char* at = row.constData();
    // Steps over the earlier cells one by one, so column must be below the row's cell count.
    // RecordModel checks this with isCell first.
    for (int c = 0; c < column; ++c)
        readCell(at);
    return readCell(at);
}

QByteArray withEntered(const QByteArray& row, int column, const QString& text)
{
    const char* begin = row.constData();
    const char* at = begin;
    for (int c = 0; c < column; ++c)
        readCell(at);
    // The old cell spans [at, end). The bytes before it are copied, the typed text is written as
    // an Entered cell, and the bytes after it follow, so the row may grow or shrink. Replacing an
    // Integer cell (9 bytes) with 'ab' puts 1 + 1 + 4 = 6 bytes in its place.
    const char* end = at;
    readCell(end);
    QByteArray changed(begin, at - begin);
    appendEntered(changed, text);
    changed.append(end, row.constData() + row.size() - end);
    return changed;
}

} // namespace packedrow
