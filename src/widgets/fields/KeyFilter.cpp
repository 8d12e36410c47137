/*
 * Filters keystrokes through an event filter that the field owns. The filter sees each key press
 * before the field does. A refused key is consumed and, if the filter has a message, the message
 * is shown. install by kind maps each KeyKind to its allowed characters and message.
 */
#include "widgets/fields/KeyFilter.h"

#include "widgets/Dialogs.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

const QString digits = QStringLiteral("0123456789");

bool isEnter(const QKeyEvent* key)
{
    // Both the main Return key and the keypad Enter count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Some platforms give Ctrl shortcuts their letter as text. Ctrl with Alt is AltGr on
// Windows and does type characters.
bool isShortcut(const QKeyEvent* key)
{
    const auto modifiers = key->modifiers();
    // Ctrl without Alt counts as a shortcut. Ctrl with Alt may type a character and is checked
    // like any other key.
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
}

} // namespace

KeyFilter::KeyFilter(const QString& allowed, const QString& message, QObject* parent)
    : QObject(parent)
    , m_allowed(allowed)
    , m_message(message)
{
}

KeyFilter* KeyFilter::install(QWidget* field, KeyKind kind)
{
    switch (kind) {
    case KeyKind::Digits:
        return install(field, digits, digitsMessage);
    case KeyKind::DecimalComma:
        return install(field, digits + QLatin1Char(','), decimalMessage);
    case KeyKind::Telephone:
        return install(field, QStringLiteral("()+-/") + digits, telephoneMessage);
    case KeyKind::DateParts:
        // Date parts have no message, so a refused key is swallowed silently.
        return install(field, QStringLiteral("-./:") + digits, QString());
    case KeyKind::None:
        break;
    }
    return nullptr;
}

KeyFilter* KeyFilter::install(QWidget* field, const QString& allowed, const QString& message)
{
    // The field is the parent, so the filter is deleted with it.
    auto* filter = new KeyFilter(allowed, message, field);
    field->installEventFilter(filter);
    return filter;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Every event other than a key press passes untouched.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter is always refused. A shortcut always passes, and any other key passes unless its text
    // has a printable character outside the set. In a Digits field "5" passes and "a" is refused;
    // an arrow key types no text and passes.
    if (!isEnter(key) && (isShortcut(key) || !refuses(key->text())))
        return false;
    auto* field = qobject_cast<QWidget*>(watched);
    if (!m_message.isEmpty())
        dialogs::message(field ? field->window() : nullptr, m_message);
    return true;
}

// Control characters (Backspace, Tab, Delete) type nothing and pass.
bool KeyFilter::refuses(const QString& typed) const
{
    for (QChar c : typed) {
        // isPrint is false for control characters, so keys that only produce those are never
        // refused.
        if (c.isPrint() && !m_allowed.contains(c))
            return true;
    }
    return false;
}
