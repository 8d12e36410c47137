#pragma once

#include "widgets/fields/MaskedDigitsField.h"

#include <QDate>

// Masked date entry: two digits, dot, two digits, dot, four digits; an untouched field
// reads emptyText.
class DateField : public MaskedDigitsField {
    Q_OBJECT

public:
    static inline const QString emptyText = QStringLiteral("  .  .    ");
    static inline const QString dateFormat = QStringLiteral("dd.MM.yyyy");

    explicit DateField(QWidget* parent = nullptr);

    // Takes "dd.MM.yyyy" (also with one-digit day or month), the empty form or "".
    void setText(const QString& text) override;
    // Invalid while a part is missing or the day does not exist.
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate& date);
};
