#pragma once

#include "widgets/UnsavedInput.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The editor of one user: patient, user name, password and the six rights. Passwords are
// never shown or loaded; leaving both password fields empty keeps the stored one. Only a
// user with the user right creates users, renames them or changes rights; anyone else
// may change only his own password. Whoever changes his own password first gives the
// current one, so an unattended signed-in program cannot be used to take the account.
class TBenutzerNeuForm : public QDialog {
    Q_OBJECT

public:
    explicit TBenutzerNeuForm(QWidget* parent = nullptr);

    void Button1Click();
    void Button3Click();
    // Esc and the window frame ask before typed input is thrown away.
    void reject() override;

private:
    void buildWindow();
    void fillPatients();
    void load();
    void makeReadOnly();
    bool nameTaken(const QString& name) const;
    // Whether the current password typed by the signed-in user matches his stored one.
    bool currentPasswordConfirmed() const;
    bool store(const QString& hash);

    quint8 m_modus;
    bool m_mayManage;    // the signed-in user has the user right
    bool m_ownRow = false;
    UnsavedInput m_unsaved;
    std::optional<qint64> m_version; // of the loaded row; none when it was not found
    QComboBox* m_patients;
    QFormLayout* m_form;
    QLineEdit* m_name;
    QLineEdit* m_current;
    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QCheckBox* m_rights[6];
    QPushButton* m_save;
};
