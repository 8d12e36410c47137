#pragma once

#include "MeasurementChartWindow.h"

class CommandTable;

// "Temperatur-Auswertung"
class TAWTempForm : public MeasurementChartWindow {
    Q_OBJECT
public:
    explicit TAWTempForm(QWidget* parent = nullptr);
};

// "Gewichtsauswertung"
class TAWGewichtForm : public MeasurementChartWindow {
    Q_OBJECT
public:
    explicit TAWGewichtForm(QWidget* parent = nullptr);
};

// "Blutdruck-Auswertung": systole and diastole, each its own curve.
class TAWBlutdruckForm : public MeasurementChartWindow {
    Q_OBJECT
public:
    explicit TAWBlutdruckForm(QWidget* parent = nullptr);
};

// The three charts as commands of the shell, named by their windows, opened maximised for
// the signed-in user's own patient and, with the measured-values right, every patient.
void registerMeasurementCharts(CommandTable& table);
