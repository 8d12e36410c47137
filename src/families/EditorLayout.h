#pragma once

#include "core/RecordType.h"

#include <map>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QLayout;
class QWidget;

// The form generated from editor fields: each field's control, named as described, with
// its label left of it (or above), a unit right of it, in its pane (left or right), in its
// titled box and on its tab page. Fields without a tab stand above the tabs. The binding
// of the controls to columns is apart (FormBinder).
struct EditorLayout {
    // clearButtons: names of an "Alle Felder leeren" button at the bottom of each tab page,
    // in the pages' order; none when empty.
    EditorLayout(QWidget* window, const std::vector<EditorField>& fields, const QStringList& clearButtons = {});

    QLayout* form = nullptr;
    std::map<QString, QWidget*> controls;
    // The row of each shown field, so a window can put a button beside it.
    std::map<QString, QHBoxLayout*> rows;
    // Each tab page's clear button with the page's title.
    std::vector<std::pair<QString, QPushButton*>> pageClears;
};
