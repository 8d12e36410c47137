#pragma once

#include <QDialog>

class QLineEdit;

// "Suchen in der Arzneiliste": the whole name of a medication or a part of it, in capitals;
// empty shows every medication again.
class TSuMArzneilisteForm : public QDialog {
    Q_OBJECT
public:
    explicit TSuMArzneilisteForm(QWidget* parent = nullptr);

    // ArzneilisteSuchtext: what "&Starten" took over; empty until then.
    QString suchtext() const { return m_suchtext; }

private:
    QLineEdit* m_name;
    QString m_suchtext;
};
