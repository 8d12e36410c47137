#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace db {

// An exact fixed-point number as Firebird stores NUMERIC/DECIMAL: units * 10^-scale.
// Amounts and measured values are hundredths, so doubles would lose cents.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    double toDouble() const;
    // "12.50" or, with a comma separator, "12,50"; always `scale` decimals.
    QString toString(QChar decimalSeparator = QLatin1Char('.')) const;
    bool operator==(const Decimal& other) const = default;
};

} // namespace db

// Grid cells hand their exact numbers out as QVariant.
Q_DECLARE_METATYPE(db::Decimal)
