#pragma once

#include "appointments/store/AppointmentStore.h"

#include <QDialog>
#include <array>
#include <optional>

class DateField;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TimeField;

// "Neuer Termin": enters a new appointment of the planner's patient, or opens a stored one to
// change or delete it. The appointment is stored before the window closes and tells its
// opener about it, so the planner reloads only what really landed in the database; a stored
// appointment that is saved again is changed in place, never doubled.
class TTerminNeuFrm : public QDialog {
    Q_OBJECT

public:
    // What the window did before it closed.
    enum class Outcome { Nothing, Stored, Deleted };

    // patient: the PIDNR a new appointment is stored for. key: the ITEMKEY of a stored
    // appointment to open; empty for a new one.
    explicit TTerminNeuFrm(qint64 patient, const QString& key = {}, QWidget* parent = nullptr);

    Outcome outcome() const { return m_outcome; }
    // The ITEMKEY stored or deleted; empty while nothing was.
    const QString& storedKey() const { return m_storedKey; }
    // 0 "Arzt", 1 "Impfung", 2 "Sonstiger Termin", 3 "Finanzen", 4 none.
    int kategorie() const { return m_kategorie; }

    void Button1Click(); // "&Speichern"
    void Button3Click(); // "&Löschen"
    void Button2Click(); // "Be&enden"

signals:
    // After a successful store or delete, before the window closes.
    void appointmentsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm(QWidget* timesPanel, QWidget* textPanel, QWidget* categoryPanel);
    QToolButton* clockButton(const char* name, TimeField* field, QListWidget* list);
    QListWidget* timeList(const char* name, TimeField* field);
    void toggleList(QListWidget* list, TimeField* field);
    void proposeTimes();
    void WriteData(const appointments::Appointment& appointment);
    void setKategorie(int kategorie);

    // The field checks run when a field is left; false after the message, with the focus
    // put back into the field.
    bool checkField(QWidget* field);
    bool checkBeginTime();
    bool refuse(QWidget* field);
    // The appointment as entered; none after a message.
    std::optional<appointments::Appointment> collectInput();
    bool store(const appointments::Appointment& appointment);

    qint64 m_patient;
    std::optional<appointments::Appointment> m_opened;
    int m_kategorie = 4;
    Outcome m_outcome = Outcome::Nothing;
    QString m_storedKey;
    bool m_checking = false;

    DateField* m_beginDate = nullptr; // MaskEdit3
    TimeField* m_beginTime = nullptr; // MaskEdit1
    DateField* m_endDate = nullptr;   // MaskEdit4
    TimeField* m_endTime = nullptr;   // MaskEdit2
    QListWidget* m_beginList = nullptr; // ListBox1
    QListWidget* m_endList = nullptr;   // ListBox2
    QLineEdit* m_subject = nullptr;       // Edit1
    QPlainTextEdit* m_description = nullptr; // Memo1
    std::array<QPushButton*, 4> m_categoryButtons {}; // BitBtn1 .. BitBtn4 by category
    QPushButton* m_delete = nullptr; // Button3
    std::array<QWidget*, 4> m_panels {};
};
