#pragma once

#include <QColor>
#include <QString>
#include <vector>

// One measured column of a chart with its three series.
struct ChartCurve {
    const char* column;   // "TEMPERATUR"
    QString valueCaption; // before the value in the single-value message: "Wert: "
    QString meanName;
    QString maximumName;
    QString minimumName;
    QColor meanColour;
    QColor maximumColour;
    QColor minimumColour;
    bool points = false;  // drawn as rectangles at the points instead of a line
};

// What the temperature, weight and blood pressure charts differ in.
struct ChartQuantity {
    const char* objectName; // "AWTempForm"
    QString caption;
    QString chartTitle;
    double axisMinimum = 0;
    double axisMaximum = 0;
    QString axisTitle;
    std::vector<ChartCurve> curves;
    bool yearEditable = false;
    QString printTitle; // caption and title of the print form
};
