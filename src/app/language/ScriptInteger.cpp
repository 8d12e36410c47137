/*
 * Turns the text of a script value into an int. It tries, in order, a signed decimal or
 * hexadecimal number, a colour constant name, and hexadecimal digits after "#". wholeNumber strips
 * a sign and a base prefix, onlyDigits vets the characters that remain, and fromDigits converts
 * them with range checks. Hexadecimal fills all 32 bits, so large hex values wrap to negative
 * ints.
 */
#include "app/language/ScriptInteger.h"

#include <array>
#include <limits>

namespace multilanguage {

namespace {

// One entry of the colour name table: the name as scripts write it and its int value.
struct NamedColour {
    const char* name;
    int value;
};

// The colour constants scripts of the old windows use; values have red in the low byte.
constexpr std::array<NamedColour, 22> kColours{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080}, {"clGreen", 0x008000},  {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080}, {"clTeal", 0x808000},   {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},     {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},      {"clMedGray", 0xA4A0A0},
}};

// Like the old integer conversion, hexadecimal values fill all 32 bits ($FFFFFFFF is -1).
std::optional<int> fromDigits(QStringView digits, int base, bool negative)
{
    // Empty digits, as in "$" or "0x" alone, are not a number.
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    // toULongLong fails on more than 64 bits, which covers the most extreme overflow before the
    // narrower checks below.
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // "$FFFFFFFF" is 4294967295, which fits in 32 bits and becomes -1. "$100000000" is
        // refused.
        if (magnitude > std::numeric_limits<quint32>::max())
            return std::nullopt;
        const int value = int(quint32(magnitude));
        return negative ? -value : value;
    }
    // Decimal follows int's range: a negative number may reach 2147483648, so "-2147483648"
    // converts while "2147483648" is refused.
    const qlonglong limit = negative ? qlonglong(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    if (magnitude > qulonglong(limit))
        return std::nullopt;
    return int(negative ? -qlonglong(magnitude) : qlonglong(magnitude));
}

bool onlyDigits(QStringView text, int base)
{
    for (QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        // Only the digits of the base may remain, so a second sign, spaces or a stray letter after
        // the prefix make the text not a number. An empty text passes here, and fromDigits then
        // refuses it.
        if (!digit && !(base == 16 && hexLetter))
            return false;
    }
    return true;
}

std::optional<int> wholeNumber(QStringView text)
{
    bool negative = false;
    // The sign comes before the base prefix: "-$10" gives -16 and "+0x1F" gives 31.
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.sliced(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.sliced(2);
    }
    if (!onlyDigits(text, base))
        return std::nullopt;
    return fromDigits(text, base, negative);
}

} // namespace

std::optional<int> colourByName(const QString& name)
{
    for (const NamedColour& colour : kColours) {
        if (name.compare(QLatin1String(colour.name), Qt::CaseInsensitive) == 0)
            return colour.value;
    }
    return std::nullopt;
}

std::optional<int> scriptInteger(const QString& text)
{
    const QString value = text.trimmed();
    // The number is tried before the names, so a text that parses as a number is never looked up
    // as a colour.
    if (const auto number = wholeNumber(value))
        return number;
    if (const auto colour = colourByName(value))
        return colour;
    // "#" takes unsigned hexadecimal digits as they stand: "#10" gives 16 and "#FFFFFFFF" gives
    // -1. A sign after "#" is refused.
    if (value.startsWith(u'#')) {
        const QStringView digits = QStringView(value).sliced(1);
        if (onlyDigits(digits, 16))
            return fromDigits(digits, 16, false);
    }
    return std::nullopt;
}

} // namespace multilanguage
