#pragma once

class QPrinter;
class QWidget;

// The printer chosen in "Drucker einrichten"; every report prints through it.
QPrinter& sharedPrinter();

// "Drucker einrichten": the printer dialog to choose the printer, then, when the user
// takes it, the page set-up of the printer chosen.
void setUpSharedPrinter(QWidget* parent);
