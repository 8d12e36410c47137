#pragma once

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

// The controls of the preferences window that hold settings, as the four pages create them.
struct VoreinstControls {
    QCheckBox* vorschau = nullptr;                 // CheckBox1
    std::array<QLineEdit*, 5> pfade{};            // Edit1 (database) .. Edit5
    std::array<QToolButton*, 4> pfadSuchen{};     // SpeedButton11, 1, 2, 3 for Edit2 .. Edit5
    QRadioButton* deutsch = nullptr;               // RadioButton1
    QRadioButton* englisch = nullptr;              // RadioButton2
    QCheckBox* terminVorschau = nullptr;           // CheckBox2
    std::array<QRadioButton*, 8> zeitraeume{};    // RadioButton3 .. 10 in radio order
    QCheckBox* sicherungBeimBeenden = nullptr;     // SicherungBeimBeenden
    QSpinBox* sicherungAnzahl = nullptr;           // SicherungAnzahl
};

// Adds the pages "Drucken", "Pfade", "Sprache", "Termine" and "Sicherung" and returns their controls.
VoreinstControls addVoreinstPages(QTabWidget* pages);
