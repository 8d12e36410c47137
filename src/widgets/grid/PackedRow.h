#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

namespace db {
class Value;
struct Decimal;
}

// One cell of a packed row, as read back: its kind and the payload that kind uses.
struct PackedCell {
    enum class Kind : quint8 {
        Null,
        Latin1,  // text whose characters all fit in one byte each
        Utf16,   // any other text
        Entered, // text typed into the grid and written; shown as typed under every format
        Integer,
        Decimal,
        Number,
        Date,
        Time,
        Timestamp,
    };
    Kind kind = Kind::Null;
    const char* bytes = nullptr; // the text kinds
    qsizetype size = 0;          // bytes of a text payload
    qint64 integer = 0;          // Integer, Decimal units, Date and Timestamp julian day
    int scaleOrMsecs = 0;        // Decimal scale, Time and Timestamp milliseconds since midnight
    double number = 0;

    QString text() const; // the text kinds only
    db::Value value() const;
};

// A row's typed cells side by side in one byte array: a kind byte and its payload each, texts
// as stored (mostly ISO 8859-1 bytes). Keeps a large list small: no object per cell, no
// offsets; a cell is found by stepping over the ones before it.
namespace packedrow {

void appendNull(QByteArray& row);
void appendLatin1(QByteArray& row, const QByteArray& latin1);
void appendText(QByteArray& row, const QString& text);
void appendEntered(QByteArray& row, const QString& text);
void appendInteger(QByteArray& row, qint64 value);
void appendDecimal(QByteArray& row, const db::Decimal& value);
void appendNumber(QByteArray& row, double value);
void appendDate(QByteArray& row, const QDate& date);
void appendTime(QByteArray& row, const QTime& time);
void appendTimestamp(QByteArray& row, const QDate& date, const QTime& time);
void appendValue(QByteArray& row, const db::Value& value);

PackedCell cell(const QByteArray& row, int column);
// The row with one cell replaced by typed text.
QByteArray withEntered(const QByteArray& row, int column, const QString& text);

} // namespace packedrow
