#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Textanzeige": one long text of one record. The opener says which record type
// (AnzeigeQuelle), which record, and with the key which of its columns.
class TMemoForm : public QDialog {
    Q_OBJECT

public:
    explicit TMemoForm(QWidget* parent = nullptr);

    // Source numbers of the record types whose texts can be shown.
    enum Quelle : int {
        Arznei = 1,
        Ereignis = 3,
        Krankenkasse = 8,
        Therapie = 12,
        Diagnose = 20,
        Geraete = 25,
        Literatur = 28,
        ArzneiEditor = 35,
        GeraeteEditor = 49,
    };

    void LoadMemoText(int anzeigeQuelle, const QString& recordId, const QString& key);
    QString text() const;

private:
    QPlainTextEdit* m_memo;
};
