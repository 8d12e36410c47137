#pragma once

#include "core/KurzinfoTypes.h"

#include <QString>

class EditorWindow;
class QToolButton;

// "Details für diesen Eintrag anzeigen" beside a link list of an editor: the short
// information of the chosen record. nothingChosen: the message when no record is chosen
// (empty: the usual one).
QToolButton* addDetailsButton(EditorWindow& editor, const QString& list, const char* name, KurzinfoKind kind,
                              const QString& hint = QStringLiteral("Details für diesen Eintrag anzeigen"),
                              const QString& nothingChosen = {});
