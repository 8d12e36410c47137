#pragma once

#include "widgets/fields/MaskedDigitsField.h"

#include <QTime>

// Masked time entry: hours, colon, minutes ("09:15"); an untouched field reads emptyText.
class TimeField : public MaskedDigitsField {
    Q_OBJECT

public:
    static inline const QString emptyText = QStringLiteral("  :  ");
    static inline const QString timeFormat = QStringLiteral("hh:mm");

    explicit TimeField(QWidget* parent = nullptr);

    // Takes "hh:mm" (also with a one-digit hour), the empty form or "".
    void setText(const QString& text) override;
    // Invalid while the minutes are incomplete or the time does not exist; the hour may
    // have one digit.
    QTime time() const;
    // An invalid time empties the field.
    void setTime(const QTime& time);
};
