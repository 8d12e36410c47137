#pragma once

#include "core/evaluation/HealthReport.h"
#include "data/session/SignedInUser.h"

#include <QDialog>
#include <optional>

class DateField;
class QComboBox;
class QRadioButton;

// "Auswahloptionen der Gesundheitsereignisse": which patient's events the health report
// holds, those of a period or those of one kind. The patient can be chosen only with the
// events right; without it the event names offered are the own patient's.
class TEreignisAWForm : public QDialog {
    Q_OBJECT

public:
    explicit TEreignisAWForm(const SignedInUser& user, QWidget* parent = nullptr);

    void Button1Click();   // "&Weiter"
    void Button2Click();   // "Be&enden"
    void ComboBox1Change(); // event list

    // What to report; none when the window was left without a usable choice.
    const std::optional<Gesundheitsreport>& gesundheitsreport() const { return m_report; }

private:
    void fillLists(const SignedInUser& user);
    // The patient the report is for; none when no patient can be read from the list.
    std::optional<qint64> patient() const;
    // A date field's date, its default when left empty; none (and a message) when it is no date.
    std::optional<QDate> dateOf(DateField* field, const QDate& whenEmpty);

    QString m_ownPatient;
    bool m_patientWahl = false;
    std::optional<Gesundheitsreport> m_report;

    QRadioButton* m_zeitraum = nullptr; // RadioButton1
    QRadioButton* m_gleiche = nullptr;  // RadioButton2
    DateField* m_von = nullptr;         // MaskEdit1
    DateField* m_bis = nullptr;         // MaskEdit2
    QComboBox* m_ereignisse = nullptr;  // ComboBox1
    QComboBox* m_patienten = nullptr;   // ComboBox2
};
