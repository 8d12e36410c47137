#pragma once

#include <QBrush>
#include <QImage>
#include <QSize>
#include <QString>

class QChart;
class QWidget;

// A chart as it is printed: laid out at the page's size rather than the window's, so no
// title or label is cut short, on a white background; the shown chart is put back after.
QImage chartPicture(QChart* chart, const QSize& size, const QBrush& shownBackground);

// A chart's picture on a page of its own in the print preview. The picture goes to the
// report in memory; nothing is written beside the program.
void previewChartPicture(QWidget* parent, const QString& title, const QImage& picture, const QString& caption);
