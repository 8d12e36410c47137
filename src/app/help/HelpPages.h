#pragma once

#include <QString>
#include <functional>

// The help pages describe some windows only where the program has them: a part between
// "<!-- wenn NAME -->" and "<!-- ende NAME -->" stays only when the program offers the window
// NAME (see CommandTable::offers), so the pages follow the windows as they are added.
QString shownHelpPage(const QString& html, const std::function<bool(const QString&)>& offers);
