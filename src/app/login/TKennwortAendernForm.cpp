/*
 * Dialog that makes the user replace the known password of the default account. Button1Click
 * checks the two entries and sends any refusal through refuse, which empties both fields. A valid
 * entry goes to store, which works inside a database write unit. store reads the stored hash and
 * replaces it only where it is still that same hash. It accepts on success, rejects when the
 * password was changed elsewhere meanwhile, and leaves the dialog open after a database error.
 */
#include "TKennwortAendernForm.h"

#include "data/firebird/DbError.h"
#include "data/firebird/Query.h"
#include "data/firebird/Transaction.h"
#include "data/firebird/WriteUnit.h"
#include "data/Passwords.h"
#include "data/session/DefaultAccount.h"
#include "data/UserMessages.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The transaction is kept by reference, so it must outlive the dialog. The mask is passed on
// unchanged to checkPassword.
TKennwortAendernForm::TKennwortAendernForm(db::Transaction& transaction, quint8 legacyMask, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_transaction(transaction)
    , m_legacyMask(legacyMask)
{
    setObjectName(QStringLiteral("KennwortAendernForm"));
    setWindowTitle(QStringLiteral("Neues Kennwort festlegen"));

    auto* text = new QLabel(QStringLiteral("Sie haben sich mit dem Standardkonto angemeldet, dessen Kennwort allgemein "
                                           "bekannt ist.\nBitte legen Sie jetzt ein eigenes Kennwort fest."),
                            this);
    const QString hint = QStringLiteral("Bitte max. 30 Zeichen!");
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_repeat = new QLineEdit(this);
    m_repeat->setObjectName(QStringLiteral("Edit2"));
    // Both fields hide their input, stop at 30 characters and share one hint.
    for (QLineEdit* edit : { m_password, m_repeat }) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(30);
        edit->setToolTip(hint);
    }
    auto* save = new QPushButton(QStringLiteral("&Speichern"), this);
    save->setObjectName(QStringLiteral("Button1"));
    // Save is the default button, so Enter in either field runs Button1Click. Cancel must not take
    // Enter when it has focus.
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Neues Kennwort:"), m_password);
    form->addRow(QStringLiteral("Kennwort wiederholen:"), m_repeat);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &TKennwortAendernForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The size is fixed to what the layout needs and then scaled to the screen.
    setFixedSize(sizeHint());
    look::scaleToScreen(this);
    m_password->setFocus();
}

void TKennwortAendernForm::refuse(const QString& message)
{
    dialogs::message(this, message);
    // After every refusal both entries are emptied, so the user types the password twice again.
    m_password->clear();
    m_repeat->clear();
    m_password->setFocus();
}

void TKennwortAendernForm::Button1Click()
{
    const QString password = m_password->text();
    if (password.isEmpty())
        return refuse(QStringLiteral("Bitte geben Sie ein Kennwort ein."));
    if (password != m_repeat->text())
        return refuse(QStringLiteral("Ihre Kennworteingaben stimmen nicht überein - bitte wiederholen!"));
    // The known word itself is refused, otherwise the default account would keep a password
    // everyone knows.
    if (password == defaultAccountWord)
        return refuse(knownPasswordMessage());
    store(password);
}

void TKennwortAendernForm::store(const QString& password)
{
    const QString changedElsewhere = QStringLiteral("Das Kennwort des Standardkontos wurde inzwischen an anderer "
                                                    "Stelle geändert. Die Daten wurden NICHT gespeichert!");
    try {
        // commit is reached only after exactly one row changed. Every early return and every
        // db::Error leaves this block without it.
        db::WriteUnit unit(m_transaction);
        QString stored;
        {
            db::Query current(m_transaction, QStringLiteral("select PW from BENUTZER where LOGNAME = :LOGNAME"));
            current.bind(0, defaultAccountWord);
            current.execute();
            // With no row, stored stays empty and checkPassword decides what that means.
            if (current.next())
                stored = current.text(0);
        }
        // Replaced only while it still is the known word: a password someone set meanwhile stays.
        if (checkPassword(defaultAccountWord, stored, m_legacyMask) == PasswordCheck::Rejected) {
            dialogs::message(this, changedElsewhere);
            reject();
            return;
        }
        // The condition on OLDPW makes the update hit the row only while it still holds the hash
        // read above. If it changed in between, rowsAffected is 0 and nothing is committed.
        db::Query update(m_transaction,
                         QStringLiteral("update BENUTZER set PW = :PW where LOGNAME = :LOGNAME and PW = :OLDPW"));
        update.bind(QStringLiteral("PW"), hashPassword(password));
        update.bind(QStringLiteral("LOGNAME"), defaultAccountWord);
        update.bind(QStringLiteral("OLDPW"), stored);
        update.execute();
        if (update.rowsAffected() != 1) {
            dialogs::message(this, changedElsewhere);
            reject();
            return;
        }
        unit.commit();
    } catch (const db::Error& error) {
        dialogs::message(this, saveFailureMessage(error));
        return;
    }
    // The fields are emptied before accept, so the typed password does not stay in the widgets.
    m_password->clear();
    m_repeat->clear();
    accept();
}
