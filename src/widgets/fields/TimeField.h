#pragma once

#include <QLineEdit>
#include <QString>
#include <QTime>

// Masked time entry: hours, colon, minutes ("09:15"). While editing the missing digits show
// as "_"; text() reports them as blanks, so an untouched field reads emptyText. Read the
// field through TimeField (or its "text" property): QLineEdit::text() drops the blanks.
class TimeField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    static inline const QString emptyText = QStringLiteral("  :  ");
    static inline const QString timeFormat = QStringLiteral("hh:mm");

    explicit TimeField(QWidget* parent = nullptr);

    // "09:15", "  :  " when empty, blanks where digits are missing.
    QString text() const;
    // Takes "hh:mm" (also with a one-digit hour), the empty form or "".
    void setText(const QString& text);

    // Invalid while the minutes are incomplete or the time does not exist; the hour may
    // have one digit.
    QTime time() const;
    // An invalid time empties the field.
    void setTime(const QTime& time);

    bool isEmpty() const;
};
