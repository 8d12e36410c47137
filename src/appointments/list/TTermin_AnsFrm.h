#pragma once

#include "data/settings/Settings.h"

#include <QDialog>

class CommandTable;
class QComboBox;
class QPlainTextEdit;

// "Termine": one patient's appointments of the period chosen in the preferences, as text.
// The main window shows it after sign-in and whenever the program becomes active again.
// It reads GB.INI each time it fills and writes it only when the user changes the period
// or switches the list off.
class TTermin_AnsFrm : public QDialog {
    Q_OBJECT

public:
    // TerminPIDNR: the patient to start with; TerminPatientWahl: whether the user may
    // choose any patient. programDir: the folder of GB.INI.
    TTermin_AnsFrm(const QString& TerminPIDNR, bool TerminPatientWahl, const QString& programDir,
                   QWidget* parent = nullptr);

    // The patient whose appointments are listed.
    const QString& terminPIDNR() const { return m_pidnr; }

    void ComboBox1Change(); // period
    void ComboBox2Change(); // patient
    void Button1Click();    // "Termine &ausblenden"
    void SpeedButton2Click(); // "Druckvorschau"

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void fill();
    void fillPatients();
    // Writes the preferences; a failure is told and gives false.
    bool savePreferences(const Preferences& preferences);

    QString m_pidnr;
    bool m_patientWahl = false;
    QString m_programDir;
    bool m_refillOnActivation = false;

    QComboBox* m_zeitraum = nullptr; // ComboBox1
    QComboBox* m_patient = nullptr;  // ComboBox2
    QPlainTextEdit* m_memo = nullptr; // Memo1
};

// The shell command "Termine" opens the list modally for the signed-in user's own patient,
// with the choice of every patient for a user with the planning right.
void registerTerminListe(CommandTable& table, const QString& programDir);
