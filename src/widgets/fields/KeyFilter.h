#pragma once

#include "core/KeyKind.h"

#include <QObject>
#include <QString>

class QWidget;

// Refuses typed characters outside an allowed set: the key is swallowed, then the filter's
// message, if it has one, is shown with the field's window as parent. Enter is always refused; Backspace and
// keys that type no character (arrows, Delete, Tab, Home/End, Ctrl shortcuts) always pass.
// Pasted text is not filtered.
class KeyFilter : public QObject {
    Q_OBJECT

public:
    static inline const QString digitsMessage = QStringLiteral("Bitte nur Zahlen eingeben!");
    static inline const QString decimalMessage = QStringLiteral("Bitte nur Zahlen oder Komma eingeben!");
    static inline const QString telephoneMessage = QStringLiteral("Bitte nur Zahlen, -, /, +, ( oder ) eingeben!");

    KeyFilter(const QString& allowed, const QString& message, QObject* parent = nullptr);

    // The filter belongs to the field. KeyKind::None installs nothing and returns nullptr.
    static KeyFilter* install(QWidget* field, KeyKind kind);
    static KeyFilter* install(QWidget* field, const QString& allowed, const QString& message);

    const QString& allowed() const { return m_allowed; }
    const QString& message() const { return m_message; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refuses(const QString& typed) const;

    QString m_allowed;
    QString m_message;
};
