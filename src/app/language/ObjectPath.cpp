/*
 * Finds an object by a dotted path of object names. Each name is looked up, ignoring case, among
 * all descendants of the object found for the name before it.
 */
#include "app/language/ObjectPath.h"

#include <QObject>
#include <QQueue>

namespace multilanguage {

namespace {

// Breadth first, so a nearer match wins over a deeper one; the parent itself is never compared.
QObject* findInside(QObject* parent, const QString& name)
{
    QQueue<QObject*> pending;
    pending.enqueue(parent);
    while (!pending.isEmpty()) {
        for (QObject* child : pending.dequeue()->children()) {
            if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return child;
            pending.enqueue(child);
        }
    }
    return nullptr;
}

} // namespace

QObject* objectAt(QObject* window, const QStringList& names)
{
    QObject* current = window;
    for (const QString& name : names) {
        if (!current || name.isEmpty())
            return nullptr;
        current = findInside(current, name);
    }
    return current;
}

// Segments are not trimmed: "Panel1.BitBtn1" works, but "Panel1..BitBtn1" has an empty segment and
// gives null.
QObject* objectAt(QObject* window, const QString& dottedPath)
{
    const QString path = dottedPath.trimmed();
    return path.isEmpty() ? nullptr : objectAt(window, path.split(u'.'));
}

} // namespace multilanguage
