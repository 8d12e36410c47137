#pragma once

#include "data/firebird/Value.h"
#include "widgets/UnsavedInput.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FormBinder;
class QPushButton;
class QWidget;

// "Geburtsdaten": the one birth record of the patient in geburtContext(), captured (mode 0),
// changed (1) or shown read-only (2). Whether the patient already has a record decides
// between insert and update, not the mode, so a patient never gets a second record.
class TGeburtNeuForm : public QDialog {
    Q_OBJECT

public:
    explicit TGeburtNeuForm(QWidget* parent = nullptr);
    ~TGeburtNeuForm() override;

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

private:
    void applyMode();
    using Values = std::vector<std::pair<QString, db::Value>>;
    // What the fields hold as stored, checked before the save question; none after a message.
    std::optional<Values> collectInput();
    bool StoreRecord(const Values& values);

    quint8 m_modus;
    qint32 m_patientId;
    qint32 m_gebIdNr = 0;
    UnsavedInput m_unsaved;
    qint64 m_version = 0; // of the record when it was loaded or last saved

    QWidget* m_panel = nullptr;
    QPushButton* m_save = nullptr;  // Button1
    QPushButton* m_clear = nullptr; // Button3
    std::unique_ptr<FormBinder> m_binder;
};
