#pragma once

#include "ChartQuantity.h"
#include "MeasurementReading.h"

#include <QDialog>
#include <optional>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QToolButton;
class QXYSeries;
class QValueAxis;
class QCategoryAxis;

// A measured quantity of one patient over a day, a month or a year: the means of the
// chosen period per hour, day or month as a curve, the period's maximum and minimum as
// lines, the number of measurements, and a print of the chart. Reads MESSWERTE with the
// patient of the measured values' list inputs (MesswertListePIDNR, MesswertListeAlle): without the right only that patient is charted.
class MeasurementChartWindow : public QDialog {
    Q_OBJECT

public:
    MeasurementChartWindow(const ChartQuantity& quantity, QWidget* parent);
    ~MeasurementChartWindow() override;

    void RadioGroup1Click();
    void Button1Click();  // "Auswertung Starten"
    void CheckBox1Click(); // "Maximum:"
    void CheckBox2Click(); // "Minimum:"
    void CheckBox3Click(); // "Messwerte:"
    void SpeedButton6Click(); // print preview
    void SpeedButton1Click(); // close

    // The chart as it is printed, on a white background.
    QImage chartPicture();

private:
    struct CurveSeries {
        QXYSeries* mean = nullptr;
        QXYSeries* maximum = nullptr;
        QXYSeries* minimum = nullptr;
    };

    void buildControls();
    void buildChart();
    void fillLists();
    charts::Period period() const;
    // The year as typed or chosen; a message and nothing when it is not four digits.
    std::optional<int> chosenYear();
    ChartPeriod chosenPeriod(int year) const;
    void showNothing();
    // Every curve has one bucket only: nothing worth a print.
    bool allSingle() const;
    void drawCourses();
    void drawLevel(QXYSeries* series, const charts::Course& course, double value) const;
    void setCheckBoxesEnabled(bool enabled);

    const ChartQuantity& m_quantity;
    QString m_ownPatient;
    bool m_allPatients = false;

    ChartStatistics m_statistics;
    std::vector<charts::Course> m_courses;

    QComboBox* m_patients = nullptr;   // ComboBox3
    QRadioButton* m_day = nullptr;
    QRadioButton* m_month = nullptr;
    QRadioButton* m_year = nullptr;
    QLabel* m_dayLabel = nullptr;      // Label1
    QLabel* m_monthLabel = nullptr;    // Label2
    QLabel* m_yearLabel = nullptr;     // Label3
    QDateEdit* m_date = nullptr;       // DateTimePicker1
    QComboBox* m_months = nullptr;     // ComboBox1
    QComboBox* m_years = nullptr;      // ComboBox2
    QToolButton* m_print = nullptr;    // SpeedButton6
    QCheckBox* m_maximum = nullptr;    // CheckBox1
    QCheckBox* m_minimum = nullptr;    // CheckBox2
    QCheckBox* m_count = nullptr;      // CheckBox3
    QLabel* m_countLabel = nullptr;    // Label4
    QChartView* m_view = nullptr;      // Chart1
    QChart* m_chart = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QCategoryAxis* m_bucketAxis = nullptr;
    std::vector<CurveSeries> m_series;
};

// The message of every measurement chart when the period holds nothing to draw.
void showNoMeasuredValues(QWidget* parent);
