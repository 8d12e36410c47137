/*
 * Converts typed decimal-comma text to hundredths and back, reads stored decimals as hundredths
 * and checks typed whole numbers. Input that does not fit throws fieldcontrols::InputError with a
 * German message naming the field's caption. Amounts are checked whole and then passed through
 * BetragNormalisieren before the common parse; measures go straight to it.
 */
#include "Numbers.h"

#include "StoredText.h"
#include "data/firebird/Decimal.h"
#include "data/Helpers.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace numbers {
namespace {

// NUMERIC(18,2) holds 16 digits before its point; hundredths of 14 digits fit.
constexpr qsizetype mostDigits = 14;

bool digitsOnly(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

[[noreturn]] void notANumber(HundredthsForm form, const QString& caption)
{
    throw fieldcontrols::InputError { form == HundredthsForm::Amount
                                          ? QStringLiteral("Bitte geben Sie im Feld „%1“ einen Betrag ein, zum Beispiel 12,50.").arg(caption)
                                          : QStringLiteral("Bitte geben Sie im Feld „%1“ eine Zahl ein, zum Beispiel 37,5.").arg(caption) };
}

[[noreturn]] void tooLarge(const QString& caption)
{
    throw fieldcontrols::InputError { QStringLiteral("Die Zahl im Feld „%1“ ist zu groß.").arg(caption) };
}

} // namespace

std::optional<qint64> parseHundredths(const QString& typed, HundredthsForm form, const QString& caption)
{
    QString text = typed.trimmed();
    if (text.isEmpty() && form == HundredthsForm::Measure)
        return std::nullopt;
    if (form == HundredthsForm::Amount) {
        // Checked whole before the normaliser cuts the decimals, which would make "12,345,6"
        // 12,34. A sign stays allowed: older data holds negative amounts, and they are stored
        // back as they were.
        static const QRegularExpression amount(QStringLiteral("^-?\\d*(?:,\\d*)?$"));
        if (!amount.match(text).hasMatch())
            notANumber(form, caption);
        text = BetragNormalisieren(text);
    }
    static const QRegularExpression shape(QStringLiteral("^(-?)(\\d*)(?:,(\\d*))?$"));
    const QRegularExpressionMatch parts = shape.match(text);
    // A text with no digit on either side of the comma, such as "," or "-", is refused, as is
    // anything the shape does not match.
    if (!parts.hasMatch() || (parts.capturedLength(2) == 0 && parts.capturedLength(3) == 0))
        notANumber(form, caption);
    const QString whole = parts.captured(2);
    const QString decimals = parts.captured(3);
    // At most 14 whole digits times 100 stays far below the qint64 limit, so the sum below cannot
    // overflow.
    if (whole.size() > mostDigits)
        tooLarge(caption);
    // The decimals are cut or padded to two digits: "3,5" gives 300 + 50 = 350, and "37,456" gives
    // 3700 + 45 = 3745, which becomes 3746 below.
    qint64 hundredths = whole.toLongLong() * 100 + decimals.left(2).leftJustified(2, u'0').toLongLong();
    // Only the third decimal is looked at, and rounding works on the magnitude before the sign is
    // applied: "-0,125" gives 12, then 13, then -13.
    if (decimals.size() > 2 && decimals.at(2) >= u'5')
        ++hundredths; // amounts never get here: their normaliser cut the text to two decimals
    return parts.capturedLength(1) > 0 ? -hundredths : hundredths;
}

QString formatHundredths(qint64 hundredths, HundredthsForm form)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    // The remainder is padded to two digits: -1250 as an amount gives "-12,50". As a measure, 3750
    // gives "37,5" and 3700 gives "37", because chopping the zeros leaves no decimals and so no
    // comma.
    QString decimals = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (form == HundredthsForm::Measure) {
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
    }
    const QString whole = sign + QString::number(magnitude / 100);
    return decimals.isEmpty() ? whole : whole + QLatin1Char(',') + decimals;
}

qint64 hundredthsOf(const db::Decimal& stored)
{
    qint64 divisor = 1;
    for (int i = 0; i < stored.scale; ++i)
        divisor *= 10;
    // The column's own decimals are rounded half away from zero, because integer division
    // truncates toward zero: units 125050 at scale 2 give (125050 + 50) / 100 = 1251, and -125050
    // gives -1251.
    const qint64 half = stored.units < 0 ? -divisor / 2 : divisor / 2;
    return divisor == 1 ? stored.units : (stored.units + half) / divisor;
}

std::optional<qint64> parseWholeNumber(const QString& typed, const QString& caption)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A sign, a comma or a blank inside the number fails here, since only the digits 0 to 9 pass.
    if (!digitsOnly(text))
        throw fieldcontrols::InputError { QStringLiteral("Bitte geben Sie im Feld „%1“ eine ganze Zahl ein.").arg(caption) };
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // toLongLong fails past the qint64 range, so twenty digits are also reported as too large,
    // like any value above 2147483647.
    if (!ok || number > std::numeric_limits<qint32>::max())
        tooLarge(caption);
    return number;
}

} // namespace numbers
