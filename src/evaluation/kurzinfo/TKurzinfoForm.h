#pragma once

#include "core/KurzinfoExchange.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct KurzinfoType;

// "Kurzinfo": shows the main data of a linked record (types 1 to 10), or edits one entry
// of a lookup table for the lookup windows (types 11 to 28).
class TKurzinfoForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int lineCount = 10;
    static constexpr int textFieldCount = 3;

    TKurzinfoForm(KurzinfoExchange& exchange, QWidget* parent = nullptr);

    // "Speichern und Beenden": writes the shown fields back into the exchange, then closes.
    void Button1Click();

private:
    void buildWindow();
    void showRecord(const KurzinfoType& type);
    void showEntry(const KurzinfoType& type);

    KurzinfoExchange& m_exchange;
    QLabel* m_captions[lineCount] {};
    QLabel* m_values[lineCount] {};
    QLineEdit* m_edits[lineCount] {};
    QLabel* m_textCaptions[textFieldCount] {};
    QPlainTextEdit* m_texts[textFieldCount] {};
    QPushButton* m_button = nullptr;
};

// Opens the dialog modally; with an empty id it says so and opens nothing. True when the
// dialog was closed with its button.
bool showKurzinfo(KurzinfoExchange& exchange, QWidget* parent);
