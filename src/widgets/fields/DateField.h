#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>

// Masked date entry: two digits, dot, two digits, dot, four digits. While editing the
// missing digits show as "_"; text() reports them as blanks, so an untouched field reads
// emptyText. Read the field through DateField (or its "text" property): QLineEdit::text()
// drops the blanks.
class DateField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    static inline const QString emptyText = QStringLiteral("  .  .    ");
    static inline const QString dateFormat = QStringLiteral("dd.MM.yyyy");

    explicit DateField(QWidget* parent = nullptr);

    // "24.12.2026", "  .  .    " when empty, blanks where digits are missing.
    QString text() const;
    // Takes "dd.MM.yyyy" (also with one-digit day or month), the empty form or "".
    void setText(const QString& text);

    // Invalid while a part is missing or the day does not exist.
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate& date);

    bool isEmpty() const;
};
