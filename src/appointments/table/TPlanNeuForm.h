#pragma once

#include "appointments/store/AppointmentStore.h"

#include <QDialog>
#include <optional>

class DateField;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TimeField;

// "Neuen Termin erfassen" / "'Termin' bearbeiten" / "Einzelübersicht eines Termins": one
// appointment of the table windows, with its grouping and picture number, by the mode in
// planungContext() and the key in planungID(). It stores through the appointment store like
// the appointment editor: a new one for the context's patient, a loaded one in place.
class TPlanNeuForm : public QDialog {
    Q_OBJECT

public:
    explicit TPlanNeuForm(QWidget* parent = nullptr);

    quint8 modus() const { return m_modus; }

    void Button1Click(); // "&Daten speichern"
    void Button2Click(); // "Beenden"
    void Button3Click(); // "Alle Felder leeren"

private:
    void WriteData();
    std::optional<appointments::Appointment> collectInput();

    quint8 m_modus;
    std::optional<appointments::Appointment> m_loaded;

    QLineEdit* m_subject = nullptr;          // Edit1
    QPlainTextEdit* m_description = nullptr; // Memo1
    DateField* m_beginDate = nullptr;        // MaskEdit3
    TimeField* m_beginTime = nullptr;        // MaskEdit1
    DateField* m_endDate = nullptr;          // MaskEdit4
    TimeField* m_endTime = nullptr;          // MaskEdit2
    QComboBox* m_grouping = nullptr;         // ComboBox2
    QComboBox* m_picture = nullptr;          // ComboBox3
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr;
};
