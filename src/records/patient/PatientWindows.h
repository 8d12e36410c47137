#pragma once

#include "families/EditorWindow.h"
#include "families/OverviewWindow.h"
#include "families/PrintList.h"
#include "families/SearchWindow.h"

class CommandTable;

// "Patienten-Datenbank": without the patient right exactly the user's own record.
class TPatientForm : public OverviewWindow {
    Q_OBJECT
public:
    explicit TPatientForm(QWidget* parent = nullptr);

protected:
    QDialog* createEditor() override;
    QDialog* createSearch() override;
    std::unique_ptr<PrintList> printList() const override;
    // Without the patient right a user could delete his own record and so lock himself out.
    QString deleteRefusal() const override;
    bool deleteConfirmed() override;
};

// "Neuen Patienten erfassen" / "'Patienten' bearbeiten" / "Einzelübersicht eines Patienten"
class TPatientNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TPatientNeuForm(QWidget* parent = nullptr);

    // Chooses the living-will document; only its path is kept, the file is not opened.
    void SpeedButton4Click();
    // The birth data of this patient, editable when the patient is.
    void GeburtsdatenClick();

protected:
    bool mayCreate() const override;
};

// "Patient-Suche"
class TSuMPatientFrm : public SearchWindow {
    Q_OBJECT
public:
    explicit TSuMPatientFrm(QWidget* parent = nullptr);
};

// "Patient-Übersicht"
class TPRN_PatientUebsFrm : public PrintList {
public:
    TPRN_PatientUebsFrm();
};

void registerPatientWindows(CommandTable& table);
