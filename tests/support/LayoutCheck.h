#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// What a user would see wrong in a shown window: controls on top of one another, controls
// reaching out of their window or the box they sit in, controls squeezed below the size
// they need to show their text, list column titles cut short, the box of a check box or
// radio button left small beside larger text, a window larger than its screen. One line per fault, naming the controls; empty when the window is laid out
// cleanly. Looks into every container of the window, not into the insides of Qt's own
// composite controls.
QStringList layoutFaults(QWidget& window);

// Brings the window's layouts up to date, as the event loop would before painting.
void settleLayout(QWidget& window);

} // namespace testsupport
