#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;

// What every editor window shares: the coloured top panel ("Panel1") with the close button
// and the window's caption, the form in the middle, and the buttons "Daten speichern"
// ("Button1"), "Alle Felder leeren" ("Button3") and "Be&enden" ("Button2") below it.
// The window fills in the form and connects the buttons.
struct EditorFrame {
    EditorFrame(QDialog* window, QLayout* form, const QString& saveText, bool closeButton = true,
                bool clearButton = true, const QString& endText = QStringLiteral("Be&enden"));

    QWidget* panel;
    QToolButton* close = nullptr; // none when the window has no close button of its own
    QPushButton* save;
    QPushButton* clear = nullptr; // none when the form clears page by page
    QPushButton* end;
    QHBoxLayout* buttons;
};
