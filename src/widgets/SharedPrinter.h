#pragma once

class QPrinter;

// The printer chosen in "Drucker einrichten"; every report prints through it.
QPrinter& sharedPrinter();
