#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

// "Auswahloptionen für Kosten": the year whose costs are evaluated and whether as a list
// or as a chart.
class TAWKostenForm : public QDialog {
    Q_OBJECT

public:
    // KostenAuswertungWahl
    enum Wahl { Liste = 1, Grafik = 2, Abgebrochen = 10 };

    explicit TAWKostenForm(QWidget* parent = nullptr);

    void Button1Click(); // "&Weiter"
    void Button2Click(); // "Be&enden"

    Wahl wahl() const { return m_wahl; }
    int jahr() const { return m_jahr; } // KostenAuswertungJahr

private:
    Wahl m_wahl = Abgebrochen;
    int m_jahr = 0;
    QComboBox* m_jahre = nullptr;    // ComboBox1
    QRadioButton* m_liste = nullptr; // RadioButton1
};
