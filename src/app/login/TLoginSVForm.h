#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The sign-in window of the start-up. It only collects name and password; the check
// against the user table comes after the database is open, and only a name that passed it
// is remembered for the next start.
class TLoginSVForm : public QDialog {
    Q_OBJECT

public:
    explicit TLoginSVForm(const QString& programDir, QWidget* parent = nullptr);

    // Both empty when the user cancelled.
    const QString& anmeldeName() const { return m_anmeldeName; }
    const QString& anmeldeKennwort() const { return m_anmeldeKennwort; }

private:
    void Button1Click();
    void Button2Click();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString m_anmeldeName;
    QString m_anmeldeKennwort;
    QLineEdit* m_name;
    QLineEdit* m_password;
};
