#pragma once

#include "core/GridColumn.h"

#include <QString>
#include <QStyle>
#include <vector>

class DataGrid;
class DbNavigator;
class GridFooter;
class QDialog;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What every list window shares: a coloured top panel ("Panel1") with the picture, the
// close button and the record navigator, the grid ("DBAdvStringGrid1") filling the rest,
// and below it the grid's footer row ("GridFooter") while it has one. The window adds its
// own buttons to the bar, or a further row below it, and decides what closing means.
struct ListFrame {
    ListFrame(QDialog* window, const std::vector<GridColumn>& columns, const QString& pictureHint = {});

    QWidget* panel;
    QHBoxLayout* bar;
    QVBoxLayout* rows; // the bar is the first
    QToolButton* close;
    DbNavigator* navigator;
    DataGrid* grid;
    GridFooter* footer;
};

// A flat tool button with a standard icon, as the list windows' bars use them.
QToolButton* makeToolButton(const char* objectName, const QString& hint, QStyle::StandardPixmap icon,
                            QWidget* parent);

// Lists scale their controls to the screen and open maximised; where no window manager
// maximises, as large as the screen.
void openMaximised(QDialog* window);
