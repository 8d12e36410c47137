#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Textanzeige": one long text of one record. The opener says which record type
// (AnzeigeQuelle), which record, and with the key which of its columns.
class TMemoForm : public QDialog {
    Q_OBJECT

public:
    explicit TMemoForm(QWidget* parent = nullptr);

    // anzeigeQuelle: one of viewersource; recordId: the record's key.
    void LoadMemoText(int anzeigeQuelle, const QString& recordId, const QString& key);
    QString text() const;

private:
    QPlainTextEdit* m_memo;
};
