/*
 * Applies one translated script line to a window by setting a property on one of its objects.
 * applyAssignment splits the dotted target, finds the object with objectAt and hands the last part
 * to setProperty. setProperty sends the names Caption, Hint, Color, Items and Lines to their own
 * setters, which look at the object's Qt type. Any other name, and Items or Lines on an object
 * that is not a list or text area, goes to setQtProperty. That setter finds a writable Qt property
 * by name, ignoring case, and converts the text to the property's type before writing it.
 */
#include "app/language/PropertyWriter.h"

#include "app/language/ObjectPath.h"
#include "app/language/ScriptInteger.h"
#include "widgets/Look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace multilanguage {

namespace {

bool named(const QString& property, const char* name)
{
    // Compares ignoring case, so "caption", "CAPTION" and "Caption" all pick the same setter.
    return property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QStringList textLines(const QString& value)
{
    // Splitting an empty string would give one empty entry, so an empty value gives no lines at
    // all.
    if (value.isEmpty())
        return {};
    QStringList lines = value.split(u'\n');
    // Only one trailing line break is dropped: "a\nb\n" gives ["a", "b"], while "a\n\nb" keeps its
    // empty middle line as ["a", "", "b"].
    if (value.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QTabWidget* tabsOfPage(QWidget* page)
{
    // The code expects a tab page to sit in a QStackedWidget whose parent is the QTabWidget, and
    // indexOf confirms the widget really is one of its pages.
    QWidget* stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget*>(stack) || !stack->parentWidget())
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

bool setCaption(QObject* target, const QString& text)
{
    // QAction and QMenu are tested before the general widget cases. A QMenu is a QWidget and can
    // be a window of its own, so testing it later would set its window title instead of its menu
    // title.
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
        return true;
    }
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
        return true;
    }
    if (auto* box = qobject_cast<QGroupBox*>(target)) {
        box->setTitle(text);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget)
        return false;
    // The tab-page test comes before isWindow, so a page's caption becomes its tab text. Only a
    // widget that is neither a page nor a window is refused.
    if (QTabWidget* tabs = tabsOfPage(widget)) {
        tabs->setTabText(tabs->indexOf(widget), text);
        return true;
    }
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
        return true;
    }
    return false;
}

// Hints are "short|long": the short part pops up, the long part goes to the status line.
bool setHint(QObject* target, const QString& hint)
{
    // With "Open|Open a file" the tool tip is "Open" and the status tip is "Open a file". Without
    // a bar, both get the whole text. Only the first bar splits, so "a|b|c" gives "a" and "b|c".
    const qsizetype bar = hint.indexOf(u'|');
    const QString shortHint = bar < 0 ? hint : hint.left(bar);
    const QString longHint = bar < 0 ? hint : hint.mid(bar + 1);
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(shortHint);
        action->setStatusTip(longHint);
        return true;
    }
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setToolTip(shortHint);
        widget->setStatusTip(longHint);
        return true;
    }
    return false;
}

bool isInputField(QWidget* widget)
{
    // These widgets take the colour in their Base role, the area where text is entered. Any other
    // widget has its background painted instead.
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
           || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget)
           || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

std::optional<QColor> scriptColour(const QString& value)
{
    const auto number = scriptInteger(value);
    // Only 0 to 0xFFFFFF counts as a colour. "-1" is refused, and so is "$FFFFFFFF", which
    // scriptInteger reads as -1. 0x1000000 is also refused.
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return std::nullopt;
    return look::fromTColor(*number);
}

bool setColour(QObject* target, const QString& value)
{
    auto* widget = qobject_cast<QWidget*>(target);
    const auto colour = scriptColour(value);
    // Fails on a non-widget or a value that is not a colour. Because setProperty returns this
    // result directly, "Color" never falls through to a Qt property.
    if (!widget || !colour)
        return false;
    if (isInputField(widget)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, *colour);
        widget->setPalette(palette);
    } else {
        look::paintBackground(widget, *colour);
    }
    return true;
}

bool setItems(QObject* target, const QString& value)
{
    // The old entries are cleared first, so the script replaces the list rather than adding to it.
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->clear();
        combo->addItems(textLines(value));
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(target)) {
        list->clear();
        list->addItems(textLines(value));
        return true;
    }
    return false;
}

bool setLines(QObject* target, const QString& value)
{
    // QPlainTextEdit and QTextEdit are tested separately because neither inherits the other. Both
    // receive the value as plain text.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) {
        edit->setPlainText(value);
        return true;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(target)) {
        edit->setPlainText(value);
        return true;
    }
    return false;
}

std::optional<QMetaProperty> qtProperty(const QObject* target, const QString& name)
{
    const QMetaObject* meta = target->metaObject();
    // propertyCount includes inherited properties, so base-class properties such as "enabled" are
    // found. The first name that matches, ignoring case, wins.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (name.compare(QLatin1String(property.name()), Qt::CaseInsensitive) == 0)
            return property;
    }
    return std::nullopt;
}

bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool setQtProperty(QObject* window, QObject* target, const QString& name, const QString& value)
{
    const auto property = qtProperty(target, name);
    if (!property || !property->isWritable())
        return false;
    const QMetaType type = property->metaType();
    // An enum property gets the text as it stands, so Qt converts the key name, e.g. "AlignRight".
    if (property->isEnumType())
        return property->write(target, value);
    if (isIntegerType(type.id())) {
        // Integer properties go through scriptInteger, so "$10", "0x10" and colour names such as
        // "clRed" all work for them. A value that is not a number skips the line.
        const auto number = scriptInteger(value);
        return number && property->write(target, *number);
    }
    if (type.id() == QMetaType::QColor) {
        const auto colour = scriptColour(value);
        return colour && property->write(target, *colour);
    }
    if (type.id() == QMetaType::QStringList)
        return property->write(target, textLines(value));
    // For a property holding an object pointer, the value is itself a dotted path from the window,
    // such as "Panel1.Edit1", and the object found there is written.
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        QObject* other = objectAt(window, value);
        return other && property->write(target, QVariant::fromValue(other));
    }
    // Any other type gets the raw string, and the conversion is left to QMetaProperty::write,
    // which fails if the string does not convert.
    return property->write(target, value);
}

} // namespace

bool setProperty(QObject* window, QObject* target, const QString& property, const QString& value)
{
    // An object path that did not resolve arrives here as nullptr and is skipped.
    if (!target)
        return false;
    if (named(property, "Caption"))
        return setCaption(target, value);
    if (named(property, "Hint"))
        return setHint(target, value);
    if (named(property, "Color"))
        return setColour(target, value);
    // Items and Lines fall through to the Qt property when the target is not a list or text area.
    // Caption, Hint and Color never do.
    if (named(property, "Items") && setItems(target, value))
        return true;
    if (named(property, "Lines") && setLines(target, value))
        return true;
    return setQtProperty(window, target, property, value);
}

bool applyAssignment(QObject* window, const ScriptAssignment& assignment)
{
    // "Panel1.Button1.Caption" gives the path ["Panel1", "Button1"] and the property "Caption". A
    // bare "Caption" leaves an empty path, which is the window itself.
    QStringList path = assignment.target.split(u'.');
    const QString property = path.takeLast().trimmed();
    // A target ending in a dot, such as "Button1.", has no property name and is skipped.
    if (property.isEmpty())
        return false;
    return setProperty(window, objectAt(window, path), property, assignment.value);
}

} // namespace multilanguage
