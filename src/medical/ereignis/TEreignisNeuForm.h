#pragma once

#include "core/types/EreignisType.h"
#include "families/EditorWindow.h"


// "Neues Ereignis erfassen" / "Ereignis bearbeiten" / "Einzelübersicht eines Ereignis": the
// health event with its patient, doctor, diagnosis, therapy, therapist, medication and home
// remedy, each chosen from a list that can capture a missing one, and the events it
// follows from, picked in the event list. Saved without a question; closes after saving.
class TEreignisNeuForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TEreignisNeuForm(QWidget* parent = nullptr);

    // "In der Arzneiliste suchen"
    void searchMedication();
    // "Ereignis auswählen": appends the event picked in the list to the follow-up numbers.
    void pickFollowedEvent();
    // "Anzeigen von Details für den selektierten Eintrag": the event whose number is marked.
    void showMarkedEvent();

protected:
    std::optional<QString> listPatient() const override;
    void completeInput(StoredValues& input) const override;

private:
    void showCaptureDateReadOnly();
    void addListButtons();
    void addFileButtons();
    void addFollowUpButtons();
    // The number of the patient chosen in the patient list.
    QString chosenPatient() const;
    void showPicture();
    void chooseFile(const QString& field, const QString& caption, const QString& filter);

    std::vector<QWidget*> m_editingButtons; // not offered in review mode
};
