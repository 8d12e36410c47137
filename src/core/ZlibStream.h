#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// Documents are stored as zlib streams (RFC 1950). Reading one never trusts the stream:
// a corrupt stream or one that would grow beyond a limit gives a reason, not a crash.
namespace zlibstream {

// The bytes as a zlib stream at the given level (9: the smallest).
QByteArray deflated(const QByteArray& bytes, int level = 9);

// Whether the bytes start like a zlib stream: a deflate header whose check bits agree.
// Raw text almost never does (its first two bytes would have to be a multiple of 31 apart).
bool looksDeflated(const QByteArray& bytes);

// Why a stream could not be inflated, in German for the user.
struct Refusal {
    enum Cause { Damaged, TooLarge };
    QString reason;
    Cause cause = Damaged;
};

// The inflated bytes, or why not: a damaged stream, or more than limit bytes.
std::variant<QByteArray, Refusal> inflated(const QByteArray& stream, qint64 limit);

} // namespace zlibstream
