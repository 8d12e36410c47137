#pragma once

#include <QString>

class QWidget;

// A control created with its object name, by which the program's windows are tested and
// their texts translated.
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
