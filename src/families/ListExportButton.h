#pragma once

#include "widgets/grid/ListExport.h"

#include <functional>

class QToolButton;
class QWidget;

// "Exportieren…" of a list window: asks for a file and writes the list as the window shows
// it there, as a CSV file or, when the name ends in ".pdf", as a print list. The window
// says what its list is at the moment of the press.
QToolButton* makeExportButton(QWidget* panel, QWidget* window, std::function<ListExport()> list);

// The export itself, with the file dialog and the closing message.
void exportList(QWidget* window, const ListExport& list);
