#pragma once

#include <QString>

class QWidget;

namespace report {

class ReportRenderer;

// The print preview on the shared printer: opens maximised and zoomed to fit the window,
// and restores to four fifths of the screen; the user pages, prints or saves a PDF file
// from there. Every drawing runs through the rows again. Returns when the user leaves it.
void showPreview(ReportRenderer& renderer, QWidget* parent = nullptr,
                 const QString& caption = QStringLiteral("Druckvorschau"));

// Asks for a file and writes the report there as PDF. False when the user cancels or
// the file cannot be written (the user is told).
bool savePdfAs(ReportRenderer& renderer, QWidget* parent);

} // namespace report
