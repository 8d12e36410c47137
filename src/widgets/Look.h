#pragma once

#include <QColor>

class QWidget;

// Colours and screen rules that recur across the windows, kept in one place.
namespace look {

// A colour as the windows' design gives it: a 24-bit value with red in the low byte.
constexpr QColor fromTColor(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline constexpr int editModeValue = 11188550;   // bars and windows in edit mode
inline constexpr int reviewModeValue = 4841692;  // windows in review mode
inline constexpr int gridFixedValue = 16430140;  // title row and indicator column of the lists
inline constexpr int preferencesValue = 11188592;

QColor editMode();
QColor reviewMode();
QColor gridFixed();
QColor infoBackground();   // even list rows
QColor windowBackground(); // odd list rows
QColor moneyGreen();       // the clicked row
QColor navy();

// Colours a panel's background (auto-filled) with the given colour.
void paintBackground(QWidget* widget, const QColor& colour);

// The windows are laid out for 1024 x 768. On another screen a window scales its client
// size by height/768 and width/1024 and its controls by width/1024, once, at creation.
void scaleToScreen(QWidget* window);
// The same rule with an explicit screen size, so it can be checked without such a screen.
void scaleForScreen(QWidget* window, int screenWidth, int screenHeight);

} // namespace look
