#pragma once

#include <QDialog>

class QLineEdit;

namespace db {
class Transaction;
}

// Asked at the sign-in with the default account while it still has the password that the
// start notice prints: the user sets his own before the program can be used.
class TKennwortAendernForm : public QDialog {
    Q_OBJECT

public:
    TKennwortAendernForm(db::Transaction& transaction, quint8 legacyMask, QWidget* parent = nullptr);

    void Button1Click();

private:
    // Accepts when the new password was stored in place of the known one.
    void store(const QString& password);
    void refuse(const QString& message);

    db::Transaction& m_transaction;
    quint8 m_legacyMask;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
};
