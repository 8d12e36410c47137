#pragma once

#include "data/firebird/Value.h"
#include "widgets/UnsavedInput.h"

#include <QDialog>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TimeField;
namespace db {
class Transaction;
}

// "Geburtsdaten": the one birth record of the patient in geburtContext(), captured (mode 0),
// changed (1) or shown read-only (2). Whether the patient already has a record decides
// between insert and update, not the mode, so a patient never gets a second record.
class TGeburtNeuForm : public QDialog {
    Q_OBJECT

public:
    explicit TGeburtNeuForm(QWidget* parent = nullptr);

    quint8 modus() const { return m_modus; }
    // The patient's stored record (GEBIDNR) this window writes to; 0 while there is none.
    qint32 storedId() const { return m_gebIdNr; }

    // Loads the patient's record; without one the fields stay empty.
    void WriteData();
    void Button1Click(); // "Daten &speichern"
    void Button2Click(); // "Be&enden"
    // Esc and the window frame ask before typed input is thrown away.
    void reject() override;
    void Button3Click(); // "Alle Felder &leeren"
    void CheckBox1Click(bool checked);
    void SpeedButton1Click(); // choose the file to attach
    void SpeedButton2Click(); // "Bild anzeigen"

private:
    void buildWindow();
    void applyMode();
    using Values = std::vector<std::pair<QString, db::Value>>;
    // What the fields hold as stored, checked before the save question; none after a message.
    std::optional<Values> collectInput();
    bool StoreRecord(const Values& values);
    // The record version of the stored birth record as this transaction sees it; none when it is gone.
    std::optional<qint64> storedVersion(db::Transaction& transaction) const;
    bool chooseFile();
    // The box, the file button and "Bild anzeigen" follow whether a path is attached.
    void showAttachment();

    quint8 m_modus;
    qint32 m_patientId;
    qint32 m_gebIdNr = 0;
    UnsavedInput m_unsaved;
    qint64 m_version = 0; // of the record when it was loaded or last saved

    QWidget* m_panel = nullptr;
    TimeField* m_time = nullptr;     // MaskEdit1
    QComboBox* m_sex = nullptr;      // ComboBox2
    QComboBox* m_hair = nullptr;     // ComboBox1
    QLineEdit* m_weight = nullptr;   // Edit1
    QLineEdit* m_length = nullptr;   // Edit2
    QLineEdit* m_hairColour = nullptr; // Edit3
    QLineEdit* m_eyeColour = nullptr;  // Edit4
    QLineEdit* m_place = nullptr;    // Edit5
    QLineEdit* m_head = nullptr;     // Edit6
    QPlainTextEdit* m_baby = nullptr;    // Memo1
    QPlainTextEdit* m_birth = nullptr;   // Memo2
    QPlainTextEdit* m_helpers = nullptr; // Memo3
    QPlainTextEdit* m_path = nullptr;    // Memo4
    QCheckBox* m_attach = nullptr;   // CheckBox1
    QToolButton* m_choose = nullptr; // SpeedButton1
    QPushButton* m_show = nullptr;   // SpeedButton2
    QPushButton* m_save = nullptr;   // Button1
    QPushButton* m_clear = nullptr;  // Button3
};
