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

// The windows are laid out for 1024 x 768. On another screen a window grows or shrinks once,
// at creation, by one factor for both directions: the smaller of screen width / 1024 and
// screen height / 768, so it keeps its proportions and stays on the screen. The screen is
// measured as Qt reports it, in device-independent pixels, so its dpi setting counts too.
// Fonts, explicit control sizes, icons, pictures, list columns and layout spacing follow
// the factor; the window takes its design size times the factor, but never less than its
// layout then needs.
void scaleToScreen(QWidget* window);

} // namespace look
