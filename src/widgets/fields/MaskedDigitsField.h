#pragma once

#include <QLineEdit>
#include <QString>

// A line edit for digits in fixed places between fixed separators ("  .  .    ",
// "  :  "). While editing the missing digits show as "_"; text() reports them as blanks.
// Read the field through the subclass (or its "text" property): QLineEdit::text() drops
// the blanks.
class MaskedDigitsField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    // The field as text, blanks where digits are missing.
    QString text() const;
    // A text already in the field's layout; any other text keeps only the digits that stand
    // in digit places.
    virtual void setText(const QString& text);
    bool isEmpty() const { return text() == m_emptyText; }

protected:
    // emptyText: the layout with blanks in every digit place, e.g. "  .  .    ".
    MaskedDigitsField(const QString& emptyText, QWidget* parent);
    void showAligned(const QString& text);
    // A part with blanks only around its digits; empty when it holds anything else.
    static QString digitsOf(const QString& part);

private:
    QString m_emptyText;
};
