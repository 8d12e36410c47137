#pragma once

#include <QStringList>

class QObject;

namespace multilanguage {

// Follows object names from the window: each name is looked up among everything inside
// the previous object, nearest first, ignoring case, as components were found by name on
// their window whatever their parent. An empty path is the window itself; nullptr when a
// name is not found.
QObject* objectAt(QObject* window, const QStringList& names);

// The object named by a dotted path such as "Panel1.Button1".
QObject* objectAt(QObject* window, const QString& dottedPath);

} // namespace multilanguage
